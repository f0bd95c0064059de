// ToxThumb: the draggable part of a track. The track finds it in its look by the name "thumb",
// places it and sets Track; dragging it sets the track's value, and a double click on it reaches
// the track's OnMouseDown. Fires "IsPressed" so the look can show the press.
#pragma once

#include "oxbow/controls/ox_control.h"

namespace oxbow {

class ToxCustomTrack;

class ToxThumb : public ToxControl {
  OX_CLASS(ToxThumb, ToxControl)

  explicit ToxThumb(ToxComponent* owner);

  // The track that placed this thumb; not owned (the track owns the look holding the thumb).
  ToxCustomTrack* Track() const { return track_; }
  void SetTrack(ToxCustomTrack* track) { track_ = track; }
  // Thumb-local point of the press.
  ToxPoint DownPos() const { return down_pos_; }
  bool Pressing() const { return pressing_; }

  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;

 private:
  void SetPressing(bool value);

  ToxCustomTrack* track_ = nullptr;
  ToxPoint down_pos_;
  bool pressing_ = false;
};

}  // namespace oxbow
