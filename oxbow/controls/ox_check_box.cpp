/*
 * Registers the check box classes. For ToxPathCheckBox, it copies Path into the look's "checkmark"
 * path whenever Path changes or a look is applied.
 */
#include "oxbow/controls/ox_check_box.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/objects/ox_path_shape.h"

namespace oxbow {

const ToxClassInfo& ToxCheckBox::StaticClass() {
  static const auto info = [] {
    ToxClassBuilder<ToxCheckBox> builder;
    builder.Creatable();
    return PublishToggle(builder).Build();
  }();
  return *info;
}

const ToxClassInfo& ToxPathCheckBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxPathCheckBox>()
                               .Creatable()
                               .Object("Path", [](ToxPathCheckBox& b) { return &b.Path(); })
                               .Build();
  return *info;
}

ToxPathCheckBox::ToxPathCheckBox(ToxComponent* owner) : ToxCheckBox(owner) {
  // Each edit of Path is pushed to the mark, so a change made after the look is applied still
  // shows.
  path_.OnChange = [this](ToxPathData*) { UpdateMark(); };
}

void ToxPathCheckBox::ApplyStyle() {
  ToxCheckBox::ApplyStyle();
  // The pointer stays null when the look has no "checkmark" part or that part is not a ToxPath.
  // Path is then ignored.
  mark_ = dynamic_cast<ToxPath*>(FindResource("checkmark"));
  UpdateMark();
}

void ToxPathCheckBox::FreeStyle() {
  // Cleared before the base frees the look, so UpdateMark never writes into a freed part.
  mark_ = nullptr;
  ToxCheckBox::FreeStyle();
}

void ToxPathCheckBox::UpdateMark() {
  // Copies only when Path holds data or names a resource; otherwise the look's own mark stays.
  if (mark_ && !(path_.IsEmpty() && path_.ResourceName().empty())) mark_->Data().Assign(path_);
}

}  // namespace oxbow
