/*
 * Builds six compound controls that each put the shared caption on the left and one inner control
 * filling the rest. AddValueControl makes that control client-aligned and forwards its OnChange to
 * the compound's OnChange whenever the compound is not loading. Five of the six publish the inner
 * control's value as their own Value property, marked NotStored; ToxCompoundImage has none. Each
 * class info publishes the caption and the value control as sub-components through Reached, so a
 * load reads them along with the compound until its Loaded.
 */
#include "oxbow/controls/ox_compound_boxes.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_color_text.h"
#include "oxbow/controls/ox_compound_parts.h"

namespace oxbow {

namespace {

// The value control fills what the caption leaves; its changes become the compound's.
template <class T>
T* AddValueControl(ToxControl& compound, ToxNotifyEvent& on_change) {
  // Created after the caption, so client alignment gives it the width the left-aligned caption
  // leaves.
  T* control = AddInnerPart<T>(compound, vaClient);
  // Captures the compound and on_change by reference. Every caller passes the compound's own
  // OnChange member, so both live as long as the compound that owns this control.
  control->OnChange = [&compound, &on_change](ToxObject*) {
    // Changes made while the compound is being read from a stream are not reported as user
    // changes.
    if (!compound.IsLoading()) on_change(&compound);
  };
  return control;
}

}  // namespace

// ToxCompoundTextBox

const ToxClassInfo& ToxCompoundTextBox::StaticClass() {
  using C = ToxCompoundTextBox;
  // Value reads and writes the text box's text directly; the default is an empty string.
  static const auto info = ToxClassBuilder<C>()
                               .Creatable()
                               .Object("TextLabel", [](C& c) { return c.Reached(c.text_label_); })
                               .Object("TextBox", [](C& c) { return c.Reached(c.text_box_); })
                               .Wide("Value", &C::Value, &C::SetValue)
                               .Default(WideString())
                               .NotStored()
                               .Event("OnChange", &C::OnChange)
                               .Build();
  return *info;
}

ToxCompoundTextBox::ToxCompoundTextBox(ToxComponent* owner) : ToxCompoundControl(owner) {
  // Single-line boxes default to a height of 21; the memo and the image use 60.
  SetBounds(0, 0, 200, 21);
  text_label_ = AddCaptionLabel(*this);
  text_box_ = AddValueControl<ToxTextBox>(*this, OnChange);
  Realign();
}

// ToxCompoundMemo

const ToxClassInfo& ToxCompoundMemo::StaticClass() {
  using C = ToxCompoundMemo;
  static const auto info = ToxClassBuilder<C>()
                               .Creatable()
                               .Object("TextLabel", [](C& c) { return c.Reached(c.text_label_); })
                               .Object("Memo", [](C& c) { return c.Reached(c.memo_); })
                               .Wide("Value", &C::Value, &C::SetValue)
                               .Default(WideString())
                               .NotStored()
                               .Event("OnChange", &C::OnChange)
                               .Build();
  return *info;
}

ToxCompoundMemo::ToxCompoundMemo(ToxComponent* owner) : ToxCompoundControl(owner) {
  SetBounds(0, 0, 200, 60);
  text_label_ = AddCaptionLabel(*this);
  memo_ = AddValueControl<ToxTextBox>(*this, OnChange);
  // The memo is an ordinary ToxTextBox whose look is named "memostyle". ToxControl::SetResource
  // looks that look up at once unless the box is loading; otherwise the lookup waits for the next
  // ApplyResource.
  memo_->SetResource("memostyle");
  Realign();
}

// ToxCompoundNumberBox

const ToxClassInfo& ToxCompoundNumberBox::StaticClass() {
  using C = ToxCompoundNumberBox;
  // Value passes the float straight through to the number box; the default is 0.
  static const auto info = ToxClassBuilder<C>()
                               .Creatable()
                               .Object("TextLabel", [](C& c) { return c.Reached(c.text_label_); })
                               .Object("NumberBox", [](C& c) { return c.Reached(c.number_box_); })
                               .Float("Value", &C::Value, &C::SetValue)
                               .Default(0.0)
                               .NotStored()
                               .Event("OnChange", &C::OnChange)
                               .Build();
  return *info;
}

ToxCompoundNumberBox::ToxCompoundNumberBox(ToxComponent* owner) : ToxCompoundControl(owner) {
  SetBounds(0, 0, 200, 21);
  text_label_ = AddCaptionLabel(*this);
  number_box_ = AddValueControl<ToxNumberBox>(*this, OnChange);
  Realign();
}

// ToxCompoundPopupBox

const ToxClassInfo& ToxCompoundPopupBox::StaticClass() {
  using C = ToxCompoundPopupBox;
  // The default of -1 matches the index the popup box reports when no item is chosen.
  static const auto info = ToxClassBuilder<C>()
                               .Creatable()
                               .Object("TextLabel", [](C& c) { return c.Reached(c.text_label_); })
                               .Object("PopupBox", [](C& c) { return c.Reached(c.popup_box_); })
                               .Integer("Value", &C::Value, &C::SetValue)
                               .Default(-1)
                               .NotStored()
                               .Event("OnChange", &C::OnChange)
                               .Build();
  return *info;
}

ToxCompoundPopupBox::ToxCompoundPopupBox(ToxComponent* owner) : ToxCompoundControl(owner) {
  SetBounds(0, 0, 200, 21);
  text_label_ = AddCaptionLabel(*this);
  popup_box_ = AddValueControl<ToxPopupBox>(*this, OnChange);
  Realign();
}

// ToxCompoundColorButton

const ToxClassInfo& ToxCompoundColorButton::StaticClass() {
  using C = ToxCompoundColorButton;
  // The default is colour text in the "#AARRGGBB" form that Value produces.
  static const auto info =
      ToxClassBuilder<C>()
          .Creatable()
          .Object("TextLabel", [](C& c) { return c.Reached(c.text_label_); })
          .Object("ColorButton", [](C& c) { return c.Reached(c.color_button_); })
          .String("Value", &C::Value, &C::SetValue)
          .Default(std::string("#FF000000"))
          .NotStored()
          .Event("OnChange", &C::OnChange)
          .Build();
  return *info;
}

ToxCompoundColorButton::ToxCompoundColorButton(ToxComponent* owner) : ToxCompoundControl(owner) {
  SetBounds(0, 0, 200, 21);
  text_label_ = AddCaptionLabel(*this);
  color_button_ = AddValueControl<ToxColorButton>(*this, OnChange);
  Realign();
}

std::string ToxCompoundColorButton::Value() const {
  // The button's colour is turned into text by ColorToString, so every read comes back in one
  // format.
  return ColorToString(color_button_->Color());
}

void ToxCompoundColorButton::SetValue(const std::string& value) {
  // ReadColorText returns no value for text it cannot read.
  const std::optional<ToxColor> color = ReadColorText(value);
  // Throws before SetColor, so the button keeps its old colour when the text is unreadable.
  if (!color) throw ToxPropertyError("Not a colour: " + value);
  color_button_->SetColor(*color);
}

// ToxCompoundImage

const ToxClassInfo& ToxCompoundImage::StaticClass() {
  using C = ToxCompoundImage;
  // Has no Value property: the image is reached only through the Image sub-component, and OnChange
  // fires when that control reports a change.
  static const auto info = ToxClassBuilder<C>()
                               .Creatable()
                               .Object("TextLabel", [](C& c) { return c.Reached(c.text_label_); })
                               .Object("Image", [](C& c) { return c.Reached(c.image_); })
                               .Event("OnChange", &C::OnChange)
                               .Build();
  return *info;
}

ToxCompoundImage::ToxCompoundImage(ToxComponent* owner) : ToxCompoundControl(owner) {
  // Taller by default, like the memo, so the image has room beside the caption.
  SetBounds(0, 0, 200, 60);
  text_label_ = AddCaptionLabel(*this);
  image_ = AddValueControl<ToxImageControl>(*this, OnChange);
  Realign();
}

}  // namespace oxbow
