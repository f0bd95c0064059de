// ToxNumberBox: a text box holding a number. Typing, the Up and Down keys and dragging the
// pointer over the box change the value: each move event while the button is held is one step,
// horizontal steps by HorzIncrement, vertical ones by VertIncrement. The value stays within
// Min and Max; the release and Return commit it (OnChange).
#pragma once

#include "oxbow/controls/ox_numeric_text_box.h"

namespace oxbow {

class ToxNumberBox : public ToxNumericTextBox {
  OX_CLASS(ToxNumberBox, ToxTextBox)

  explicit ToxNumberBox(ToxComponent* owner);

  float HorzIncrement() const { return horz_increment_; }
  void SetHorzIncrement(float value) { horz_increment_ = value; }
  float VertIncrement() const { return vert_increment_; }
  void SetVertIncrement(float value) { vert_increment_ = value; }
  bool Pressing() const { return pressing_; }

  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  // The drag indicator over the look.
  void PaintChildren() override;

 protected:
  float KeyStep() const override { return horz_increment_; }

 private:
  float horz_increment_ = 1;
  float vert_increment_ = 5;
  bool pressing_ = false;
  ToxPoint down_pos_;
  bool is_vert_ = false;
};

class ToxHudNumberBox : public ToxNumberBox {
  OX_CLASS(ToxHudNumberBox, ToxNumberBox)
  using ToxNumberBox::ToxNumberBox;
};

}  // namespace oxbow
