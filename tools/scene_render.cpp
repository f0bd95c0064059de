#include "scene_render.h"

#include "oxbow/scene/ox_bitmap_scene.h"
#include "scene_stream.h"

namespace oxbow {
namespace {

// Painting computes matrices the first time, which dirties areas once more; a scene that keeps
// dirtying itself is cut off after this many frames.
constexpr int kMaxSettleFrames = 8;

}  // namespace

ToxSceneRenderResult RenderSceneStream(const std::vector<uint8_t>& stream, int width, int height) {
  ToxSceneRenderResult result;
  ToxSceneStream read = ReadSceneStream(stream);
  result.skipped = std::move(read.skipped);
  if (!read.root) {
    result.error = std::move(read.error);
    return result;
  }
  if (!SceneSize(*read.root, width, height, result.error)) return result;
  ToxBitmapScene scene(width, height);
  scene.AddRootObject(read.root.release());  // the scene owns it now
  scene.DrawAll();
  for (int frame = 0; frame < kMaxSettleFrames && scene.Draw() > 0; ++frame) {
  }
  result.bitmap = std::make_unique<ToxBitmap>(width, height);
  result.bitmap->Assign(scene.Bitmap());
  return result;
}

}  // namespace oxbow
