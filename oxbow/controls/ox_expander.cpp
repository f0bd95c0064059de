/*
 * Builds a container that folds away its content. The constructor makes an unstored, locked
 * ToxContent child whose top padding is the header height, and AddObject sends every later child
 * into that content, except the look while it is being installed. Folding hides the content and
 * shrinks the expander to the header; unfolding gives back the content's height plus the header.
 * ApplyStyle wires the look's "checkbox" and "button" parts back to the expander, and FreeStyle
 * drops them before the look is freed. The content's height is streamed as ContentSize.
 */
#include "oxbow/controls/ox_expander.h"

#include "oxbow/classes/ox_binary_stream.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_check_box.h"

namespace oxbow {

namespace {

// The starting header height. It lives as the content's top padding, and HeaderHeight reads it
// back from there.
constexpr float kHeaderHeight = 25;

}  // namespace

// ToxExpanderButton

const ToxClassInfo& ToxExpanderButton::StaticClass() {
  using B = ToxExpanderButton;
  static const auto info = ToxClassBuilder<B>()
                               .Creatable()
                               .Boolean("IsExpanded", &B::IsExpanded, &B::SetIsExpanded)
                               .Default(true)
                               .Build();
  return *info;
}

ToxExpanderButton::ToxExpanderButton(ToxComponent* owner) : ToxControl(owner) {
  // ToxExpander also clears CanFocused on the button part it finds, in its own ApplyStyle.
  SetCanFocused(false);
}

void ToxExpanderButton::SetIsExpanded(bool value) {
  if (value == is_expanded_) return;
  is_expanded_ = value;
  FireTrigger("IsExpanded", false);
}

void ToxExpanderButton::ApplyStyle() {
  ToxControl::ApplyStyle();
  // A fresh look starts in its own state; firing the trigger makes it show the current IsExpanded.
  FireTrigger("IsExpanded", false);
}

// ToxExpander

const ToxClassInfo& ToxExpander::StaticClass() {
  using E = ToxExpander;
  static const auto info = ToxClassBuilder<E>()
                               .Creatable()
                               .Boolean("IsExpanded", &E::IsExpanded, &E::SetIsExpanded)
                               .Default(true)
                               .Boolean("IsChecked", &E::IsChecked, &E::SetIsChecked)
                               .Default(true)
                               .Boolean("ShowCheck", &E::ShowCheck, &E::SetShowCheck)
                               .Default(false)
                               .Event("OnCheckChange", &E::OnCheckChange)
                               .Build();
  return *info;
}

ToxExpander::ToxExpander(ToxComponent* owner) : ToxTextControl(owner) {
  SetBounds(0, 0, 130, 130);
  // Made with no owner and then added as a child, so the tree owns it from here. Not stored,
  // because every constructor makes it again.
  content_ = new ToxContent(nullptr);
  content_->SetStored(false);
  content_->SetLocked(true);
  content_->SetHitTest(false);
  content_->SetClipChildren(false);
  content_->Padding().SetTop(kHeaderHeight);
  // A qualified base call: the content goes in as the expander's own child.
  ToxTextControl::AddObject(content_);
  Realign();
}

void ToxExpander::AddObject(ToxObject* child) {
  // Three cases stay with the expander itself: the content, the look while InstallingLook is true,
  // and any child added before content_ exists. Everything else lands in the content; for example,
  // a button added to an expander becomes a child of Content().
  if (child == content_ || InstallingLook() || !content_) return ToxTextControl::AddObject(child);
  content_->AddObject(child);
}

float ToxExpander::HeaderHeight() const {
  return content_->Padding().Top();
}

void ToxExpander::SetIsExpanded(bool value) {
  if (value == is_expanded_) return;
  // Makes sure a look is in place, and with it the button part, so the new state reaches them
  // below.
  if (!ResourceLink()) ApplyResource();
  is_expanded_ = value;
  // While loading, only the flag changes; Loaded sets the content's visibility later, and the
  // streamed height stands.
  if (!IsLoading()) {
    content_->SetVisible(is_expanded_);
    // The header's height is the content's top padding, so a fold and an unfold give back
    // the same height.
    SetHeight(is_expanded_ ? content_->Height() + HeaderHeight() : HeaderHeight());
  }
  Repaint();
  FireTrigger("IsExpanded", false);
  if (button_part_) button_part_->SetIsExpanded(is_expanded_);
}

void ToxExpander::SetIsChecked(bool value) {
  if (value == is_checked_) return;
  is_checked_ = value;
  content_->SetEnabled(is_checked_);
  // Sets the part only when it differs, so a change that came from the part is not sent back to
  // it.
  if (check_part_ && check_part_->IsChecked() != value) check_part_->SetIsChecked(value);
}

void ToxExpander::SetShowCheck(bool value) {
  if (value == show_check_) return;
  show_check_ = value;
  if (check_part_) check_part_->SetVisible(value);
}

void ToxExpander::CheckPartChanged() {
  SetIsChecked(check_part_->IsChecked());
  OnCheckChange(this);
}

void ToxExpander::ApplyStyle() {
  ToxTextControl::ApplyStyle();
  check_part_ = dynamic_cast<ToxCheckBox*>(FindResource("checkbox"));
  if (check_part_) {
    check_part_->SetCanFocused(false);
    check_part_->SetVisible(show_check_);
    check_part_->SetIsChecked(is_checked_);
    // When the user toggles the part, the change flows back through CheckPartChanged into
    // IsChecked and then OnCheckChange.
    check_part_->OnChange = [this](ToxObject*) { CheckPartChanged(); };
  }
  button_part_ = dynamic_cast<ToxExpanderButton*>(FindResource("button"));
  if (button_part_) {
    button_part_->SetCanFocused(false);
    // A header click flips IsExpanded, and SetIsExpanded also brings the button's own state along.
    button_part_->OnClick = [this](ToxObject*) { SetIsExpanded(!is_expanded_); };
    // The button applies its own look first, so its IsExpanded trigger has a look to reach.
    button_part_->ApplyResource();
    button_part_->SetIsExpanded(is_expanded_);
  }
  FireTrigger("IsExpanded", false);
}

void ToxExpander::FreeStyle() {
  check_part_ = nullptr;
  button_part_ = nullptr;
  ToxTextControl::FreeStyle();
}

void ToxExpander::Realign() {
  ToxTextControl::Realign();
  // While folded, the content keeps its old bounds, so its height is the one that unfolding gives
  // back.
  if (!is_expanded_ || !content_) return;
  const float top = HeaderHeight();
  // Example: a 130-high expander with a 25 header puts the content at top 25 with height 105. max
  // keeps the height at 0 when the expander is shorter than the header.
  content_->SetBounds(0, top, Width(), std::max(0.0f, Height() - top));
}

void ToxExpander::Loaded() {
  ToxTextControl::Loaded();
  // Pushes the loaded states to the content in one place; SetIsExpanded skips this step while
  // loading.
  content_->SetVisible(is_expanded_);
  content_->SetEnabled(is_checked_);
}

void ToxExpander::DefineProperties(ToxFiler& filer) {
  ToxTextControl::DefineProperties(filer);
  // The content keeps its height while folded; it is what unfolding gives back.
  filer.DefineProperty(
      "ContentSize", [this](ToxBinaryReader& r) { content_->SetHeight(r.ReadFloat()); },
      [this](ToxBinaryWriter& w) { w.WriteFloat(content_->Height()); }, true);
}

}  // namespace oxbow
