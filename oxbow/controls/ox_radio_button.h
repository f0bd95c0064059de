// ToxRadioButton: one choice among the radio buttons of the same parent with the same
// GroupName. Checking one unchecks the others; a checked one cannot be unchecked by itself
// (only by checking another), so a click on it leaves it checked.
#pragma once

#include <string>

#include "oxbow/controls/ox_toggle_control.h"

namespace oxbow {

class ToxRadioButton : public ToxToggleControl {
  OX_CLASS(ToxRadioButton, ToxTextControl)

  explicit ToxRadioButton(ToxComponent* owner) : ToxToggleControl(owner) {}

  // Empty by default: a group of its own with the other nameless ones.
  const std::string& GroupName() const { return group_name_; }
  void SetGroupName(const std::string& value) { group_name_ = value; }

  // True unchecks the rest of the group; false is refused while no other member is checked.
  void SetIsChecked(bool value) override;

 private:
  std::string group_name_;
};

}  // namespace oxbow
