/*
 * Paints a plain fill over the control's local rectangle and, while the fill replaces the look,
 * hides the look's root just while the children are painted. Brush edits reach the overridable
 * FillChanged.
 */
#include "oxbow/controls/ox_background.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {

const ToxClassInfo& ToxBackground::StaticClass() {
  static const auto info = ToxClassBuilder<ToxBackground>()
                               .Creatable()
                               .Object("Fill", [](ToxBackground& b) { return &b.Fill(); })
                               .Build();
  return *info;
}

ToxBackground::ToxBackground(ToxComponent* owner) : ToxControl(owner) {
  // Any change to the brush, such as style or color, goes through FillChanged, so subclasses can
  // react instead of only repainting.
  fill_.OnChange = [this](ToxPersistent*) { FillChanged(); };
}

void ToxBackground::Paint() {
  if (fill_.Style() == oxBrushNone) return;
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  canvas->Fill().Assign(fill_);
  canvas->FillRect(LocalRect(), 0, 0, AllCorners, AbsoluteOpacity());
}

bool ToxBackground::FillReplacesLook() const {
  if (fill_.Style() != oxBrushNone) return true;
  IoxScene* scene = Scene();
  // With no fill, the look is still dropped when this control is the root of a transparent scene.
  return scene && scene->Root() == this && scene->Transparency();
}

void ToxBackground::PaintChildren() {
  auto* look = static_cast<ToxVisualObject*>(ResourceLink());
  if (!look || !look->Visible() || !FillReplacesLook()) return ToxControl::PaintChildren();
  // Hidden only for this paint: the look keeps its state and nothing is repainted.
  look->SetVisibleQuietly(false);
  ToxControl::PaintChildren();
  look->SetVisibleQuietly(true);
}

}  // namespace oxbow
