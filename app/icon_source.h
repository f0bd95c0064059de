// Reading a picture for one icon: kept at the smallest scale that still gives the crop the
// master's 256 pixels, or drawn at the master's size when it is a vector drawing, with the crop
// moved into the decoded pixels.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/icon_render.h"
#include "app/icon_settings.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

class ToxPictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ToxIconSource {
  std::unique_ptr<ToxBitmap> Picture;
  ToxRect Crop;  // in Picture's pixels
  // Picture was drawn from vectors for exactly this crop: another crop needs another drawing.
  bool DrawnForCrop = false;
};

// The reduction a picture is decoded at for an icon whose crop is Side picture pixels across:
// the largest of 8, 4 and 2 that leaves the crop at least the master's pixels, else 1.
int IconDecodeDivisor(float side);

// Crop is in the picture's own pixels, the right way up; none means the largest centred
// square. Pixel resampling keeps the picture at full size, since a smoothed reduction would
// blur its edges. A picture drawn from vectors (SVG) is drawn with the crop filling MasterSize,
// so it is sharp at every master size. Raises ToxPictureError with the reason when the file is
// missing, unreadable, too large or cannot be decoded.
ToxIconSource LoadIconSource(const std::filesystem::path& file, const std::optional<ToxRect>& crop,
                             ToxResample resample = ToxResample::Smooth,
                             int masterSize = kIconMasterSize);

}  // namespace oxbow
