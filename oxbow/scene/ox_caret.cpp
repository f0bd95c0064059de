/*
 * Implements ToxCaret, a locked, unstored child that ignores hits and paints a solid rectangle in
 * its colour. Blinking is left to an animation child. That child is found by its binding name or,
 * in a scene with animated carets, made through the maker installed with SetCaretBlinkMaker and
 * adopted with AddObject.
 */
#include "oxbow/scene/ox_caret.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/scene/ox_scene_interface.h"
#include "oxbow/scene/ox_trigger_targets.h"

namespace oxbow {
namespace {

constexpr std::string_view kBlinkBinding = "caret";

// A function-local static, so the maker exists at its first use whatever order the program's
// static objects start in.
ToxCaretBlinkMaker& BlinkMaker() {
  static ToxCaretBlinkMaker maker;
  return maker;
}

}  // namespace

void SetCaretBlinkMaker(ToxCaretBlinkMaker maker) {
  BlinkMaker() = std::move(maker);
}

const ToxClassInfo& ToxCaret::StaticClass() {
  static const auto info = ToxClassBuilder<ToxCaret>().Build();
  return *info;
}

ToxCaret::ToxCaret(ToxComponent* owner) : ToxVisualObject(owner) {
  SetSizeQuietly(3, 20);
  SetStored(false);
  SetHitTest(false);
  SetLocked(true);
  SetVisible(false);
}

void ToxCaret::SetColor(ToxColor value) {
  if (value == color_) return;
  color_ = value;
  Repaint();
}

IoxTriggerAnimation* ToxCaret::Blink() {
  for (ToxObject* child : ChildList())
    if (SameText(child->BindingName(), kBlinkBinding))
      return dynamic_cast<IoxTriggerAnimation*>(child);
  // Scenes whose AnimatedCaret is false, ToxBitmapScene among them, never get a blink animation.
  if (!Scene() || !Scene()->AnimatedCaret() || !BlinkMaker()) return nullptr;
  ToxObject* blink = BlinkMaker()();
  if (!blink) return nullptr;
  blink->SetBindingName(std::string(kBlinkBinding));
  AddObject(blink);
  return dynamic_cast<IoxTriggerAnimation*>(blink);
}

void ToxCaret::StartBlink() {
  if (IoxTriggerAnimation* blink = Blink(); blink && !blink->IsRunning()) blink->Start();
}

void ToxCaret::RestartBlink() {
  StopBlink();
  StartBlink();
}

void ToxCaret::StopBlink() {
  if (IoxTriggerAnimation* blink = Blink()) blink->Stop();
  // The opacity is reset after stopping, since the animation may have left the caret partly faded.
  SetOpacity(1);
}

void ToxCaret::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  canvas->Fill().SetStyle(oxBrushSolid);
  canvas->Fill().SetColor(color_);
  canvas->FillRect(LocalRect(), 0, 0, AllCorners, AbsoluteOpacity(), oxCornerRound);
}

}  // namespace oxbow
