// The icon pipeline: the crop of a picture scaled into the master (256, or 512 or 1024 for large
// icons), the stroke and corners,
// the drop shadow, and the smaller sizes drawn from the master. It needs a canvas back end
// (InstallBackend) but no window, so the main form and the command-line tool share it.
#pragma once

#include <array>

#include "app/icon_settings.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

inline constexpr int kIconMasterSize = 256;
// Largest first, as the previews are laid out.
inline constexpr std::array<int, 6> kIconSizes{256, 128, 64, 48, 32, 16};
// Sizes only rendered when asked for: the master is then rendered at the largest of them.
inline constexpr std::array<int, 2> kLargeIconSizes{1024, 512};

// Target becomes the finished MasterSize square icon of Picture under Crop (picture pixels; it
// may reach outside the picture, which leaves transparent pixels). Settings are clamped to the
// ranges of the effect panel and, being pixels of the 256 image, scaled with MasterSize so every
// size looks the same. Raises std::logic_error when no canvas back end is installed.
void RenderIcon(const ToxBitmap& picture, const ToxRect& crop, const ToxIconSettings& settings,
                ToxBitmap& target, int masterSize = kIconMasterSize);

// Cuts the square Target to the cornered rectangle inset by half the stroke width and strokes
// its outline; widths and radius are scaled by Target's size over 256.
void ApplyStrokeAndCorners(ToxBitmap& target, const ToxIconSettings& settings);

// Puts the drop shadow under the square Target on a canvas enlarged by the shadow's reach, then
// fits the whole back into Target's size, centred; the shadow is scaled like the stroke.
void ApplyShadow(ToxBitmap& target, const ToxIconSettings& settings);

// Preview becomes Icon scaled to Size × Size, smoothly unless Resample says otherwise.
void ScaleIcon(const ToxBitmap& icon, int size, ToxBitmap& preview,
               ToxResample resample = ToxResample::Smooth);

// The six sizes of one icon, and the large ones up to the master's size, each drawn from the
// same master.
class ToxIconImages {
 public:
  // 1 × 1 transparent images until the first Render.
  ToxIconImages() = default;

  // MasterSize is 256 or one of kLargeIconSizes; raises std::out_of_range otherwise. The sizes
  // of kIconSizes below SmallestSize are not drawn (the 256 image always is), for a file that
  // does not hold them.
  void Render(const ToxBitmap& picture, const ToxRect& crop, const ToxIconSettings& settings,
              int masterSize = kIconMasterSize, int smallestSize = kIconSizes.back());

  const ToxBitmap& Master() const { return master_; }
  // Size is one of kIconSizes drawn by the last Render, or of kLargeIconSizes up to the last
  // master size; raises std::out_of_range otherwise.
  const ToxBitmap& OfSize(int size) const;
  // Target becomes a size below 256 that is not kept (22, 24, ...), drawn from the 256 image as
  // the kept ones are.
  void DrawOtherSize(int size, ToxBitmap& target) const;

 private:
  ToxBitmap master_;
  int master_size_ = kIconMasterSize;
  int smallest_size_ = kIconSizes.back();
  ToxResample resample_ = ToxResample::Smooth;
  std::array<ToxBitmap, kIconSizes.size()> sizes_;
  std::array<ToxBitmap, kLargeIconSizes.size()> large_;
};

}  // namespace oxbow
