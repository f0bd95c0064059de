// ToxAniIndicator: the activity indicator. A ring of spokes or dots in which a dark mark runs
// round with a fading tail while Enabled. It paints itself (no look parts); its clock is a
// hidden child whose rotation a looping animation turns once every ten seconds.
#pragma once

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/controls/ox_control.h"

namespace oxbow {

class ToxFloatAnimation;

OX_ENUM(ToxAniIndicatorStyle, oxAniIndicatorLine, oxAniIndicatorCircle)

class ToxAniIndicator : public ToxControl {
  OX_CLASS(ToxAniIndicator, ToxControl)

  explicit ToxAniIndicator(ToxComponent* owner);

  // Runs the indicator. Its own flag, not the input state of ToxVisualObject, which it hides.
  bool Enabled() const { return running_; }
  void SetEnabled(bool value);
  ToxAniIndicatorStyle Style() const { return style_; }
  void SetStyle(ToxAniIndicatorStyle value);
  // The hidden child whose RotateAngle is the clock.
  ToxVisualObject& Clock() const { return *clock_; }

  void BeforePaint() override;
  void Paint() override;
  void Loaded() override;

 private:
  void StartClock();

  bool running_ = false;
  ToxAniIndicatorStyle style_ = oxAniIndicatorLine;
  ToxVisualObject* clock_ = nullptr;      // a child, freed with the children
  ToxFloatAnimation* turning_ = nullptr;  // the clock's child
};

}  // namespace oxbow
