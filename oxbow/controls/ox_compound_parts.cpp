/*
 * Finishes the reading of inner parts that Reached put into loading, and builds the caption label
 * and part holders shared by the compound controls.
 */
#include "oxbow/controls/ox_compound_parts.h"

namespace oxbow {

namespace {

constexpr float kCaptionWidth = 70;
constexpr float kCaptionGap = 5;

}  // namespace

void ToxCompoundControl::Loaded() {
  ToxControl::Loaded();
  std::vector<ToxComponent*> parts;
  // Swapping first empties read_along_, so the loop never walks a vector that Reached could grow
  // during a part's Loaded.
  parts.swap(read_along_);
  for (ToxComponent* part : parts) {
    part->EndReading();
    part->Loaded();
  }
}

ToxLabel* AddCaptionLabel(ToxVisualObject& parent) {
  auto* label = AddInnerPart<ToxLabel>(parent, vaLeft);
  label->SetWidth(kCaptionWidth);
  label->Padding().SetRight(kCaptionGap);
  label->SetText(u"Caption");
  label->SetTextAlign(oxTextAlignFar);
  label->SetWordWrap(false);
  return label;
}

ToxLayout* AddPartHolder(ToxVisualObject& parent, ToxAlign align, float width) {
  auto* holder = AddInnerPart<ToxLayout>(parent, align);
  holder->SetWidth(width);
  return holder;
}

}  // namespace oxbow
