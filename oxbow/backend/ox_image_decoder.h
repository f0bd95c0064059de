// Decoding of every picture type the image filter lists, recognised by content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// JPEG, GIF (first frame), TIFF, PSD, JPEG 2000, PNG, BMP, TGA and icns. Each call makes its
// own decoder objects, so calls may run on several threads at once. Every function answers
// false on any failure and then leaves its outputs untouched.
bool DecodeImageFile(const std::filesystem::path& path, ToxDecodedImage& out);
bool DecodeImageData(const uint8_t* data, size_t size, ToxDecodedImage& out);

// The picture scaled down smoothly to fit inside MaxWidth × MaxHeight with its aspect ratio
// kept; never larger than the picture. JPEG is decoded at reduced scale, not at full size.
bool DecodeThumbnail(const std::filesystem::path& path, int maxWidth, int maxHeight,
                     ToxDecodedImage& out);

// Width and height from the headers, without decoding pixels.
bool ReadImageSize(const std::filesystem::path& path, int& width, int& height);

}  // namespace oxbow
