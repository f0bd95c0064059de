// Rendering a scene read from a component stream into a picture: the heart of oxrender, and
// what tests use to check small scenes kept as text files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

// A picture file to add to the image list box of the scene that has the name List.
struct ToxScenePicture {
  std::string list;
  std::u16string file;
};

struct ToxSceneRenderResult {
  std::unique_ptr<ToxBitmap> bitmap;  // null on failure
  std::string error;                  // why there is no bitmap
  // Properties, values and classes the stream had that were skipped, one line each.
  std::vector<std::string> skipped;
};

// Stream is a component stream in binary ("TPF0") or text form whose root is a visual object.
// The root covers a bitmap of Width × Height pixels; 0 × 0 takes the root's own size. Pictures
// go into their lists before painting, and the picture waits for their thumbnails. Needs a
// QGuiApplication for text.
ToxSceneRenderResult RenderSceneStream(const std::vector<uint8_t>& stream, int width = 0,
                                       int height = 0,
                                       const std::vector<ToxScenePicture>& pictures = {});

}  // namespace oxbow
