/*
 * Implements a scroll bar whose Value is kept within [Min, Max - ViewportSize], and which finds
 * its look's track and arrow parts by name at every realignment and wires them back to SetValue.
 * The range setters re-clamp Value and realign. SetValue notifies bindings and OnChange before
 * realigning, so the track is fed the new value again. The wheel steps the value by SmallChange
 * unless a scroll box further up handles it. ToxSmallScrollBar changes only the height;
 * ToxHudScrollBar changes only the class.
 */
#include "oxbow/controls/ox_scroll_bar.h"

#include <algorithm>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_scroll_box.h"
#include "oxbow/controls/ox_track.h"
#include "oxbow/drawing/ox_text_forms.h"

namespace oxbow {

const ToxClassInfo& ToxScrollBar::StaticClass() {
  using S = ToxScrollBar;
  static const auto info = ToxClassBuilder<S>()
                               .Creatable()
                               .Event("OnChange", &S::OnChange)
                               .Float("Min", &S::Min, &S::SetMin)
                               .Default(0.0)
                               .Float("Max", &S::Max, &S::SetMax)
                               .Default(100.0)
                               .Float("Value", &S::Value, &S::SetValue)
                               .Default(0.0)
                               .Float("ViewportSize", &S::ViewportSize, &S::SetViewportSize)
                               .Default(0.0)
                               .Enum("Orientation", &S::Orientation, &S::SetOrientation)
                               .Default(oxHorizontal)
                               .Float("SmallChange", &S::SmallChange, &S::SetSmallChange)
                               .Default(1.0)
                               .Build();
  return *info;
}

ToxScrollBar::ToxScrollBar(ToxComponent* owner) : ToxControl(owner) {
  SetBounds(0, 0, 150, 18);
}

void ToxScrollBar::SetValue(float value) {
  // The upper bound is applied first and then the lower one, so Min wins when Max - ViewportSize
  // falls below it. Example: with Min 0, Max 100 and ViewportSize 20, 95 becomes 80 and -5 becomes
  // 0.
  value = std::max(std::min(value, max_ - viewport_size_), min_);
  if (value == value_) return;
  value_ = value;
  // Bindings and OnChange handlers may destroy the bar; the weak reference keeps Realign from
  // running on a dead object.
  ToxWeakRef<ToxScrollBar> self(this);
  NotifyBindings();
  OnChange(this);
  if (self) Realign();
}

void ToxScrollBar::SetMax(float value) {
  if (value == max_) return;
  // A Max below Min becomes Min + 0.001, so the range is neither empty nor inverted. Example: Min
  // 10 with Max 5 gives 10.001.
  max_ = value < min_ ? min_ + 0.001f : value;
  // Value is clamped with the current ViewportSize, before ViewportSize is cut to the new range
  // below.
  if (value_ > max_ - viewport_size_) SetValue(max_ - viewport_size_);
  viewport_size_ = std::min(viewport_size_, max_ - min_);
  Realign();
}

void ToxScrollBar::SetMin(float value) {
  if (value == min_) return;
  min_ = value;
  if (min_ > value_) SetValue(min_);
  Realign();
}

void ToxScrollBar::SetViewportSize(float value) {
  if (value == viewport_size_) return;
  // The viewport is capped at the whole range. Example: Min 0 and Max 100 store a ViewportSize of
  // 150 as 100, which leaves Value only 0.
  viewport_size_ = std::min(value, max_ - min_);
  if (value_ > max_ - viewport_size_) SetValue(max_ - viewport_size_);
  Realign();
}

void ToxScrollBar::SetOrientation(ToxOrientation value) {
  if (value == orientation_) return;
  orientation_ = value;
  // Swaps Width and Height, so a horizontal 150×18 bar becomes 18×150. It is skipped while
  // loading, so stored bounds are kept as read.
  if (Designing() && !IsLoading()) SetBounds(Position().X(), Position().Y(), Height(), Width());
  Realign();
}

void ToxScrollBar::WireTrack(std::string_view name, ToxOrientation orientation) {
  // A missing part, or one of another type, is ignored.
  auto* track = dynamic_cast<ToxCustomTrack*>(FindResource(name));
  if (!track) return;
  track->SetCanFocused(false);
  track->SetOrientation(orientation);
  // Both tracks are wired, but only the one matching the bar's orientation is shown, so switching
  // orientation needs only a realignment.
  track->SetVisible(orientation == orientation_);
  track->TakeRange(min_, max_, value_);
  track->SetViewportSize(viewport_size_);
  // The track reports here only after the range is in, so its own clamping above is silent.
  track->OnChange = [this](ToxObject* sender) {
    // The track's value comes back through SetValue, which clamps it again and realigns; the
    // in_realign_ guard stops the nested wiring.
    SetValue(static_cast<ToxCustomTrack*>(sender)->Value());
  };
}

void ToxScrollBar::WireButton(std::string_view name, ToxOrientation orientation, float direction) {
  ToxObject* found = FindResource(name);
  if (!found || !found->IsVisual()) return;
  auto* button = static_cast<ToxVisualObject*>(found);
  button->SetCanFocused(false);
  button->SetHitTest(true);
  button->SetVisible(orientation == orientation_);
  // Each click steps by direction × SmallChange. Example: the left arrow with SmallChange 1 moves
  // 40 to 39, still clamped by SetValue.
  button->OnClick = [this, direction](ToxObject*) { SetValue(value_ + direction * small_change_); };
}

void ToxScrollBar::ApplyStyle() {
  ToxControl::ApplyStyle();
  // The tracks are controls of their own: styled now, so that their thumbs exist when wired.
  if (ToxObject* look = ResourceLink(); look && look->IsVisual())
    static_cast<ToxVisualObject*>(look)->ApplyResource();
  // Realigning after the look is styled wires the freshly created parts.
  Realign();
}

void ToxScrollBar::Realign() {
  // Re-entry guard: wiring a track can make it report a change, and SetValue then calls Realign
  // again.
  if (in_realign_) return;
  in_realign_ = true;
  WireTrack("htrack", oxHorizontal);
  WireTrack("vtrack", oxVertical);
  WireButton("leftbutton", oxHorizontal, -1);
  WireButton("rightbutton", oxHorizontal, 1);
  WireButton("topbutton", oxVertical, -1);
  WireButton("bottombutton", oxVertical, 1);
  in_realign_ = false;
  // The base realignment runs after the flag is cleared, so its own calls back here are not
  // swallowed.
  ToxControl::Realign();
}

std::string ToxScrollBar::GetData() {
  return FloatToText(value_);
}

void ToxScrollBar::SetData(const std::string& value) {
  try {
    // A parsed number is clamped like any other value by SetValue.
    SetValue(TextToFloat(value));
  } catch (const ToxConvertError&) {
    // Data that is not a number leaves the value as it is.
  }
}

const ToxClassInfo& ToxSmallScrollBar::StaticClass() {
  static const auto info = ToxClassBuilder<ToxSmallScrollBar>().Creatable().Build();
  return *info;
}

ToxSmallScrollBar::ToxSmallScrollBar(ToxComponent* owner) : ToxScrollBar(owner) {
  // Only the height changes, from the 18 set by the base constructor to 8.
  SetHeight(8);
}

const ToxClassInfo& ToxHudScrollBar::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudScrollBar>().Creatable().Build();
  return *info;
}

ToxHudScrollBar::ToxHudScrollBar(ToxComponent* owner) : ToxScrollBar(owner) {}

void ToxScrollBar::MouseWheel(ToxShiftState shift, int32_t delta, bool& handled) {
  ToxControl::MouseWheel(shift, delta, handled);
  // The base class handles the wheel first; a zero delta or a disabled bar does nothing.
  if (handled || delta == 0 || !AbsoluteEnabled()) return;
  // Any scroll box among the visual ancestors takes the wheel, not only the direct parent.
  for (ToxVisualObject* p = VisualParent(); p; p = p->VisualParent())
    if (dynamic_cast<ToxScrollBox*>(p)) return;
  constexpr float kWheelNotch = 120;
  constexpr float kNotchSmallChanges = 3;
  // Worked example: delta 120 with SmallChange 1 gives 120 / 120 × 3 × 1 = 3, so Value drops by 3;
  // a notch of -120 raises it by 3.
  SetValue(value_ - static_cast<float>(delta) / kWheelNotch * kNotchSmallChanges * small_change_);
  handled = true;
}

}  // namespace oxbow
