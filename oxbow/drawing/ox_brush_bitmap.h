// The picture of a bitmap brush and how it covers the painted rectangle.
#pragma once

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_brush_enums.h"

namespace oxbow {

class ToxBrushBitmap : public ToxPersistent {
  OX_CLASS(ToxBrushBitmap, ToxPersistent)

  // An empty (1 × 1 transparent) bitmap, tiled.
  ToxBrushBitmap() = default;

  ToxBitmap* Bitmap() { return &bitmap_; }
  const ToxBitmap* Bitmap() const { return &bitmap_; }
  ToxWrapMode WrapMode() const { return wrap_mode_; }
  void SetWrapMode(ToxWrapMode mode);

  // From another brush bitmap: WrapMode and the pixels, then OnChange. Anything else raises
  // ToxAssignError.
  void Assign(const ToxPersistent& source) override;

  ToxEvent<ToxPersistent*> OnChange;

 private:
  ToxBitmap bitmap_{0, 0};
  ToxWrapMode wrap_mode_ = oxWrapTile;
};

}  // namespace oxbow
