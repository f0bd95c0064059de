// Reads a binary component stream into a component tree.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_property_path.h"

namespace oxbow {

// Something a reader left out of what it read.
enum class ToxSkipKind {
  UnknownClass,     // an object whose class is not registered or cannot be created by name
  UnknownProperty,  // a property path that does not resolve
  BadValue,         // a value the property cannot take (also an unresolved reference)
};

struct ToxReadSkip {
  ToxSkipKind kind;
  std::string class_name;  // the object being read, or the unknown class
  std::string property;    // the property path; empty for an unknown class
  std::string reason;
};

struct ToxReadOptions {
  // Every component read gets an empty name (how style trees and clones are read).
  bool clear_names = true;
  // Told of every skip; reading goes on either way. It must not raise.
  std::function<void(const ToxReadSkip&)> on_skip = nullptr;
};

class ToxObjectReader {
 public:
  static constexpr int kMaxDepth = 512;

  explicit ToxObjectReader(ToxStream& stream, ToxReadOptions options = {})
      : stream_(stream), reader_(stream), options_(std::move(options)) {}

  // Reads the stream at its position into Root: Root's own properties, then its children,
  // which are created by class name, owned by Root and attached with SetParentComponent.
  // Unknown properties, values a property cannot take and objects of unknown classes are
  // skipped and reported to on_skip. A malformed stream raises ToxReadError; even then every
  // component read so far has had Loaded called, so none is left in the loading state.
  void ReadRoot(ToxComponent& root);

  // Reads the properties of Object up to and including the closing 0 byte.
  void ReadProperties(ToxPersistent& object, ToxComponent* component, int depth);

 private:
  struct Fixup {
    ToxPersistent* object;  // the component or collection item whose property it is
    ToxPropertyHandle target;
    std::string path;
    std::string name;
  };

  void ReadChildren(ToxComponent& parent, int depth);
  void ReadComponent(ToxComponent& parent, int depth);
  void SkipObjectBody(int depth);
  void ReadProperty(ToxPersistent& object, ToxComponent* component, int depth);
  void ReadPropertyValue(ToxPersistent& object, const ToxPropertyHandle& target,
                         ToxComponent* component, const std::string& path, int depth);
  void ReadDefinedProperty(const ToxPropertyHandle& target);
  void ReadCollection(ToxPersistent& collection, int depth);
  void SetReference(const Fixup& fixup);
  ToxComponent* FindReferenced(const std::string& name) const;
  void CompleteLoading();
  void Skipped(ToxSkipKind kind, std::string class_name, std::string property,
               std::string reason) const;

  ToxStream& stream_;
  ToxBinaryReader reader_;
  ToxReadOptions options_;
  ToxComponent* root_ = nullptr;
  std::vector<ToxComponent*> loaded_;
  std::vector<Fixup> fixups_;
};

// The class name of the root object of the stream at its position; the position is kept.
// Raises ToxReadError when the stream does not start with a signature and an object.
std::string PeekRootClassName(ToxStream& stream);

// Creates the root object by its class name with Owner and reads the stream into it. Any
// failure (unknown or abstract class, malformed stream) frees what was created and yields null;
// a root of an unknown class is reported to on_skip.
ToxComponent* CreateComponentFromStream(ToxComponent* owner, ToxStream& stream,
                                        ToxReadOptions options = {});

}  // namespace oxbow
