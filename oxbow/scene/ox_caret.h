// ToxCaret: the text caret of a visual object, a filled rectangle that text controls place,
// size, colour, show and hide (ToxVisualObject's caret operations). It is a child of the object
// it serves, never stored, never hit. In a scene with AnimatedCaret it blinks through a child
// animation with the binding name "caret", which the frame timer advances on every third frame
// only.
#pragma once

#include <functional>

#include "oxbow/drawing/ox_color.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class IoxTriggerAnimation;

// Makes a caret's blinking animation, unowned and not yet started; the animation engine
// installs it (the scene layer has no animations). Without one, carets stay shown.
using ToxCaretBlinkMaker = std::function<ToxObject*()>;
void SetCaretBlinkMaker(ToxCaretBlinkMaker maker);

class ToxCaret : public ToxVisualObject {
  OX_CLASS(ToxCaret, ToxVisualObject)

  // 3 × 20, blue, hidden.
  explicit ToxCaret(ToxComponent* owner);

  ToxColor Color() const { return color_; }
  void SetColor(ToxColor value);

  // Starts blinking unless it already does.
  void StartBlink();
  // Shows the caret fully and blinks again from there: a caret that moves stays visible.
  void RestartBlink();
  // Stops blinking, fully shown.
  void StopBlink();

  void Paint() override;

 private:
  // The child with the binding name "caret", made on first need in a scene whose carets blink;
  // null otherwise.
  IoxTriggerAnimation* Blink();

  ToxColor color_ = 0xFF0000FF;
};

}  // namespace oxbow
