/*
 * Keeps a float value within [Min, Max - ViewportSize], optionally snapped to Frequency, and
 * places a thumb part of the look to show it. Most setters that move the value go through
 * SetValue, which clamps it and, on a real change, calls ValueChanged to fire events and Realign
 * to move the thumb. SetMax and TakeRange write value_ directly and fire no events. FindThumb, run
 * from ApplyStyle and SetOrientation, links the thumb to this track, and FreeStyle unlinks it
 * before the look goes. Presses, keys and, for ToxTrackBar, the wheel become SetValue calls.
 */
#include "oxbow/controls/ox_track.h"

#include <algorithm>
#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_thumb.h"
#include "oxbow/drawing/ox_text_forms.h"

namespace oxbow {
namespace {

constexpr uint16_t kKeyEnd = 35;
constexpr uint16_t kKeyHome = 36;
constexpr uint16_t kKeyLeft = 37;
constexpr uint16_t kKeyUp = 38;
constexpr uint16_t kKeyRight = 39;
constexpr uint16_t kKeyDown = 40;
// Wheel delta per notch: a delta of 240 counts as two notches in MouseWheel.
constexpr float kWheelNotch = 120;

// Half to even: the step between two candidates goes to the even multiple.
float RoundToStep(float value, float step) {
  // Example: value 7.5 with step 5 gives nearbyint(1.5) = 2, so 10; value 12.5 gives
  // nearbyint(2.5) = 2, so 10 again, under the default rounding mode.
  return step * std::nearbyint(value / step);
}

ToxVisualObject* VisualPart(ToxControl& control, std::string_view name) {
  ToxObject* found = control.FindResource(name);
  return found && found->IsVisual() ? static_cast<ToxVisualObject*>(found) : nullptr;
}

}  // namespace

const ToxClassInfo& ToxCustomTrack::StaticClass() {
  using T = ToxCustomTrack;
  static const auto info = ToxClassBuilder<T>()
                               .Event("OnChange", &T::OnChange)
                               .Float("Value", &T::Value, &T::SetValue)
                               .Default(0.0)
                               .Float("Min", &T::Min, &T::SetMin)
                               .Default(0.0)
                               .Float("Max", &T::Max, &T::SetMax)
                               .Default(100.0)
                               .Enum("Orientation", &T::Orientation, &T::SetOrientation)
                               .Default(oxHorizontal)
                               .Boolean("Tracking", &T::Tracking, &T::SetTracking)
                               .Default(true)
                               .Float("Frequency", &T::Frequency, &T::SetFrequency)
                               .Default(0.0)
                               .Build();
  return *info;
}

ToxCustomTrack::ToxCustomTrack(ToxComponent* owner) : ToxControl(owner) {
  SetBounds(0, 0, 100, 15);
}

void ToxCustomTrack::SetValue(float value) {
  if (frequency_ != 0) value = RoundToStep(value, frequency_);
  // Clamped before comparing, so that pushing against a bound reports nothing.
  value = std::max(std::min(value, max_ - viewport_size_), min_);
  if (value == value_) return;
  value_ = value;
  ValueChanged();
}

void ToxCustomTrack::ValueChanged() {
  ToxWeakRef<ToxCustomTrack> self(this);
  // The drag state is read once, before any handler runs, so the OnTracking and OnChange decisions
  // agree. With Tracking off, a drag fires only OnTracking, and ReportDraggedValue delivers the
  // final value later.
  const bool dragging = IsTracking();
  if (dragging) OnTracking(this);
  if (!self) return;
  if (tracking_) NotifyBindings();
  if (!dragging || tracking_) OnChange(this);
  if (!self) return;
  Realign();
}

void ToxCustomTrack::ReportDraggedValue() {
  NotifyBindings();
  OnChange(this);
}

void ToxCustomTrack::SetMax(float value) {
  if (value == max_) return;
  max_ = value;
  // Example: with Min 10, setting Max to 5 gives Max 10.001, so Max - Min stays positive.
  if (max_ < min_) max_ = min_ + 0.001f;
  // The viewport is shrunk to the new range before the value is pulled back. ValueChanged is not
  // called, so neither OnChange nor the bindings hear this move.
  viewport_size_ = std::min(viewport_size_, max_ - min_);
  if (value_ > max_ - viewport_size_) value_ = max_ - viewport_size_;
  Realign();
}

void ToxCustomTrack::SetMin(float value) {
  if (value == min_) return;
  min_ = value;
  Realign();
}

void ToxCustomTrack::SetViewportSize(float value) {
  if (value == viewport_size_) return;
  viewport_size_ = std::min(value, max_ - min_);
  // The pullback goes through SetValue, so, unlike in SetMax, it fires the usual events.
  if (value_ > max_ - viewport_size_) SetValue(max_ - viewport_size_);
  Realign();
}

void ToxCustomTrack::SetOrientation(ToxOrientation value) {
  orientation_ = value;
  FindThumb();
  Realign();
}

void ToxCustomTrack::SetFrequency(float value) {
  if (value == frequency_) return;
  frequency_ = value;
  // Example: frequency 5 with value 12 snaps the value to 10 and fires events. Setting frequency 0
  // leaves the value as it is.
  if (frequency_ != 0) SetValue(RoundToStep(value_, frequency_));
}

void ToxCustomTrack::TakeRange(float min, float max, float value) {
  min_ = min;
  max_ = max;
  // value_ is stored as given, neither clamped nor rounded, and no events fire, so the caller must
  // keep it in range.
  value_ = value;
  Realign();
}

bool ToxCustomTrack::IsTracking() const {
  return thumb_ && thumb_->Pressing();
}

ToxRect ToxCustomTrack::GetThumbRect() {
  ToxRect r = LocalRect();
  const float range = max_ - min_;
  if (range <= 0) return r;
  const bool vertical = orientation_ == oxVertical;
  // Worked out along X; a vertical track swaps the axes on the way in and out.
  const float length = vertical ? Height() : Width();
  const float breadth = vertical ? Width() : Height();
  float left = 0;
  // The thumb length is the viewport's share of the track: viewport 20 in range 100 on a 200-wide
  // track gives 40. With viewport 0 the length is 0, and the breadth test below gives a thumb
  // centred on the value instead.
  float right = viewport_size_ / range * length;
  if (breadth > right - left) {
    // Example: breadth 15 gives half 7, so the thumb spans -7 to 7 before the shift, 14 wide and
    // centred on its position.
    const float half = std::trunc(breadth / 2);
    right = left + half;
    left -= half;
  }
  // Value 25 in range 0..100 on a 200-long track shifts the thumb by 50. The two checks after this
  // pull the thumb back inside 0..length, the right end first, then the left.
  const float shift = std::nearbyint((value_ - min_) / range * length);
  left += shift;
  right += shift;
  if (right > length) {
    left -= right - length;
    right = length;
  }
  if (left < 0) {
    right -= left;
    left = 0;
  }
  r = vertical ? ToxRect{0, left, breadth, right} : ToxRect{left, 0, right, breadth};
  if (thumb_) {
    if (ToxVisualObject* parent = thumb_->VisualParent()) {
      const ToxRect margins = parent->Margins().Rect();
      const ToxRect padding = thumb_->Padding().Rect();
      r.Top += margins.Top + padding.Top;
      r.Bottom -= margins.Bottom + padding.Bottom;
      const float side_insets = margins.Left + margins.Right + padding.Left + padding.Right;
      // Side insets apply only when the thumb is wider than their sum, so a short thumb keeps a
      // positive width; the top and bottom insets always apply.
      if (r.Right - r.Left > side_insets) {
        r.Left += margins.Left + padding.Left;
        r.Right -= margins.Right + padding.Right;
      }
    }
  }
  return r;
}

void ToxCustomTrack::FindThumb() {
  ToxVisualObject* htrack = VisualPart(*this, "htrack");
  ToxVisualObject* vtrack = VisualPart(*this, "vtrack");
  if (htrack) htrack->SetVisible(orientation_ == oxHorizontal || !vtrack);
  if (vtrack) vtrack->SetVisible(orientation_ == oxVertical || !htrack);
  ToxVisualObject* shown = orientation_ == oxVertical ? vtrack : htrack;
  // The thumb inside the shown orientation part is preferred; any "thumb" in the look is the
  // fallback, for looks without separate parts.
  ToxObject* found = shown && shown->Visible() ? shown->FindResource("thumb") : nullptr;
  if (!found) found = FindResource("thumb");
  // The old thumb is unlinked first, so it no longer refers to this track after a restyle or an
  // orientation change. A found object that is not a ToxThumb leaves thumb_ null.
  if (thumb_) thumb_->SetTrack(nullptr);
  thumb_ = dynamic_cast<ToxThumb*>(found);
  if (thumb_) thumb_->SetTrack(this);
}

void ToxCustomTrack::ApplyStyle() {
  ToxControl::ApplyStyle();
  FindThumb();
  Realign();
}

void ToxCustomTrack::FreeStyle() {
  // The thumb is unlinked before the base class frees the look, because thumb_ points into it.
  if (thumb_) thumb_->SetTrack(nullptr);
  thumb_ = nullptr;
  ToxControl::FreeStyle();
}

void ToxCustomTrack::Realign() {
  ToxControl::Realign();
  if (!thumb_) return;
  const ToxRect r = GetThumbRect();
  const float width = std::nearbyint(r.Right - r.Left);
  const float height = std::nearbyint(r.Bottom - r.Top);
  // The size is rounded. When either side rounds to zero, only the position moves and the thumb
  // keeps its last size.
  if (width > 0 && height > 0)
    thumb_->SetBounds(r.Left, r.Top, width, height);
  else
    thumb_->Position().SetPoint({r.Left, r.Top});
}

void ToxCustomTrack::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxCustomTrack> self(this);
  ToxControl::MouseDown(button, shift, x, y);
  // The first press of a double click has already moved the value; the second is left to the
  // handlers (a double click may reset the value).
  if (!self || button != mbLeft || (shift & ssDouble)) return;
  const bool vertical = orientation_ == oxVertical;
  const float length = vertical ? Height() : Width();
  if (length <= 0) return;
  // Example: x 50 on a 200-wide track with range 0..100 gives target 25. With a viewport, the
  // value pages one viewport towards the target instead of jumping to it.
  const float target = min_ + (vertical ? y : x) / length * (max_ - min_);
  if (viewport_size_ == 0)
    SetValue(target);
  else if (value_ < target)
    SetValue(value_ + viewport_size_);
  else
    SetValue(value_ - viewport_size_);
}

