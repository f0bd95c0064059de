// Decoding of every picture type the image filter lists, recognised by content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "oxbow/codecs/ox_decoded_image.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

// Why a picture did not load.
enum class ToxDecodeFailure { None, Unreadable, NotAPicture, Damaged, TooLarge };

struct ToxDecodeProblem {
  ToxDecodeFailure failure = ToxDecodeFailure::None;
  int systemError = 0;            // the file system's error number when Unreadable
  int64_t width = 0, height = 0;  // the declared size when TooLarge, if known
};

// A short lower-case text for messages: "permission denied", "the picture is too large
// (70000 x 70000 pixels)", ...
std::string DescribeDecodeProblem(const ToxDecodeProblem& problem);

// Files larger than this are not read into memory.
inline constexpr size_t kMaxPictureFileBytes = size_t{256} << 20;

// JPEG, GIF (first frame), TIFF (CMYK too), PSD, JPEG 2000, PNG, BMP, TGA, icns, WebP, Windows
// icons (the largest picture) and SVG (drawn at its own size), the right way up as their
// orientation tag says, in sRGB as their embedded colour profile says. Each call makes its own
// decoder objects, so calls may run on several threads at once; all of them share
// DecodeMemoryBudget(), reserving what a picture needs before decoding it and waiting while other
// threads hold too much. A picture that needs more than the whole budget is too large. Every
// function answers false on any failure, says why in Problem when given, and then leaves its
// outputs untouched.
bool DecodeImageFile(const std::filesystem::path& path, ToxDecodedImage& out,
                     ToxDecodeProblem* problem = nullptr);
bool DecodeImageData(const uint8_t* data, size_t size, ToxDecodedImage& out);

// The picture scaled down smoothly to fit inside MaxWidth × MaxHeight with its aspect ratio
// kept; never larger than the picture. JPEG and JPEG 2000 are decoded at a reduced scale, not
// at full size.
bool DecodeThumbnail(const std::filesystem::path& path, int maxWidth, int maxHeight,
                     ToxDecodedImage& out, ToxDecodeProblem* problem = nullptr);

// A picture drawn from vectors (SVG): Region, in its own pixels, drawn into Width × Height. False,
// with the problem NotAPicture, for any other picture.
bool DrawVectorFile(const std::filesystem::path& path, const ToxRect& region, int width, int height,
                    ToxDecodedImage& out, ToxDecodeProblem* problem = nullptr);

// Width and height the right way up, from the headers, without decoding pixels. False for a
// picture too large to decode.
bool ReadImageSize(const std::filesystem::path& path, int& width, int& height,
                   ToxDecodeProblem* problem = nullptr);

}  // namespace oxbow
