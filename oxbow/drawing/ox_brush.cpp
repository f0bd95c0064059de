/*
 * Implements a fill description whose style picks which part (colour, gradient, bitmap, resource
 * or visual) is used, streamed and copied. Every setter and each sub-object's OnChange funnels
 * into Changed, which raises OnChange only while suspended_ is 0. Assign holds a guard on
 * suspended_ while it copies, then notifies once itself.
 */
#include "oxbow/drawing/ox_brush.h"

#include <algorithm>
#include <vector>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_change_guard.h"

namespace oxbow {

const ToxClassInfo& ToxBrush::StaticClass() {
  // Each part is streamed only while the style uses it.
  static const auto info =
      ToxClassBuilder<ToxBrush>()
          .Creatable()
          .Color("Color", &ToxBrush::Color, &ToxBrush::SetColor)
          .StoredIf([](const ToxBrush& b) {
            // The colour is stored only for a solid brush whose colour differs from the default.
            return b.Style() == oxBrushSolid && b.Color() != b.DefaultColor();
          })
          .Enum("Style", &ToxBrush::Style, &ToxBrush::SetStyle)
          .StoredIf([](const ToxBrush& b) { return b.Style() != b.DefaultStyle(); })
          .Object("Gradient", [](ToxBrush& b) { return b.Gradient(); })
          .StoredIf([](const ToxBrush& b) { return b.Style() == oxBrushGradient; })
          .Object("Bitmap", [](ToxBrush& b) { return b.Bitmap(); })
          .StoredIf([](const ToxBrush& b) { return b.Style() == oxBrushBitmap; })
          .Object("Resource", [](ToxBrush& b) { return b.Resource(); })
          .StoredIf([](const ToxBrush& b) { return b.Style() == oxBrushResource; })
          .Object("Visual", [](ToxBrush& b) { return b.Visual(); })
          .StoredIf([](const ToxBrush& b) { return b.Style() == oxBrushVisual; })
          .Build();
  return *info;
}

ToxBrush::ToxBrush(ToxBrushStyle default_style, ToxColor default_color)
    : color_(default_color),
      style_(default_style),
      default_style_(default_style),
      default_color_(default_color) {
  // Edits inside any part bubble up as a change of the brush, whatever the current style.
  gradient_.OnChange = [this](ToxPersistent*) { Changed(); };
  visual_.OnChange = [this](ToxPersistent*) { Changed(); };
  resource_.OnChange = [this](ToxPersistent*) { Changed(); };
  bitmap_.OnChange = [this](ToxPersistent*) { Changed(); };
}

void ToxBrush::Changed() {
  if (suspended_ == 0) OnChange(this);
}

void ToxBrush::SetStyle(ToxBrushStyle style) {
  if (style_ == style) return;
  style_ = style;
  Changed();
}

void ToxBrush::SetSolidColor(ToxColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}

ToxColor ToxBrush::SolidColor() const {
  // Walked as a chain rather than by recursion, so that a style whose brush resources refer to
  // each other in a ring cannot recurse without end.
  std::vector<const ToxBrush*> visited;
  const ToxBrush* brush = this;
  while (brush->style_ == oxBrushResource) {
    visited.push_back(brush);
    const ToxBrush* next = brush->resource_.Brush();
    // In a ring A → B → A the walk stops at B and returns B's own colour; a resource with no brush
    // returns the colour of the brush that refers to it.
    if (!next || std::ranges::find(visited, next) != visited.end()) break;
    brush = next;
  }
  return brush->color_;
}

void ToxBrush::SetColor(ToxColor color) {
  SetSolidColor(color);
  if (style_ != oxBrushGradient) return;
  // An empty gradient has no point 0, so in that case only the brush colour changes.
  if (ToxGradientPoint* first = gradient_.Points()->Point(0)) first->SetColor(color);
}

void ToxBrush::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxBrush*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  // Copying a brush onto itself does nothing and fires no OnChange.
  if (other == this) return;
  {
    ToxChangeGuard guard(suspended_);
    // The defaults are copied without notifying. The colour is taken as resolved through the other
    // brush's resource chain, not from its own field.
    default_style_ = other->default_style_;
    default_color_ = other->default_color_;
    SetSolidColor(other->SolidColor());
    SetStyle(other->style_);
    // Only the part the style uses is copied; the other parts keep their values.
    switch (other->style_) {
      case oxBrushGradient:
        gradient_.Assign(other->gradient_);
        break;
      case oxBrushBitmap:
        bitmap_.Assign(other->bitmap_);
        break;
      case oxBrushResource:
        resource_.Assign(other->resource_);
        break;
      case oxBrushVisual:
        visual_.Assign(other->visual_);
        break;
      case oxBrushNone:
      case oxBrushSolid:
        break;
    }
  }
  // This fires once, even when nothing actually differed.
  OnChange(this);
}

}  // namespace oxbow
