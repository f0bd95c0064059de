// ToxLabel: a text control that shows a text and nothing else; presses go through it. It can
// wrap its text and fit its size to the text, and it shows the data of a bound control.
// ToxValueLabel is the one-line, untranslated variant for numbers; ToxHudLabel picks the hud
// look.
#pragma once

#include "oxbow/controls/ox_text_control.h"

namespace oxbow {

class ToxLabel : public ToxTextControl {
  OX_CLASS(ToxLabel, ToxTextControl)

  explicit ToxLabel(ToxComponent* owner);

  bool WordWrap() const { return word_wrap_; }
  // The "text" part wraps (or not) at once.
  void SetWordWrap(bool value);
  bool AutoSize() const { return auto_size_; }
  // Switching it on fits the label to its text at once.
  void SetAutoSize(bool value);

  // With AutoSize the label fits itself to the new text.
  void SetText(const WideString& value) override;
  void ApplyStyle() override;

 private:
  // The label takes the size the "text" part needs for the text, plus the part's padding.
  void FitToText();

  bool word_wrap_ = true;
  bool auto_size_ = false;
  bool in_fit_ = false;
};

class ToxValueLabel : public ToxLabel {
  OX_CLASS(ToxValueLabel, ToxLabel)

  explicit ToxValueLabel(ToxComponent* owner);
};

class ToxHudLabel : public ToxLabel {
  OX_CLASS(ToxHudLabel, ToxLabel)

  using ToxLabel::ToxLabel;
};

}  // namespace oxbow
