#include "scene_render.h"

#include <chrono>
#include <thread>

#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_image_thread.h"
#include "oxbow/scene/ox_bitmap_scene.h"
#include "platform/timers.h"
#include "scene_stream.h"

namespace oxbow {
namespace {

// Painting computes matrices the first time, which dirties areas once more; a scene that keeps
// dirtying itself is cut off after this many frames.
constexpr int kMaxSettleFrames = 8;
// The longest wait for the thumbnails of the pictures put into image lists.
constexpr std::chrono::seconds kThumbnailWait{60};

}  // namespace

ToxSceneRenderResult RenderSceneStream(const std::vector<uint8_t>& stream, int width, int height,
                                       const std::vector<ToxScenePicture>& pictures) {
  ToxSceneRenderResult result;
  ToxSceneStream read = ReadSceneStream(stream);
  result.skipped = std::move(read.skipped);
  if (!read.root) {
    result.error = std::move(read.error);
    return result;
  }
  if (!SceneSize(*read.root, width, height, result.error)) return result;
  for (const ToxScenePicture& picture : pictures) {
    auto* list = dynamic_cast<ToxImageListBox*>(read.root->FindComponent(picture.list));
    if (!list) {
      result.error = "no image list box is named " + picture.list;
      return result;
    }
    list->AddFile(picture.file);
  }
  ToxBitmapScene scene(width, height);
  scene.AddRootObject(read.root.release());  // the scene owns it now
  scene.DrawAll();
  // The first paint asked for the thumbnails; they arrive through the event loop. A picture
  // that takes too long is left out rather than holding the tool.
  if (ToxImageThread::Pending() > 0) {
    const auto deadline = std::chrono::steady_clock::now() + kThumbnailWait;
    while (ToxImageThread::Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
      platform::ProcessPendingEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    platform::ProcessPendingEvents();
    scene.DrawAll();
  }
  for (int frame = 0; frame < kMaxSettleFrames && scene.Draw() > 0; ++frame) {
  }
  result.bitmap = std::make_unique<ToxBitmap>(width, height);
  result.bitmap->Assign(scene.Bitmap());
  return result;
}

}  // namespace oxbow
