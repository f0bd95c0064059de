// ToxPaintBox: an area whose painting is left to its OnPaint handler.
#pragma once

#include "oxbow/classes/ox_event.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class ToxPaintBox : public ToxVisualObject {
  OX_CLASS(ToxPaintBox, ToxVisualObject)

  explicit ToxPaintBox(ToxComponent* owner) : ToxVisualObject(owner) {}

  // Replaces the inherited OnPaint, which also passes a rectangle, in streams and in code:
  // the paint box's handler gets the sender and the canvas, in the object's own coordinates.
  ToxEvent<ToxObject*, ToxCanvas*> OnPaint;

  void Paint() override;
};

}  // namespace oxbow
