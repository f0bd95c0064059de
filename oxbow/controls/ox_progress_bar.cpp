/*
 * Keeps a value between Min and Max, and sizes the look's indicator part to the matching share of
 * its track. Every setter that changes something calls Realign. Realign first places the look,
 * then measures the indicator. Orientation chooses the horizontal or vertical parts, and the parts
 * for the other orientation are hidden.
 */
#include "oxbow/controls/ox_progress_bar.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/drawing/ox_text_forms.h"

namespace oxbow {

const ToxClassInfo& ToxProgressBar::StaticClass() {
  using P = ToxProgressBar;
  static const auto info = ToxClassBuilder<P>()
                               .Creatable()
                               .Float("Min", &P::Min, &P::SetMin)
                               .Default(0.0)
                               .Float("Max", &P::Max, &P::SetMax)
                               .Default(100.0)
                               .Float("Value", &P::Value, &P::SetValue)
                               .Default(0.0)
                               .Enum("Orientation", &P::Orientation, &P::SetOrientation)
                               .Default(oxHorizontal)
                               .Build();
  return *info;
}

ToxProgressBar::ToxProgressBar(ToxComponent* owner) : ToxControl(owner) {
  SetBounds(0, 0, 100, 20);
}

void ToxProgressBar::SetMin(float value) {
  if (value == min_) return;
  min_ = value;
  Realign();
}

void ToxProgressBar::SetMax(float value) {
  if (value == max_) return;
  max_ = value;
  Realign();
}

void ToxProgressBar::SetValue(float value) {
  if (value == value_) return;
  value_ = value;
  // Only the value is bound data, so only this setter notifies bindings.
  NotifyBindings();
  Realign();
}

void ToxProgressBar::SetOrientation(ToxOrientation value) {
  if (value == orientation_) return;
  orientation_ = value;
  Realign();
}

ToxVisualObject* ToxProgressBar::VisualPart(std::string_view name) const {
  ToxObject* found = FindResource(name);
  return found && found->IsVisual() ? static_cast<ToxVisualObject*>(found) : nullptr;
}

void ToxProgressBar::ApplyStyle() {
  ToxControl::ApplyStyle();
  const char* name = orientation_ == oxVertical ? "vindicator" : "hindicator";
  if (ToxVisualObject* indicator = VisualPart(name))
    indicator->StartTriggerAnimation(indicator, "IsVisible");
  Realign();
}

void ToxProgressBar::SizeIndicator() {
  const bool vertical = orientation_ == oxVertical;
  if (ToxVisualObject* other = VisualPart(vertical ? "htrack" : "vtrack")) other->SetVisible(false);
  ToxVisualObject* track = VisualPart(vertical ? "vtrack" : "htrack");
  // A look with one shared "track" serves both orientations.
  if (!track) track = VisualPart("track");
  ToxVisualObject* indicator = VisualPart(vertical ? "vindicator" : "hindicator");
  // A missing part, or a range where Max is not above Min, leaves the indicator as it is. This
  // also keeps the division below from dividing by zero.
  if (!track || !indicator || max_ <= min_) return;
  if (ToxVisualObject* other = VisualPart(vertical ? "hindicator" : "vindicator"))
    other->SetVisible(false);
  const ToxRect padding = track->Padding().Rect();
  const ToxRect margins = indicator->Margins().Rect();
  const float room =
      vertical ? track->Height() - padding.Top - padding.Bottom - margins.Top - margins.Bottom
               : track->Width() - padding.Left - padding.Right - margins.Left - margins.Right;
  // For example, a 100-wide track with no padding or margins, a range of 0 to 100 and a value of
  // 25 give a length of 25.
  const float length = room * (value_ - min_) / (max_ - min_);
  if (vertical)
    indicator->SetHeight(length);
  else
    indicator->SetWidth(length);
  // An indicator 2 units long or shorter is hidden.
  indicator->SetVisible(length > 2);
}

void ToxProgressBar::Realign() {
  // A nested call while realigning returns at once, so sizing the indicator cannot start another
  // pass.
  if (in_realign_) return;
  in_realign_ = true;
  // The look is placed first, so the indicator is measured against the track's new size.
  ToxControl::Realign();
  SizeIndicator();
  in_realign_ = false;
}

std::string ToxProgressBar::GetData() {
  return FloatToText(value_);
}

void ToxProgressBar::SetData(const std::string& value) {
  try {
    SetValue(TextToFloat(value));
  } catch (const ToxConvertError&) {
    // Data that is not a number leaves the value as it is.
  }
}

}  // namespace oxbow
