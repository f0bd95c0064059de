// ToxScaledLayout: draws its children scaled from the size they were laid out for
// (OriginalWidth × OriginalHeight) to the layout's current size. In a designer the original
// size follows the layout, so the size it is designed at becomes the reference.
#pragma once

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class ToxScaledLayout : public ToxVisualObject {
  OX_CLASS(ToxScaledLayout, ToxVisualObject)

  // The original size is the size at creation.
  explicit ToxScaledLayout(ToxComponent* owner);

  // In a designer, the current size.
  float OriginalWidth() const;
  // At least 1.
  void SetOriginalWidth(float value);
  float OriginalHeight() const;
  void SetOriginalHeight(float value);

  // Width / OriginalWidth and Height / OriginalHeight.
  ToxMatrix ChildrenMatrix() override;
  ToxPoint AlignSize() const override;
  void Realign() override;
  // Nothing at run time; a dashed outline for a designer.
  void Paint() override;

 private:
  // The children's absolute matrices are stale after a change of either size.
  void RefreshChildrenTransform();

  float original_width_;
  float original_height_;
};

}  // namespace oxbow
