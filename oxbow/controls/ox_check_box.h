// ToxCheckBox: a caption with a box that a click, Enter or Space checks and unchecks
// (ToxToggleControl). ToxPathCheckBox draws its own mark: Path goes into the "checkmark" part.
#pragma once

#include "oxbow/controls/ox_toggle_control.h"
#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {

class ToxPath;

class ToxCheckBox : public ToxToggleControl {
  OX_CLASS(ToxCheckBox, ToxTextControl)

  explicit ToxCheckBox(ToxComponent* owner) : ToxToggleControl(owner) {}
};

class ToxPathCheckBox : public ToxCheckBox {
  OX_CLASS(ToxPathCheckBox, ToxCheckBox)

  explicit ToxPathCheckBox(ToxComponent* owner);

  // Empty: the look's own mark stays.
  ToxPathData& Path() { return path_; }

  void ApplyStyle() override;
  void FreeStyle() override;

 private:
  void UpdateMark();

  ToxPathData path_;
  ToxPath* mark_ = nullptr;  // inside the look; dropped in FreeStyle
};

}  // namespace oxbow
