// ToxExpander: a captioned container that folds away its content. Its header's "button" part
// toggles IsExpanded; an optional "checkbox" part enables or disables the content.
#pragma once

#include "oxbow/controls/ox_content.h"
#include "oxbow/controls/ox_control.h"
#include "oxbow/controls/ox_text_control.h"

namespace oxbow {

class ToxCheckBox;

// The header button of an expander: not focusable; its look follows IsExpanded.
class ToxExpanderButton : public ToxControl {
  OX_CLASS(ToxExpanderButton, ToxControl)

  explicit ToxExpanderButton(ToxComponent* owner);

  bool IsExpanded() const { return is_expanded_; }
  void SetIsExpanded(bool value);

  // A new look shows the folded or unfolded state.
  void ApplyStyle() override;

 private:
  bool is_expanded_ = true;
};

class ToxExpander : public ToxTextControl {
  OX_CLASS(ToxExpander, ToxTextControl)

  explicit ToxExpander(ToxComponent* owner);

  bool IsExpanded() const { return is_expanded_; }
  void SetIsExpanded(bool value);
  bool IsChecked() const { return is_checked_; }
  void SetIsChecked(bool value);
  bool ShowCheck() const { return show_check_; }
  void SetShowCheck(bool value);
  ToxNotifyEvent OnCheckChange;

  // Owned through the children; holds what is added to the expander.
  ToxContent* Content() const { return content_; }

  void AddObject(ToxObject* child) override;
  void ApplyStyle() override;
  void FreeStyle() override;
  void Realign() override;
  void Loaded() override;
  void DefineProperties(ToxFiler& filer) override;

 private:
  // The height of the header above the content.
  float HeaderHeight() const;
  void CheckPartChanged();

  bool is_expanded_ = true;
  bool is_checked_ = true;
  bool show_check_ = false;
  ToxContent* content_ = nullptr;      // a child, owned through the tree
  ToxCheckBox* check_part_ = nullptr;  // parts of the look; dropped in FreeStyle
  ToxExpanderButton* button_part_ = nullptr;
};

}  // namespace oxbow
