/*
 * Draws the designer's dashed outline around a visual object, only while its scene is being
 * designed and the object is unlocked.
 */
#include "oxbow/objects/ox_design_outline.h"

#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {

void DrawDesignOutline(const ToxVisualObject& object, ToxCanvas& canvas, float opacity) {
  const IoxScene* scene = object.Scene();
  if (!scene || !scene->IsDesigning() || object.Locked()) return;
  // Restores the caller's stroke settings after the outline changes them.
  ToxCanvasSaveGuard saved(canvas);
  canvas.Stroke().SetStyle(oxBrushSolid);
  canvas.Stroke().SetColor(0xA0909090);
  canvas.SetStrokeThickness(1);
  canvas.SetStrokeDash(oxDashDash);
  ToxRect r = object.LocalRect();
  // Shrunk by half a pixel so the one-pixel stroke lies inside the object: a span of 0 to 100
  // becomes 0.5 to 99.5.
  canvas.DrawRect(InflateRect(r, -0.5f, -0.5f), 0, 0, AllCorners, opacity);
}

}  // namespace oxbow
