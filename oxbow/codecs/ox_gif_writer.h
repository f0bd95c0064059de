// A one-frame GIF89a writer.
#pragma once

#include <cstdint>
#include <vector>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// The colours are reduced by QuantizeToPalette; pixels with alpha below 128 become the
// transparent index named in a graphic control extension. No animation extension.
// False (Out untouched) when the image's size and pixel count disagree.
bool EncodeGif(const ToxDecodedImage& premultipliedRgba, std::vector<uint8_t>& out);

}  // namespace oxbow
