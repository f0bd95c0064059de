#include "scene_render.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "oxbow/backend/ox_backend.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/objects/ox_design_classes.h"
#include "oxbow/objects/ox_effect_classes.h"
#include "oxbow/objects/ox_shape_classes.h"
#include "oxbow/scene/ox_bitmap_scene.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

// Painting computes matrices the first time, which dirties areas once more; a scene that keeps
// dirtying itself is cut off after this many frames.
constexpr int kMaxSettleFrames = 8;

bool IsBinaryForm(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "TPF0");
}

// Every class a scene file may name.
void InitializeClasses() {
  InitializeEffects();
  InitializeShapes();
  InitializeDesignObjects();
}

}  // namespace

ToxSceneRenderResult RenderSceneStream(const std::vector<uint8_t>& stream, int width, int height) {
  ToxSceneRenderResult result;
  InstallBackend();
  InitializeClasses();

  ToxMemoryStream binary;
  try {
    if (IsBinaryForm(stream)) {
      binary.Bytes() = stream;
    } else {
      ToxMemoryStream text(stream);
      ObjectTextToBinary(text, binary);
    }
  } catch (const std::exception& error) {
    result.error = std::string("not a component stream: ") + error.what();
    return result;
  }
  binary.SetPosition(0);
  ToxReadOptions options;
  options.on_skip = [&](const ToxReadSkip& skip) {
    result.skipped.push_back(skip.class_name + (skip.property.empty() ? "" : "." + skip.property) +
                             ": " + skip.reason);
  };
  std::unique_ptr<ToxComponent> root(CreateComponentFromStream(nullptr, binary, options));
  auto* visual = dynamic_cast<ToxVisualObject*>(root.get());
  if (!visual) {
    result.error = root ? "the stream's root is not a visual object" : "the stream cannot be read";
    return result;
  }
  if (width <= 0 || height <= 0) {
    const double w = std::ceil(visual->Width()), h = std::ceil(visual->Height());
    if (!(w >= 1 && h >= 1 && w <= kMaxBitmapSide && h <= kMaxBitmapSide)) {
      result.error = "the root has no usable size; give one";
      return result;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
  }
  if (width > kMaxBitmapSide || height > kMaxBitmapSide ||
      int64_t{width} * height > kMaxBitmapPixels) {
    result.error = "the picture size is too large";
    return result;
  }
  ToxBitmapScene scene(width, height);
  root.release();  // the scene owns it now
  scene.AddRootObject(visual);
  scene.DrawAll();
  for (int frame = 0; frame < kMaxSettleFrames && scene.Draw() > 0; ++frame) {
  }
  result.bitmap = std::make_unique<ToxBitmap>(width, height);
  result.bitmap->Assign(scene.Bitmap());
  return result;
}

}  // namespace oxbow
