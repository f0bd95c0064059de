// How brushes, paths and bitmaps in the drawing layer refer to named resource objects that live
// in the scene layer (brush, path and bitmap resource objects found through the style search),
// without the drawing layer knowing scene classes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace oxbow {

class ToxBitmap;
class ToxBrush;
class ToxPathData;
class IoxResourceObject;

// Told when a referenced resource (or visual) object dies, so the reference is dropped.
class IoxFreeNotify {
 public:
  virtual void FreeNotify(IoxResourceObject* dying) = 0;

 protected:
  ~IoxFreeNotify() = default;
};

// A scene object that others refer to and that tells them when it dies. Resource objects
// answer their resource; other objects answer null.
class IoxResourceObject {
 public:
  virtual void AddFreeNotify(IoxFreeNotify* client) = 0;
  virtual void RemoveFreeNotify(IoxFreeNotify* client) = 0;
  virtual const std::string& ResourceObjectName() const = 0;
  virtual ToxBrush* ResourceBrush() { return nullptr; }
  virtual ToxPathData* ResourcePath() { return nullptr; }
  virtual ToxBitmap* ResourceBitmap() { return nullptr; }

 protected:
  ~IoxResourceObject() = default;
};

// The style search by resource name, installed by the scene layer; until then nothing is found.
using ToxResourceLookup = std::function<IoxResourceObject*(std::string_view name)>;
void SetResourceLookup(ToxResourceLookup lookup);
IoxResourceObject* FindResourceObject(std::string_view name);

}  // namespace oxbow
