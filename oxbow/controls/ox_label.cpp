/*
 * Registers the label's settings and keeps the "text" part and the label's size in step with them.
 * Wrapping is pushed to the part, and with AutoSize on, any change of text, wrapping or style ends
 * in FitToText. FitToText frees the part from its alignment for a moment so that it measures
 * itself. It then restores the part's settings and gives the label the measured size plus the
 * part's padding.
 */
#include "oxbow/controls/ox_label.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_flag_scope.h"
#include "oxbow/objects/ox_text.h"

namespace oxbow {

const ToxClassInfo& ToxLabel::StaticClass() {
  using T = ToxLabel;
  // Each Default matches the state the constructor and the member initialisers leave, so a value
  // equal to it need not be stored.
  static const auto info = ToxClassBuilder<T>()
                               .Creatable()
                               .Boolean("HitTest", &T::HitTest, &T::SetHitTest)
                               .Default(false)
                               .Boolean("WordWrap", &T::WordWrap, &T::SetWordWrap)
                               .Default(true)
                               .Boolean("AutoSize", &T::AutoSize, &T::SetAutoSize)
                               .Default(false)
                               .Component("BindingSource", &T::BindingSource, &T::SetBindingSource)
                               .Build();
  return *info;
}

ToxLabel::ToxLabel(ToxComponent* owner) : ToxTextControl(owner) {
  SetBounds(0, 0, 120, 15);
  SetHitTest(false);
}

void ToxLabel::SetWordWrap(bool value) {
  if (value == word_wrap_) return;
  word_wrap_ = value;
  if (ToxText* part = TextPart()) part->SetWordWrap(value);
  if (auto_size_) FitToText();
}

void ToxLabel::SetAutoSize(bool value) {
  if (value == auto_size_) return;
  auto_size_ = value;
  // Only with a linked look is there a part to fit: ApplyStyle then reapplies wrapping and, with
  // AutoSize now on, fits the label.
  if (ResourceLink()) ApplyStyle();
}

void ToxLabel::SetText(const WideString& value) {
  ToxTextControl::SetText(value);
  if (auto_size_) FitToText();
}

void ToxLabel::ApplyStyle() {
  ToxTextControl::ApplyStyle();
  if (ToxText* part = TextPart()) part->SetWordWrap(word_wrap_);
  if (auto_size_) FitToText();
}

void ToxLabel::FitToText() {
  ToxText* part = TextPart();
  // The guard keeps in_fit_ set for the whole call, so a FitToText reached again through the
  // setters below returns at once. While the label is being read, nothing is fitted.
  if (!part || in_fit_ || IsLoading()) return;
  ToxFlagScope guard(in_fit_);
  // Free of its alignment the part sizes itself to the text: the width unless it wraps, the
  // height while it is not centred vertically.
  const ToxAlign align = part->Align();
  const ToxTextAlign vert_align = part->VertTextAlign();
  const bool part_auto_size = part->AutoSize();
  part->SetAlign(vaNone);
  part->SetVertTextAlign(oxTextAlignNear);
  // Switching AutoSize off and then on makes the part measure itself again, even if it was already
  // on.
  part->SetAutoSize(false);
  part->SetAutoSize(true);
  const ToxRect pad = part->Padding().Rect();
  const float width = part->Width() + pad.Left + pad.Right;
  const float height = part->Height() + pad.Top + pad.Bottom;
  part->SetAutoSize(part_auto_size);
  part->SetVertTextAlign(vert_align);
  // When the text part is the linked look itself, the label keeps its size and only the part's
  // settings are restored.
  if (part != ResourceLink()) {
    SetWidth(width);
    SetHeight(height);
  }
  // The alignment comes back last, after the label has its new size, so the part takes its aligned
  // place inside that size.
  part->SetAlign(align);
}

const ToxClassInfo& ToxValueLabel::StaticClass() {
  using T = ToxValueLabel;
  static const auto info = ToxClassBuilder<T>()
                               .Creatable()
                               .Boolean("WordWrap", &T::WordWrap, &T::SetWordWrap)
                               .Default(false)
                               .Boolean("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate)
                               .Default(false)
                               .Build();
  return *info;
}

ToxValueLabel::ToxValueLabel(ToxComponent* owner) : ToxLabel(owner) {
  // A value label shows one line, which matches its registered default of false.
  SetWordWrap(false);
  SetAutoTranslate(false);
}

const ToxClassInfo& ToxHudLabel::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudLabel>().Creatable().Build();
  return *info;
}

}  // namespace oxbow
