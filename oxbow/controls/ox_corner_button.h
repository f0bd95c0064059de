// ToxCornerButton: a button whose own corner settings shape its look's "background"
// rectangle, so one look serves buttons rounded on any chosen corners.
#pragma once

#include "oxbow/controls/ox_custom_button.h"
#include "oxbow/drawing/ox_canvas_types.h"

namespace oxbow {

class ToxRectangle;

class ToxCornerButton : public ToxCustomButton {
  OX_CLASS(ToxCornerButton, ToxCustomButton)

  using ToxCustomButton::ToxCustomButton;

  // Published as "xRadius" and "yRadius"; 3 at first, all corners round.
  float XRadius() const { return x_radius_; }
  void SetXRadius(float value);
  float YRadius() const { return y_radius_; }
  void SetYRadius(float value);
  ToxCorners Corners() const { return corners_; }
  void SetCorners(ToxCorners value);
  ToxCornerType CornerType() const { return corner_type_; }
  void SetCornerType(ToxCornerType value);

  void ApplyStyle() override;
  void FreeStyle() override;

 private:
  void UpdateBackground();

  float x_radius_ = 3;
  float y_radius_ = 3;
  ToxCorners corners_ = AllCorners;
  ToxCornerType corner_type_ = oxCornerRound;
  ToxRectangle* background_ = nullptr;  // inside the look; dropped in FreeStyle
};

}  // namespace oxbow
