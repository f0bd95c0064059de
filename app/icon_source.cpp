#include "app/icon_source.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/default_crop.h"
#include "app/icon_render.h"
#include "oxbow/drawing/ox_filter.h"

namespace oxbow {

namespace {

// What the filter knows of its last failure, else Fallback.
std::string FailureText(const ToxFilter& filter, const char* fallback) {
  const std::string reason = filter.LastFailure();
  return reason.empty() ? fallback : reason;
}

// "no such file", "not a file", or the system's reason ("too many levels of symbolic links",
// "permission denied") when the path does not lead to a regular file.
void CheckIsFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::not_found) throw ToxPictureError("no such file");
  if (error) {
    std::string reason = error.message();
    if (!reason.empty())
      reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    throw ToxPictureError(reason);
  }
  if (status.type() != std::filesystem::file_type::regular) throw ToxPictureError("not a file");
}

// A vector drawing's crop drawn into the master's pixels, its longer side filling them; false
// for other pictures, and for a crop that misses the picture (which is then refused like any
// other picture's). Raises ToxPictureError when the drawing cannot be drawn.
bool DrawVectorCrop(ToxFilter& filter, const std::filesystem::path& file, const ToxPoint& size,
                    float side, int masterSize, ToxIconSource& source) {
  const ToxRect crop = source.Crop;
  if (!(side > 0) || !std::isfinite(side) || crop.Left >= size.X || crop.Right <= 0 ||
      crop.Top >= size.Y || crop.Bottom <= 0)
    return false;
  const float scale = static_cast<float>(masterSize) / side;
  const int width = std::max(1, static_cast<int>(std::lround((crop.Right - crop.Left) * scale)));
  const int height = std::max(1, static_cast<int>(std::lround((crop.Bottom - crop.Top) * scale)));
  if (!filter.LoadVectorRegion(file, crop, width, height, *source.Picture)) {
    const std::string reason = filter.LastFailure();
    if (reason.empty()) return false;
    throw ToxPictureError(reason);
  }
  source.Crop = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  source.DrawnForCrop = true;
  return true;
}

}  // namespace

int IconDecodeDivisor(float side) {
  for (int divisor : {8, 4, 2})
    if (side / static_cast<float>(divisor) >= kIconMasterSize) return divisor;
  return 1;
}

ToxIconSource LoadIconSource(const std::filesystem::path& file, const std::optional<ToxRect>& crop,
                             ToxResample resample, int masterSize) {
  CheckIsFile(file);
  std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  if (!filter) throw std::logic_error("no image filter is installed");
  ToxIconSource source;
  source.Picture = std::make_unique<ToxBitmap>();
  const ToxPoint size = filter->GetImageSize(file);
  if (!(size.X >= 1 && size.Y >= 1)) {
    // Without a header size there is nothing to scale by: decode it whole.
    if (!filter->LoadFromFile(file, 0, *source.Picture))
      throw ToxPictureError(FailureText(*filter, "not a picture that can be read"));
    const ToxBitmap& picture = *source.Picture;
    source.Crop = crop ? *crop
                       : DefaultCrop(static_cast<float>(picture.Width()),
                                     static_cast<float>(picture.Height()));
    return source;
  }

  source.Crop = crop ? *crop : DefaultCrop(size.X, size.Y);
  const float side =
      std::max(source.Crop.Right - source.Crop.Left, source.Crop.Bottom - source.Crop.Top);
  if (DrawVectorCrop(*filter, file, size, side, masterSize, source)) return source;
  // A picture much larger than the crop needs is kept only scaled down: JPEG and JPEG 2000
  // even decode at that scale, and no format keeps its full size in memory while the icon is
  // made.
  const int divisor = resample == ToxResample::Pixel ? 1 : IconDecodeDivisor(side);
  bool loaded = false;
  if (divisor > 1) {
    const float fit = std::ceil(std::max(size.X, size.Y) / static_cast<float>(divisor));
    loaded = filter->LoadThumbnailFromFile(file, fit, fit, false, *source.Picture);
  }
  if (!loaded && !filter->LoadFromFile(file, 0, *source.Picture))
    throw ToxPictureError(FailureText(*filter, "the picture cannot be decoded"));

  // The crop follows the picture to its decoded size.
  const float scale = static_cast<float>(source.Picture->Width()) / size.X;
  if (scale != 1) MultiplyRect(source.Crop, scale, scale);
  return source;
}

}  // namespace oxbow
