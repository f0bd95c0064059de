// Bytes as a component stream read into object trees: the reader must never crash, loop or
// allocate without bound, whatever classes, properties and values the stream names.
#include <cstdint>
#include <memory>

#include "oxbow/objects/ox_effect_classes.h"
#include "oxbow/scene/ox_object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  oxbow::InitializeEffects();  // the scene classes and the effects
  oxbow::ToxReadOnlyMemoryStream stream(data, size);
  std::unique_ptr<oxbow::ToxObject> object(oxbow::CreateObjectFromBinStream(nullptr, stream));
  if (object) {
    // What was read must write again and clone.
    oxbow::ToxMemoryStream out;
    object->SaveToBinStream(out);
    std::unique_ptr<oxbow::ToxObject> copy(object->Clone(nullptr));
  }
  return 0;
}
