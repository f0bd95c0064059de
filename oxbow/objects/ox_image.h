// ToxImage: a bitmap (its own or a style's) shown at its own size, fitted, stretched or
// repeated, or cut into nine pieces whose corners keep their size while the edges and the
// centre stretch. Its data is its bitmap: a reference to another bitmap or a file to load.
#pragma once

#include <string>

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_bitmap_reduce.h"
#include "oxbow/drawing/ox_bounds.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

OX_ENUM(ToxImageWrap, oxImageOriginal, oxImageFit, oxImageStretch, oxImageTile)

class ToxImage : public ToxVisualObject {
  OX_CLASS(ToxImage, ToxVisualObject)

  explicit ToxImage(ToxComponent* owner);

  // Raised after SetData loaded a file (not while the image is being read).
  ToxNotifyEvent OnBitmapLoaded;

  // 1 × 1 at first; every change marks the effects stale and repaints.
  ToxBitmap& Bitmap() { return bitmap_; }
  const ToxBitmap& Bitmap() const { return bitmap_; }
  // Takes the bitmap's pixels (Assign).
  void SetBitmap(const ToxBitmap& value) { bitmap_.Assign(value); }
  // Left, top, right and bottom widths of the bitmap's fixed border; all 0 for none.
  ToxBounds& BitmapMargins() { return bitmap_margins_; }
  const ToxBounds& BitmapMargins() const { return bitmap_margins_; }
  ToxImageWrap WrapMode() const { return wrap_mode_; }
  void SetWrapMode(ToxImageWrap value);
  // Fitted and stretched bitmaps sample the nearest pixel instead of smoothing.
  bool DisableInterpolation() const { return disable_interpolation_; }
  void SetDisableInterpolation(bool value);

  // A reference to the bitmap (ObjectToVariant).
  std::string GetData() override;
  // A reference to the bitmap of an image or bitmap resource of the same object tree is
  // copied; any other text is a file to load. Raises std::runtime_error when the reference
  // names no such bitmap or the file cannot be read; the bitmap is left as it was then.
  void SetData(const std::string& value) override;

  void Paint() override;

 private:
  void Changed();
  void PaintWrapped(ToxCanvas& canvas, const ToxBitmap& bitmap);
  void PaintNinePieces(ToxCanvas& canvas, const ToxBitmap& bitmap);
  // The bitmap a reference text names in this object's tree, or null.
  const ToxBitmap* FindReferencedBitmap(const std::string& reference);

  ToxBitmap bitmap_{1, 1};
  ToxBounds bitmap_margins_;
  ToxImageWrap wrap_mode_ = oxImageFit;
  bool disable_interpolation_ = false;
  // The bitmap averaged down to the size it was last drawn at.
  ToxReducedBitmapCache reduced_;
};

}  // namespace oxbow
