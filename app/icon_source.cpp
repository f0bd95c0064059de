#include "app/icon_source.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/default_crop.h"
#include "app/icon_render.h"
#include "oxbow/drawing/ox_filter.h"

namespace oxbow {

namespace {

// JPEG decoders can scale by 1/2, 1/4 and 1/8 while decoding; nothing else can.
bool IsJpegFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char magic[3] = {};
  in.read(reinterpret_cast<char*>(magic), 3);
  return in && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF;
}

// The largest of 8, 4, 2 that leaves the crop's side at least the master's, else 1.
int DecodeDivisor(float cropSide) {
  for (int divisor : {8, 4, 2})
    if (cropSide / static_cast<float>(divisor) >= kIconMasterSize) return divisor;
  return 1;
}

}  // namespace

ToxIconSource LoadIconSource(const std::filesystem::path& file,
                             const std::optional<ToxRect>& crop) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    throw ToxPictureError(std::filesystem::exists(file, error) ? "not a file" : "no such file");
  std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  if (!filter) throw std::logic_error("no image filter is installed");
  ToxIconSource source;
  source.Picture = std::make_unique<ToxBitmap>();
  const ToxPoint size = filter->GetImageSize(file);
  if (!(size.X >= 1 && size.Y >= 1)) {
    // Without a header size there is nothing to scale by: decode it whole.
    if (!filter->LoadFromFile(file, 0, *source.Picture))
      throw ToxPictureError("not a picture that can be read");
    const ToxBitmap& picture = *source.Picture;
    source.Crop = crop ? *crop
                       : DefaultCrop(static_cast<float>(picture.Width()),
                                     static_cast<float>(picture.Height()));
    return source;
  }

  source.Crop = crop ? *crop : DefaultCrop(size.X, size.Y);
  const float side =
      std::max(source.Crop.Right - source.Crop.Left, source.Crop.Bottom - source.Crop.Top);
  const int divisor = IsJpegFile(file) ? DecodeDivisor(side) : 1;
  bool loaded = false;
  if (divisor > 1) {
    const float fit = std::ceil(std::max(size.X, size.Y) / static_cast<float>(divisor));
    loaded = filter->LoadThumbnailFromFile(file, fit, fit, false, *source.Picture);
  }
  if (!loaded && !filter->LoadFromFile(file, 0, *source.Picture))
    throw ToxPictureError("the picture cannot be decoded");

  // The crop follows the picture to its decoded size.
  const float scale = static_cast<float>(source.Picture->Width()) / size.X;
  if (scale != 1) MultiplyRect(source.Crop, scale, scale);
  return source;
}

}  // namespace oxbow
