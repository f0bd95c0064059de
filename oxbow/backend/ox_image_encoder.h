// Writing pictures as PNG, JPEG, JPEG 2000, BMP, TIFF and GIF files or bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// Format names and extensions (letter case ignored, a leading dot allowed): "png", "jpg",
// "jpeg", "jp2", "bmp", "tif", "tiff", "gif". Formats with alpha receive straight colour.
// Quality 0 to 100 applies to JPEG (-1: the encoder's default); JPEG 2000 is always lossless.
// BMP is 32-bit with alpha; GIF has a palette of at most 255 colours and one transparent index
// for pixels with alpha below 128. A format that cannot be written answers false and writes
// nothing.

// The file is written beside the target under a temporary name and renamed over it only when
// complete, so a failure leaves an existing file as it was.
bool EncodeImageFile(const ToxDecodedImage& image, const std::filesystem::path& path,
                     std::string_view formatOrExtension, int quality = -1);

bool EncodeImageData(const ToxDecodedImage& image, std::vector<uint8_t>& out,
                     std::string_view formatOrExtension, int quality = -1);

}  // namespace oxbow