void ToxCustomTrack::KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) {
  // Arrows step by Frequency, or by 1 when it is 0; Left and Up both decrease the value. Home and
  // End still pass through the clamp in SetValue, so End lands on Max - ViewportSize.
  const float step = frequency_ != 0 ? frequency_ : 1;
  switch (key) {
    case kKeyEnd:
      SetValue(max_);
      break;
    case kKeyHome:
      SetValue(min_);
      break;
    case kKeyLeft:
    case kKeyUp:
      SetValue(value_ - step);
      break;
    case kKeyRight:
    case kKeyDown:
      SetValue(value_ + step);
      break;
    default:
      return ToxControl::KeyDown(key, key_char, shift);
  }
  // Handled keys are zeroed so the caller sees them as consumed; any other key has already
  // returned through the base class.
  key = 0;
}

std::string ToxCustomTrack::GetData() {
  return FloatToText(value_);
}

void ToxCustomTrack::SetData(const std::string& value) {
  try {
    SetValue(TextToFloat(value));
  } catch (const ToxConvertError&) {
    // Data that is not a number leaves the value as it is.
  }
}

const ToxClassInfo& ToxTrack::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxTrack>()
          .Creatable()
          .Float("ViewportSize", &ToxTrack::ViewportSize, &ToxTrack::SetViewportSize)
          .Default(0.0)
          .Build();
  return *info;
}

