/*
 * Registers the published properties of ToxTextControl and keeps its text, alignments, font and
 * colour in step with the look's text part. Each setter stores its value and then forwards it to
 * the part, or repaints when there is no part. ApplyStyle finds the part and lets the look's
 * "foreground" brush decide the colour. It then re-sends all the stored state and, outside design
 * mode, swaps in the translated text. FreeStyle clears the part pointer before the base class
 * frees the look, so later setters only store and repaint.
 */
#include "oxbow/controls/ox_text_control.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/objects/ox_text.h"
#include "oxbow/scene/ox_resource_objects.h"
#include "oxbow/scene/ox_translation.h"

namespace oxbow {

const ToxClassInfo& ToxTextControl::StaticClass() {
  using T = ToxTextControl;
  // Defaults here are the values not written out when stored; Font and FontFill are reached as
  // objects through their getters.
  static const auto info = ToxClassBuilder<T>()
                               .Object("Font", [](T& t) { return &t.Font(); })
                               .Enum("TextAlign", &T::TextAlign, &T::SetTextAlign)
                               .Default(oxTextAlignCenter)
                               .Object("FontFill", [](T& t) { return &t.FontFill(); })
                               .Wide("Text", &T::Text, &T::SetText)
                               .Default(WideString())
                               .Boolean("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate)
                               .Default(true)
                               .Build();
  return *info;
}

ToxTextControl::ToxTextControl(ToxComponent* owner) : ToxControl(owner) {
  // Edits made inside the font or brush objects reach the text part through these handlers; the
  // font goes through the virtual FontChanged, so subclasses hear it too.
  font_.OnChange = [this](ToxPersistent*) { FontChanged(); };
  font_fill_.OnChange = [this](ToxPersistent*) { FontFillChanged(); };
}

void ToxTextControl::SetText(const WideString& value) {
  text_ = value;
  Repaint();
  if (text_part_) text_part_->SetText(text_);
}

void ToxTextControl::SetTextAlign(ToxTextAlign value) {
  text_align_ = value;
  if (text_part_)
    text_part_->SetHorzTextAlign(value);
  else
    Repaint();
}

void ToxTextControl::SetVertTextAlign(ToxTextAlign value) {
  vert_text_align_ = value;
  if (text_part_)
    text_part_->SetVertTextAlign(value);
  else
    Repaint();
}

void ToxTextControl::FontChanged() {
  if (text_part_) text_part_->SetFont(font_);
}

void ToxTextControl::FontFillChanged() {
  if (text_part_) text_part_->Fill().Assign(font_fill_);
}

void ToxTextControl::ApplyStyle() {
  ToxControl::ApplyStyle();
  // A "text" resource wins; failing that, the look itself serves when it is a text, and
  // dynamic_cast yields null for anything else.
  text_part_ = dynamic_cast<ToxText*>(FindResource("text"));
  if (!text_part_) text_part_ = dynamic_cast<ToxText*>(ResourceLink());
  // The style decides the text colour.
  if (auto* foreground = dynamic_cast<ToxBrushObject*>(FindResource("foreground")))
    font_fill_.Assign(*foreground->Brush());
  // The new part starts without the control's state, so every stored value is sent again.
  SetText(text_);
  SetTextAlign(text_align_);
  SetVertTextAlign(vert_text_align_);
  FontChanged();
  // While designing, the stored text stays untranslated; otherwise SetText runs only when the
  // translation differs, sparing a repaint.
  if (auto_translate_ && !(Scene() && Scene()->IsDesigning())) {
    const WideString translated = Translate(text_);
    if (translated != text_) SetText(translated);
  }
}

void ToxTextControl::FreeStyle() {
  text_part_ = nullptr;
  ToxControl::FreeStyle();
}

}  // namespace oxbow
