/*
 * Registers the brush bitmap's stream properties (the bitmap object and WrapMode, which defaults
 * to tiling) and carries out its two changes. Both changes raise OnChange once when they take
 * effect.
 */
#include "oxbow/drawing/ox_brush_bitmap.h"

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxBrushBitmap::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxBrushBitmap>()
          .Creatable()
          .Object("Bitmap", [](ToxBrushBitmap& b) { return b.Bitmap(); })
          .Enum("WrapMode", &ToxBrushBitmap::WrapMode, &ToxBrushBitmap::SetWrapMode)
          .Default(oxWrapTile)
          .Build();
  return *info;
}

void ToxBrushBitmap::SetWrapMode(ToxWrapMode mode) {
  // Setting the current mode again raises no OnChange.
  if (wrap_mode_ == mode) return;
  wrap_mode_ = mode;
  OnChange(this);
}

void ToxBrushBitmap::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxBrushBitmap*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  // Assigning a brush bitmap to itself returns before OnChange, so nothing is notified.
  if (other == this) return;
  wrap_mode_ = other->wrap_mode_;
  bitmap_.Assign(other->bitmap_);
  OnChange(this);
}

}  // namespace oxbow
