/*
 * Implements the image filter on the decoder and encoder functions. Loads decode into a
 * ToxDecodedImage, and CopyInto moves its four-byte pixels into the bitmap. Saves copy the bitmap
 * into such an image and encode it, in a format taken from the extension or format name, at a
 * quality parsed from the parameter text. The size query and each file load first clear problem_,
 * so LastFailure describes that call.
 */
#include "oxbow/backend/ox_default_filter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "oxbow/backend/ox_image_decoder.h"
#include "oxbow/backend/ox_image_encoder.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_bitmap_rotate.h"

namespace oxbow {
namespace {

// Matched exactly, so callers lower-case the name first.
constexpr std::array<std::string_view, 8> kSaveFormats{"jpg", "jpeg", "jp2",  "bmp",
                                                       "png", "tif",  "tiff", "gif"};

std::string Lower(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

bool IsSaveFormat(std::string_view name) {
  return std::find(kSaveFormats.begin(), kSaveFormats.end(), name) != kSaveFormats.end();
}

// "quality=N" among blank-separated key=value words, as 0 to 100; -1 when absent or unreadable.
int QualityFromParams(std::string_view params) {
  // Later valid words win. "quality=85 speed=2" gives 85, "Quality=150" gives 100 and
  // "quality=7.6" gives 8, while "quality=abc" and "quality=" are skipped.
  int quality = -1;
  while (!params.empty()) {
    const size_t blank = params.find(' ');
    const std::string_view word = params.substr(0, blank);
    // With no blank left, the whole rest is taken and the loop ends; double blanks yield empty
    // words, which have no '=' and are skipped.
    params.remove_prefix(blank == std::string_view::npos ? params.size() : blank + 1);
    const size_t equals = word.find('=');
    if (equals == std::string_view::npos || Lower(word.substr(0, equals)) != "quality") continue;
    const std::string_view text = word.substr(equals + 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number ("85%" is rejected), and NaN or infinity never reaches
    // clamp.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) continue;
    quality = static_cast<int>(std::lround(std::clamp(value, 0.0, 100.0)));
  }
  return quality;
}

ToxDecodedImage ImageOf(const ToxBitmap& bitmap) {
  ToxDecodedImage image;
  image.width = bitmap.Width();
  image.height = bitmap.Height();
  // Four bytes per pixel with rows packed, so a 10 by 2 bitmap copies 80 bytes.
  image.pixels.assign(bitmap.Bits(), bitmap.Bits() + size_t(image.width) * image.height * 4);
  return image;
}

// Sizes Bitmap to the picture and copies its pixels; raises no change event.
void CopyInto(const uint8_t* pixels, int width, int height, ToxBitmap& bitmap) {
  // SetSize comes first so Bits has room for the copy.
  bitmap.SetSize(width, height);
  std::copy_n(pixels, size_t(width) * height * 4, bitmap.Bits());
  bitmap.SetNeedUpdate(true);
}

}  // namespace

std::string ToxDefaultFilter::GetFileTypes() {
  return "*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.psd;*.jp2;*.png;*.bmp;*.tga;*.icns;*.webp;*.svg;*.ico";
}

ToxPoint ToxDefaultFilter::GetImageSize(const std::filesystem::path& file) {
  int width = 0, height = 0;
  problem_ = {};
  // On failure, ReadImageSize has recorded the reason in problem_ and the size is 0 by 0.
  if (!ReadImageSize(file, width, height, &problem_)) return {0, 0};
  return {static_cast<float>(width), static_cast<float>(height)};
}

bool ToxDefaultFilter::LoadFromFile(const std::filesystem::path& file, float rotate,
                                    ToxBitmap& bitmap) {
  ToxDecodedImage image;
  problem_ = {};
  if (!DecodeImageFile(file, image, &problem_)) return false;
  // A zero or non-finite angle loads the picture upright.
  if (rotate == 0 || !std::isfinite(rotate)) {
    CopyInto(image.pixels.data(), image.width, image.height, bitmap);
    return true;
  }
  try {
    ToxBitmap upright(image.width, image.height);
    CopyInto(image.pixels.data(), image.width, image.height, upright);
    // Emptying image releases the decoded pixels before the turned copy is made, so they are not
    // held alongside it.
    image = {};
    const std::unique_ptr<ToxBitmap> turned = RotatedBitmap(upright, rotate);
    CopyInto(turned->Bits(), turned->Width(), turned->Height(), bitmap);
  } catch (const std::length_error&) {
    problem_ = {ToxDecodeFailure::TooLarge};  // the turned picture
    return false;
  }
  return true;
}

bool ToxDefaultFilter::LoadThumbnailFromFile(const std::filesystem::path& file, float fit_width,
                                             float fit_height, bool /*use_embedded*/,
                                             ToxBitmap& bitmap) {
  // The larger size bounds a square: 200 by 120 asks for at most 200 by 200, and 1500.7 becomes
  // 1500, capped at kMaxImageSide. NaN and anything under one fail the test.
  const float fit = std::max(fit_width, fit_height);
  if (!(fit >= 1)) return false;
  const int side = static_cast<int>(std::min<float>(std::trunc(fit), kMaxImageSide));
  ToxDecodedImage image;
  problem_ = {};
  if (!DecodeThumbnail(file, side, side, image, &problem_)) return false;
  CopyInto(image.pixels.data(), image.width, image.height, bitmap);
  return true;
}

bool ToxDefaultFilter::LoadVectorRegion(const std::filesystem::path& file, const ToxRect& region,
                                        int width, int height, ToxBitmap& bitmap) {
  ToxDecodedImage image;
  ToxDecodeProblem found;
  problem_ = {};
  if (!DrawVectorFile(file, region, width, height, image, &found)) {
    // A file that is no picture leaves problem_ empty, so LastFailure reports nothing for it;
    // other failures are kept.
    if (found.failure != ToxDecodeFailure::NotAPicture) problem_ = found;
    return false;
  }
  CopyInto(image.pixels.data(), image.width, image.height, bitmap);
  return true;
}

bool ToxDefaultFilter::SaveToFile(const std::filesystem::path& file, const ToxBitmap& bitmap,
                                  const std::string& params) {
  // ".PNG" becomes "png"; a file without an extension gives an empty name, which no format
  // matches.
  std::string extension = Lower(file.extension().string());
  if (!extension.empty()) extension.erase(0, 1);
  if (!IsSaveFormat(extension)) return false;
  return EncodeImageFile(ImageOf(bitmap), file, extension, QualityFromParams(params));
}

bool ToxDefaultFilter::LoadFromStream(ToxStream& stream, ToxBitmap& bitmap) {
  const int64_t remaining = stream.Remaining();
  // Empty or over-limit streams are refused before any buffer is allocated.
  if (remaining <= 0 || remaining > kMaxFilterStreamBytes) return false;
  std::vector<uint8_t> bytes(static_cast<size_t>(remaining));
  size_t filled = 0;
  while (filled < bytes.size()) {
    const size_t got = stream.Read(bytes.data() + filled, bytes.size() - filled);
    // A stream that ends early leaves filled short, and only the bytes that arrived are decoded.
    if (got == 0) break;
    filled += got;
  }
  ToxDecodedImage image;
  if (!DecodeImageData(bytes.data(), filled, image)) return false;
  CopyInto(image.pixels.data(), image.width, image.height, bitmap);
  return true;
}

bool ToxDefaultFilter::SaveToStream(ToxStream& stream, const ToxBitmap& bitmap,
                                    const std::string& format, const std::string& params) {
  std::string name = Lower(format);
  // Unlike SaveToFile, an unknown name falls back to PNG instead of failing.
  if (!IsSaveFormat(name)) name = "png";
  std::vector<uint8_t> bytes;
  if (!EncodeImageData(ImageOf(bitmap), bytes, name, QualityFromParams(params))) return false;
  try {
    // A stream write error becomes false; the stream may already hold part of the bytes.
    stream.WriteBuffer(bytes.data(), bytes.size());
  } catch (const ToxStreamError&) {
    return false;
  }
  return true;
}

}  // namespace oxbow
