/*
 * Implements the number box's pointer dragging and its class registration. A left press records
 * the pointer position; each later move while the button is held compares the new position with
 * the last one, picks the dominant axis and steps the value by one increment, then takes the new
 * position as the reference. The release ends the drag and commits the value through Change. While
 * the button is held, PaintChildren draws a bar along the right edge for vertical steps or along
 * the bottom edge for horizontal ones.
 */
#include "oxbow/controls/ox_number_box.h"

#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/drawing/ox_canvas.h"
#include "platform/scene_surface.h"

namespace oxbow {
namespace {

constexpr ToxColor kDragBarColor = 0xAA505050;
constexpr float kDragBarThickness = 5;

}  // namespace

const ToxClassInfo& ToxNumberBox::StaticClass() {
  using T = ToxNumberBox;
  // Text is not stored: the stream keeps Value, and setting it writes the text.
  static const auto info = ToxClassBuilder<T>()
                               .Creatable()
                               .Wide("Text", &T::Text, &T::SetText)
                               .NotStored()
                               .Float("Value", &T::Value, &T::SetValue)
                               .Default(0.0)
                               .Float("Min", &T::Min, &T::SetMin)
                               .Default(0.0)
                               .Float("Max", &T::Max, &T::SetMax)
                               .Default(10.0)
                               .Enum("ValueType", &T::ValueType, &T::SetValueType)
                               .Default(oxValueInteger)
                               .Float("HorzIncrement", &T::HorzIncrement, &T::SetHorzIncrement)
                               .Default(1.0)
                               .Float("VertIncrement", &T::VertIncrement, &T::SetVertIncrement)
                               .Default(5.0)
                               .Integer("DecimalDigits", &T::DecimalDigits, &T::SetDecimalDigits)
                               .Default(2)
                               .Boolean("ShowCaret", &T::ShowCaret, &T::SetShowCaret)
                               .Default(true)
                               .Build();
  return *info;
}

ToxNumberBox::ToxNumberBox(ToxComponent* owner) : ToxNumericTextBox(owner) {}

void ToxNumberBox::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  // The weak reference tells whether the box still exists after the base handler, whose handlers
  // may free it.
  const ToxWeakRef<ToxNumberBox> self(this);
  ToxTextBox::MouseDown(button, shift, x, y);
  if (!self || button != mbLeft) return;
  pressing_ = true;
  down_pos_ = {x, y};
  is_vert_ = false;
}

// Every move event is one step, whatever its distance.
void ToxNumberBox::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  const ToxWeakRef<ToxNumberBox> self(this);
  ToxTextBox::MouseMove(shift, x, y, dx, dy);
  if (!self || !pressing_) return;
  const float step_x = x - down_pos_.X;
  const float step_y = y - down_pos_.Y;
  // Ties go horizontal. For example, from (10,10) to (13,8): |-2| is not above |3|, so the step is
  // horizontal and adds HorzIncrement. Upward motion, a negative step_y, raises the value.
  is_vert_ = std::abs(step_y) > std::abs(step_x);
  if (is_vert_)
    SetValue(Value() + (step_y < 0 ? vert_increment_ : -vert_increment_));
  else
    SetValue(Value() + (step_x > 0 ? horz_increment_ : -horz_increment_));
  // SetValue shows the text quietly, so the text is marked changed here for the commit.
  SetNeedChange(true);
  // The reference moves with each event, so the next step compares against this position and not
  // the press.
  down_pos_ = {x, y};
  Repaint();
}

void ToxNumberBox::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  const ToxWeakRef<ToxNumberBox> self(this);
  ToxTextBox::MouseUp(button, shift, x, y);
  if (!self || !pressing_) return;
  pressing_ = false;
  // Change runs handlers that may free the box, hence the second check.
  Change();
  if (self) Repaint();
}

void ToxNumberBox::PaintChildren() {
  ToxTextBox::PaintChildren();
  ToxCanvas* canvas = Canvas();
  if (!pressing_ || !canvas) return;
  canvas->SetMatrix(AbsoluteMatrix());
  ToxRect bar = LocalRect();
  bar.Left += 1;
  bar.Top += 1;
  bar.Right -= 1;
  bar.Bottom -= 1;
  // The bar is kDragBarThickness wide, inside a one-pixel inset.
  if (is_vert_)
    bar.Left = bar.Right - kDragBarThickness;
  else
    bar.Top = bar.Bottom - kDragBarThickness;
  canvas->Fill().SetStyle(oxBrushSolid);
  canvas->Fill().SetColor(kDragBarColor);
  canvas->FillRect(bar, 1, 1, AllCorners, AbsoluteOpacity());
}

const ToxClassInfo& ToxHudNumberBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudNumberBox>().Creatable().Build();
  return *info;
}

}  // namespace oxbow
