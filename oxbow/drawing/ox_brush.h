// How an area or an outline is painted: not at all, with a colour, a gradient, a bitmap, a
// brush of the active style or the picture of a visual object.
#pragma once

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"
#include "oxbow/drawing/ox_brush_bitmap.h"
#include "oxbow/drawing/ox_brush_enums.h"
#include "oxbow/drawing/ox_brush_resource.h"
#include "oxbow/drawing/ox_brush_visual.h"
#include "oxbow/drawing/ox_color.h"
#include "oxbow/drawing/ox_gradient.h"

namespace oxbow {

class ToxBrush : public ToxPersistent {
  OX_CLASS(ToxBrush, ToxPersistent)

  // The defaults become the current style and colour; the stream leaves out what equals them.
  ToxBrush(ToxBrushStyle default_style, ToxColor default_color);
  // Solid white, as a brush resource object makes it (and as streams create one by name).
  ToxBrush() : ToxBrush(oxBrushSolid, 0xFFFFFFFF) {}

  ToxBrushStyle Style() const { return style_; }
  void SetStyle(ToxBrushStyle style);
  // The stored colour.
  ToxColor Color() const { return color_; }
  // The published colour: also recolours the first stop of a gradient brush, so that an
  // animation of "Fill.Color" works on gradient fills.
  void SetColor(ToxColor color);
  void SetSolidColor(ToxColor color);
  // The colour painted for a solid brush: through resources to the brush they resolve to;
  // a chain of resources that leads back to a brush already on it stops there.
  ToxColor SolidColor() const;

  ToxBrushStyle DefaultStyle() const { return default_style_; }
  ToxColor DefaultColor() const { return default_color_; }

  ToxGradient* Gradient() { return &gradient_; }
  const ToxGradient* Gradient() const { return &gradient_; }
  ToxBrushBitmap* Bitmap() { return &bitmap_; }
  const ToxBrushBitmap* Bitmap() const { return &bitmap_; }
  ToxBrushResource* Resource() { return &resource_; }
  const ToxBrushResource* Resource() const { return &resource_; }
  ToxVisual* Visual() { return &visual_; }
  const ToxVisual* Visual() const { return &visual_; }

  // From another brush: its defaults, its painted colour, its style and the one part that style
  // uses, then one OnChange. Anything else raises ToxAssignError.
  void Assign(const ToxPersistent& source) override;

  // Raised after every change of the brush or of one of its parts.
  ToxEvent<ToxPersistent*> OnChange;

 private:
  void Changed();

  ToxColor color_;
  ToxBrushStyle style_;
  ToxGradient gradient_;
  ToxVisual visual_;
  ToxBrushStyle default_style_;
  ToxColor default_color_;
  ToxBrushResource resource_;
  ToxBrushBitmap bitmap_;
  int suspended_ = 0;
};

}  // namespace oxbow
