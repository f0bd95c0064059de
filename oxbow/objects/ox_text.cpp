/*
 * Implements ToxText. Alignment, wrap and stretch setters store the value and repaint through
 * ShapeChanged. Text and font changes go through TextChanged, which also refits the size while
 * AutoSize is on. AdjustSize measures the text on the scene's canvas, sets width and height, and
 * is guarded by a flag so that a call reached again while it runs returns at once. Paint hands the
 * font to the canvas and draws either aligned in the local rectangle or, with Stretch, scaled to
 * fill it.
 */
#include "oxbow/objects/ox_text.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {
namespace {

// The box text is measured in when no side limits it.
constexpr ToxRect kMeasureBox{0, 0, 1000, 1000};

// Sets a flag for a scope.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  // Clears the flag on every exit from the scope, including an exception from measuring, so
  // AdjustSize is never left locked out; AdjustSize only creates it while the flag is false.
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

const ToxClassInfo& ToxText::StaticClass() {
  using T = ToxText;
  // Built on the first call and shared afterwards. Fill exposes the inherited brush and Font the
  // private font as sub-objects. The defaults match the values the header and the constructor
  // start with.
  static const auto info = ToxClassBuilder<T>()
                               .Creatable()
                               .Object("Fill", [](T& t) { return &t.Fill(); })
                               .Wide("Text", &T::Text, &T::SetText)
                               .Default(WideString())
                               .Object("Font", [](T& t) { return &t.font_; })
                               .Enum("HorzTextAlign", &T::HorzTextAlign, &T::SetHorzTextAlign)
                               .Default(oxTextAlignCenter)
                               .Enum("VertTextAlign", &T::VertTextAlign, &T::SetVertTextAlign)
                               .Default(oxTextAlignCenter)
                               .Boolean("WordWrap", &T::WordWrap, &T::SetWordWrap)
                               .Default(true)
                               .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize)
                               .Default(false)
                               .Boolean("Stretch", &T::Stretch, &T::SetStretch)
                               .Default(false)
                               .Build();
  return *info;
}

ToxText::ToxText(ToxComponent* owner)
    : ToxShape(owner, oxBrushSolid, 0xFF000000, oxBrushNone, 0xFF000000) {
  // Every font change goes through TextChanged, so an auto-sized text refits when, for example,
  // its font grows.
  font_.OnChange = [this](ToxPersistent*) { TextChanged(); };
}

void ToxText::TextChanged() {
  SetEffectBitmapStale(true);
  // Of all the setters, only text and font changes refit the size here; the others repaint through
  // ShapeChanged.
  if (auto_size_) AdjustSize();
  Repaint();
}

void ToxText::SetText(const WideString& value) {
  if (value == text_) return;
  text_ = value;
  TextChanged();
}

void ToxText::SetHorzTextAlign(ToxTextAlign value) {
  if (value == horz_text_align_) return;
  horz_text_align_ = value;
  ShapeChanged();
}

void ToxText::SetVertTextAlign(ToxTextAlign value) {
  if (value == vert_text_align_) return;
  vert_text_align_ = value;
  ShapeChanged();
}

void ToxText::SetWordWrap(bool value) {
  if (value == word_wrap_) return;
  word_wrap_ = value;
  ShapeChanged();
}

void ToxText::SetAutoSize(bool value) {
  if (value == auto_size_) return;
  auto_size_ = value;
  // Turning AutoSize off only stores the flag: AdjustSize returns at once, the size stays as last
  // fitted, and nothing is repainted.
  AdjustSize();
}

void ToxText::SetStretch(bool value) {
  if (value == stretch_) return;
  stretch_ = value;
  ShapeChanged();
}

void ToxText::AdjustSize() {
  ToxCanvas* canvas = Canvas();
  // Without a canvas, or with empty text, the current size is kept.
  if (in_adjust_size_ || !auto_size_ || !canvas || text_.empty()) return;
  FlagScope guard(in_adjust_size_);
  // A wrapping text is measured within its current width and up to 1000 high. Otherwise it is
  // measured in the 1000 × 1000 box.
  ToxRect r = word_wrap_ ? ToxRect{0, 0, Width(), 1000} : kMeasureBox;
  {
    // Measuring may run in the middle of painting something else.
    ToxCanvasSaveGuard saved(*canvas);
    canvas->Font().Assign(font_);
    // Near alignment keeps the measured box at the origin. The lines below read r.Right and
    // r.Bottom as the text's extent.
    canvas->MeasureText(r, r, text_, word_wrap_, oxTextAlignNear, oxTextAlignNear);
  }
  // Half the font size is added as margin. With an 11 unit font and a measured right edge of 80,
  // the width becomes 85.5.
  if (!word_wrap_) SetWidth(r.Right + font_.Size() / 2);
  // A vertically centred text keeps its height. Top or bottom aligned text takes the measured
  // bottom as its height.
  if (vert_text_align_ != oxTextAlignCenter) SetHeight(r.Bottom);
  if (ToxVisualObject* parent = VisualParent()) parent->Realign();
}

void ToxText::Realign() {
  // The size is refitted before the base class lays out the children, so the layout sees the new
  // size.
  AdjustSize();
  ToxShape::Realign();
}

void ToxText::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  canvas->Font().Assign(font_);
  // Stretched drawing ignores WordWrap and always draws a single unwrapped layout.
  if (stretch_) {
    PaintStretched(*canvas);
    return;
  }
  const ToxRect local = LocalRect();
  canvas->FillText(local, local, text_, word_wrap_, AbsoluteOpacity(), horz_text_align_,
                   vert_text_align_);
}

// The unwrapped text is measured, scaled so that its box fills the object, and drawn in that
// box with room around it for the glyphs' overhangs.
void ToxText::PaintStretched(ToxCanvas& canvas) {
  ToxRect r = kMeasureBox;
  canvas.MeasureText(r, r, text_, false, horz_text_align_, vert_text_align_);
  // Moved to the origin, so the scale maps the text's top-left corner onto the object's own.
  OffsetRect(r, -r.Left, -r.Top);
  ToxMatrix scale = IdentityMatrix;
  // Empty text measures as an empty box, which keeps the identity scale and avoids dividing by
  // zero. Example: text measured 200 × 20 in a 100 × 40 object gives m11 = 0.5 and m22 = 2.
  if (!IsRectEmpty(r)) {
    scale.m11 = Width() / RectWidth(r);
    scale.m22 = Height() / RectHeight(r);
  }
  // The scale is multiplied onto the object's current matrix. The guard restores the canvas when
  // the function returns.
  ToxCanvasSaveGuard saved(canvas);
  canvas.MultyMatrix(scale);
  // The room is added before scaling, so it stretches with the text. With an 11 unit font it is
  // about 3.67 units on each side.
  const float room = font_.Size() / 3;
  InflateRect(r, room, room);
  canvas.FillText(r, r, text_, false, AbsoluteOpacity(), horz_text_align_, vert_text_align_);
}

}  // namespace oxbow
