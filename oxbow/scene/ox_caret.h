// ToxCaret: the text caret of a visual object, a filled rectangle that text controls place,
// size, colour, show and hide (ToxVisualObject's caret operations). It is a child of the object
// it serves, never stored, never hit.
#pragma once

#include "oxbow/drawing/ox_color.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class ToxCaret : public ToxVisualObject {
  OX_CLASS(ToxCaret, ToxVisualObject)

  // 3 × 20, blue, hidden.
  explicit ToxCaret(ToxComponent* owner);

  ToxColor Color() const { return color_; }
  void SetColor(ToxColor value);

  void Paint() override;

 private:
  ToxColor color_ = 0xFF0000FF;
};

}  // namespace oxbow
