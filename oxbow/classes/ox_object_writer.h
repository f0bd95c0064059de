// Writes a component and everything below it as a binary component stream.
#pragma once

#include <string>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_component.h"

namespace oxbow {

class ToxObjectWriter {
 public:
  explicit ToxObjectWriter(ToxStream& stream) : writer_(stream) {}

  // The signature, then Root with its properties and, through GetChildren, its children.
  void WriteRoot(ToxComponent& root);

  // The properties of Object, each path prefixed with Prefix: published ones in table order,
  // then the defined ones. Used for components, sub-objects and collection items alike.
  void WriteProperties(ToxPersistent& object, const std::string& prefix);

 private:
  void WriteComponent(ToxComponent& component);
  void WriteProperty(ToxPersistent& object, const ToxPropertyInfo& property,
                     const std::string& prefix);
  void WriteDefinedProperties(ToxPersistent& object, const std::string& prefix);

  ToxBinaryWriter writer_;
  ToxComponent* root_ = nullptr;
};

// Writes Root as a whole stream into Stream.
void WriteComponentToStream(ToxStream& stream, ToxComponent& root);

}  // namespace oxbow
