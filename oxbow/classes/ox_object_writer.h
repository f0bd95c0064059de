// Writes a component and everything below it as a binary component stream.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_component.h"

namespace oxbow {

// A property with a declared default is left out when its value equals that of a fresh
// instance of the object's class, which is what a reader starts from: the constructor is the
// one source of a default. Classes that cannot be created by name compare with the declared
// default instead.
class ToxObjectWriter {
 public:
  explicit ToxObjectWriter(ToxStream& stream);
  ~ToxObjectWriter();

  // The signature, then Root with its properties and, through GetChildren, its children.
  void WriteRoot(ToxComponent& root);

  // The properties of Object, each path prefixed with Prefix: published ones in table order,
  // then the defined ones. Used for components, sub-objects and collection items alike.
  void WriteProperties(ToxPersistent& object, const std::string& prefix);

 private:
  void WriteComponent(ToxComponent& component);
  // Fresh is an instance of Object's class as created, or null.
  void WriteProperties(ToxPersistent& object, ToxPersistent* fresh, const std::string& prefix);
  void WriteProperty(ToxPersistent& object, ToxPersistent* fresh, const ToxPropertyInfo& property,
                     const std::string& prefix);
  void WriteDefinedProperties(ToxPersistent& object, const std::string& prefix);
  // One per class and writer; null when the class cannot be created by name or is being
  // created on this thread (a constructor that copies an object of its own class).
  ToxPersistent* FreshInstance(const ToxPersistent& object);

  ToxBinaryWriter writer_;
  ToxComponent* root_ = nullptr;
  std::vector<std::unique_ptr<ToxPersistent>> fresh_;
};

// Writes Root as a whole stream into Stream.
void WriteComponentToStream(ToxStream& stream, ToxComponent& root);

}  // namespace oxbow
