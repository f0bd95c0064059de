// ToxWindow: a frame drawn inside the scene, with a caption text, a close button and a size grip
// from its look. ToxHudWindow is the translucent one: its own fill and stroke go into the look,
// and the caption strip (which takes no presses, so a press there moves the window) can be
// hidden. Neither takes presses itself.
#pragma once

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/controls/ox_text_control.h"
#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_canvas_types.h"

namespace oxbow {

OX_ENUM(ToxButtonAlign, oxButtonAlignLeft, oxButtonAlignRight)

class ToxWindow : public ToxTextControl {
  OX_CLASS(ToxWindow, ToxTextControl)

  explicit ToxWindow(ToxComponent* owner);

  bool ShowCloseButton() const { return show_close_button_; }
  void SetShowCloseButton(bool value);
  bool ShowSizeGrip() const { return show_size_grip_; }
  void SetShowSizeGrip(bool value);
  // Set, it runs instead of closing the window when the close button is clicked.
  ToxNotifyEvent OnCloseClick;

  // The "close" and "sizegrip" parts are shown by the flags; the close button takes
  // OnCloseClick.
  void ApplyStyle() override;

 protected:
  // The look takes the properties again.
  void Restyle();

 private:
  bool show_close_button_ = true;
  bool show_size_grip_ = true;
};

class ToxHudWindow : public ToxWindow {
  OX_CLASS(ToxHudWindow, ToxWindow)

  explicit ToxHudWindow(ToxComponent* owner);

  // The "back" part's fill.
  ToxBrush& Fill() { return fill_; }
  // The "stroke" part's stroke and its settings.
  ToxBrush& Stroke() { return stroke_; }
  float StrokeThickness() const { return stroke_thickness_; }
  void SetStrokeThickness(float value);
  ToxStrokeCap StrokeCap() const { return stroke_cap_; }
  void SetStrokeCap(ToxStrokeCap value);
  ToxStrokeDash StrokeDash() const { return stroke_dash_; }
  void SetStrokeDash(ToxStrokeDash value);
  ToxStrokeJoin StrokeJoin() const { return stroke_join_; }
  void SetStrokeJoin(ToxStrokeJoin value);
  // Hides the look's "shadow" part.
  bool DisableShadowOnOSX() const { return disable_shadow_; }
  void SetDisableShadowOnOSX(bool value);
  // The side of the caption the close button sits on.
  ToxButtonAlign ButtonAlign() const { return button_align_; }
  void SetButtonAlign(ToxButtonAlign value);
  // Shows the caption strip with its text and close button.
  bool ShowCaption() const { return show_caption_; }
  void SetShowCaption(bool value);

  void ApplyStyle() override;

 private:
  ToxBrush fill_{oxBrushSolid, 0xEA2F2F2F};
  ToxBrush stroke_{oxBrushSolid, 0x5B000000};
  float stroke_thickness_ = 1;
  ToxStrokeCap stroke_cap_ = oxCapFlat;
  ToxStrokeDash stroke_dash_ = oxDashSolid;
  ToxStrokeJoin stroke_join_ = oxJoinMiter;
  bool disable_shadow_ = true;
  ToxButtonAlign button_align_ = oxButtonAlignLeft;
  bool show_caption_ = true;
};

}  // namespace oxbow
