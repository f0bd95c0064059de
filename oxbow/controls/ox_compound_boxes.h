// Compound boxes: a caption in front of one value control whose value they expose as their own.
// ToxCompoundMemo has no multi-line editor to wrap yet: its Memo is a text box in the memo look.
#pragma once

#include "oxbow/controls/ox_color_button.h"
#include "oxbow/controls/ox_compound_parts.h"
#include "oxbow/controls/ox_image_control.h"
#include "oxbow/controls/ox_label.h"
#include "oxbow/controls/ox_number_box.h"
#include "oxbow/controls/ox_popup_box.h"
#include "oxbow/controls/ox_text_box.h"

namespace oxbow {

class ToxCompoundTextBox : public ToxCompoundControl {
  OX_CLASS(ToxCompoundTextBox, ToxControl)

  explicit ToxCompoundTextBox(ToxComponent* owner);

  // Fired when the inner text box reports a change.
  ToxNotifyEvent OnChange;

  ToxLabel* TextLabel() const { return text_label_; }
  ToxTextBox* TextBox() const { return text_box_; }

  const WideString& Value() const { return text_box_->Text(); }
  void SetValue(const WideString& value) { text_box_->SetText(value); }

 private:
  ToxLabel* text_label_;
  ToxTextBox* text_box_;
};

class ToxCompoundMemo : public ToxCompoundControl {
  OX_CLASS(ToxCompoundMemo, ToxControl)

  explicit ToxCompoundMemo(ToxComponent* owner);

  ToxNotifyEvent OnChange;

  ToxLabel* TextLabel() const { return text_label_; }
  ToxTextBox* Memo() const { return memo_; }

  const WideString& Value() const { return memo_->Text(); }
  void SetValue(const WideString& value) { memo_->SetText(value); }

 private:
  ToxLabel* text_label_;
  ToxTextBox* memo_;
};

class ToxCompoundNumberBox : public ToxCompoundControl {
  OX_CLASS(ToxCompoundNumberBox, ToxControl)

  explicit ToxCompoundNumberBox(ToxComponent* owner);

  ToxNotifyEvent OnChange;

  ToxLabel* TextLabel() const { return text_label_; }
  ToxNumberBox* NumberBox() const { return number_box_; }

  float Value() const { return number_box_->Value(); }
  void SetValue(float value) { number_box_->SetValue(value); }

 private:
  ToxLabel* text_label_;
  ToxNumberBox* number_box_;
};

class ToxCompoundPopupBox : public ToxCompoundControl {
  OX_CLASS(ToxCompoundPopupBox, ToxControl)

  explicit ToxCompoundPopupBox(ToxComponent* owner);

  ToxNotifyEvent OnChange;

  ToxLabel* TextLabel() const { return text_label_; }
  ToxPopupBox* PopupBox() const { return popup_box_; }

  // The chosen item's index; -1 when nothing is chosen.
  int Value() const { return popup_box_->ItemIndex(); }
  void SetValue(int value) { popup_box_->SetItemIndex(value); }

 private:
  ToxLabel* text_label_;
  ToxPopupBox* popup_box_;
};

class ToxCompoundColorButton : public ToxCompoundControl {
  OX_CLASS(ToxCompoundColorButton, ToxControl)

  explicit ToxCompoundColorButton(ToxComponent* owner);

  ToxNotifyEvent OnChange;

  ToxLabel* TextLabel() const { return text_label_; }
  ToxColorButton* ColorButton() const { return color_button_; }

  // The colour as "#AARRGGBB".
  std::string Value() const;
  // Takes any colour text; unreadable text raises ToxPropertyError and changes nothing.
  void SetValue(const std::string& value);

 private:
  ToxLabel* text_label_;
  ToxColorButton* color_button_;
};

class ToxCompoundImage : public ToxCompoundControl {
  OX_CLASS(ToxCompoundImage, ToxControl)

  explicit ToxCompoundImage(ToxComponent* owner);

  // Fired when the inner image control reports a change.
  ToxNotifyEvent OnChange;

  ToxLabel* TextLabel() const { return text_label_; }
  ToxImageControl* Image() const { return image_; }

 private:
  ToxLabel* text_label_;
  ToxImageControl* image_;
};

}  // namespace oxbow
