/*
 * Turns a press and drag on the thumb into changes of its track's Value, and publishes IsPressed
 * as a trigger for the look. The press sets pressing_ and down_pos_; moves map the pointer into
 * the track and set its Value; release clears pressing_ and has the track report the dragged
 * value. Without a track_, presses still toggle IsPressed but change no value.
 */
#include "oxbow/controls/ox_thumb.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_track.h"

namespace oxbow {

const ToxClassInfo& ToxThumb::StaticClass() {
  static const auto info = ToxClassBuilder<ToxThumb>()
                               .Creatable()
                               .Boolean("IsPressed", &ToxThumb::Pressing, nullptr)
                               .NotStored()
                               .Build();
  return *info;
}

ToxThumb::ToxThumb(ToxComponent* owner) : ToxControl(owner) {
  SetAutoCapture(true);
}

void ToxThumb::SetPressing(bool value) {
  // The trigger fires only on a real change.
  if (value == pressing_) return;
  pressing_ = value;
  FireTrigger("IsPressed", true);
}

void ToxThumb::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  // The base handler runs user handlers, which may free the thumb; self is checked before any
  // member is touched.
  ToxWeakRef<ToxThumb> self(this);
  ToxControl::MouseDown(button, shift, x, y);
  if (!self || button != mbLeft || !AbsoluteEnabled()) return;
  if ((shift & ssDouble) && track_) {
    // A double click on the thumb is one on its track: the track's handlers hear it, in the
    // track's coordinates, and no drag starts.
    const ToxPoint p = track_->AbsoluteToLocal(LocalToAbsolute({x, y}));
    track_->OnMouseDown(track_, button, shift, p.X, p.Y);
    return;
  }
  // Where inside the thumb the press landed, which MouseMove subtracts when the track has a
  // viewport.
  down_pos_ = {x, y};
  SetPressing(true);
  if (track_) track_->SetFocus();
}

void ToxThumb::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  ToxWeakRef<ToxThumb> self(this);
  ToxControl::MouseMove(shift, x, y, dx, dy);
  if (!self || !pressing_ || !track_ || !track_->AbsoluteEnabled() || !track_->VisualParent())
    return;
  ToxCustomTrack& track = *track_;
  const bool vertical = track.Orientation() == oxVertical;
  const ToxPoint p = track.AbsoluteToLocal(LocalToAbsolute({x, y}));
  const float q = vertical ? p.Y : p.X;
  const float length = vertical ? track.Height() : track.Width();
  // A track of zero length would divide by zero below.
  if (length <= 0) return;
  const float range = track.Max() - track.Min();
  // With a viewport the thumb's leading edge follows the pointer; without, its centre does.
  const float from = track.ViewportSize() != 0 ? q - (vertical ? down_pos_.Y : down_pos_.X) : q;
  // Track 200 wide, Min 0, Max 100: without a viewport, pointer at 50 gives 25; with one, pressing
  // 10 into the thumb and moving to 60 also gives 25.
  track.SetValue(track.Min() + from / length * range);
}

void ToxThumb::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxThumb> self(this);
  // pressing_ is read before SetPressing clears it, so only a press that began on this thumb
  // reports.
  const bool was_pressing = pressing_;
  SetPressing(false);
  ToxControl::MouseUp(button, shift, x, y);
  if (!self || !was_pressing || !track_) return;
  // The dragged value is reported only when the track is not Tracking.
  if (!track_->Tracking()) track_->ReportDraggedValue();
}

}  // namespace oxbow
