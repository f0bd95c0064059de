// Controls for the look tests: a text control whose default look name is "Sampleboxstyle",
// and a derived one whose own default look may be missing.
#pragma once

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/controls/ox_text_control.h"

namespace oxbow::testing {

class ToxSampleBox : public ToxTextControl {
  OX_CLASS(ToxSampleBox, ToxTextControl)

  explicit ToxSampleBox(ToxComponent* owner) : ToxTextControl(owner) {
    SetBounds(0, 0, 80, 24);
    SetCanFocused(true);
  }
  int free_style_calls = 0;
  void FreeStyle() override {
    ++free_style_calls;
    ToxTextControl::FreeStyle();
  }
};

class ToxHudSampleBox : public ToxSampleBox {
  OX_CLASS(ToxHudSampleBox, ToxSampleBox)

  using ToxSampleBox::ToxSampleBox;
};

inline const ToxClassInfo& ToxSampleBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxSampleBox>().Creatable().Build();
  return *info;
}

inline const ToxClassInfo& ToxHudSampleBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudSampleBox>().Creatable().Build();
  return *info;
}

}  // namespace oxbow::testing
