// The icon pipeline: the crop of a picture scaled into the 256 master, the stroke and corners,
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

// Target becomes the finished 256 × 256 icon of Picture under Crop (picture pixels; it may
// reach outside the picture, which leaves transparent pixels). Settings are clamped to the
// ranges of the effect panel. Raises std::logic_error when no canvas back end is installed.
void RenderIcon(const ToxBitmap& picture, const ToxRect& crop, const ToxIconSettings& settings,
                ToxBitmap& target);

// Cuts Target to the cornered rectangle inset by half the stroke width and strokes its outline.
void ApplyStrokeAndCorners(ToxBitmap& target, const ToxIconSettings& settings);

// Puts the drop shadow under Target on a canvas enlarged by the shadow's reach, then fits the
// whole back into 256 × 256, centred.
void ApplyShadow(ToxBitmap& target, const ToxIconSettings& settings);

// Preview becomes Icon scaled smoothly to Size × Size.
void ScaleIcon(const ToxBitmap& icon, int size, ToxBitmap& preview);

// The six sizes of one icon, each drawn from the same master.
class ToxIconImages {
 public:
  // 1 × 1 transparent images until the first Render.
  ToxIconImages() = default;

  void Render(const ToxBitmap& picture, const ToxRect& crop, const ToxIconSettings& settings);

  const ToxBitmap& Master() const { return master_; }
  // Size is one of kIconSizes; raises std::out_of_range otherwise.
  const ToxBitmap& OfSize(int size) const;

 private:
  ToxBitmap master_;
  std::array<ToxBitmap, kIconSizes.size()> sizes_;
};

}  // namespace oxbow