ToxTrack::ToxTrack(ToxComponent* owner) : ToxCustomTrack(owner) {}

const ToxClassInfo& ToxTrackBar::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxTrackBar>()
          .Creatable()
          .Boolean("CanFocused", &ToxTrackBar::CanFocused, &ToxTrackBar::SetCanFocused)
          .Default(true)
          .Build();
  return *info;
}

ToxTrackBar::ToxTrackBar(ToxComponent* owner) : ToxCustomTrack(owner) {
  SetCanFocused(true);
}

void ToxTrackBar::MouseWheel(ToxShiftState shift, int32_t delta, bool& handled) {
  ToxCustomTrack::MouseWheel(shift, delta, handled);
  // If a base handler has already taken the wheel, or the delta is zero, or the control is
  // disabled, the value stays as it is.
  if (handled || delta == 0 || !AbsoluteEnabled()) return;
  const float step = Frequency() != 0 ? Frequency() : 1;
  const float notches = static_cast<float>(delta) / kWheelNotch;
  // Example: delta 240 with step 5 gives 2 notches, which is +10 on a horizontal bar and -10 on a
  // vertical one.
  const float change = Orientation() == oxHorizontal ? notches * step : -notches * step;
  SetValue(Value() + change);
  handled = true;
}

const ToxClassInfo& ToxHudTrack::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudTrack>().Creatable().Build();
  return *info;
}

ToxHudTrack::ToxHudTrack(ToxComponent* owner) : ToxTrack(owner) {}

const ToxClassInfo& ToxHudTrackBar::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudTrackBar>().Creatable().Build();
  return *info;
}

ToxHudTrackBar::ToxHudTrackBar(ToxComponent* owner) : ToxTrackBar(owner) {}

}  // namespace oxbow
