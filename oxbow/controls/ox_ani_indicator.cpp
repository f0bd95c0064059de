/*
 * A busy indicator that paints a ring of 12 lines or 8 dots, each in grey. While enabled, darker
 * copies whose opacity fades behind a turning angle are laid over them. The angle comes from a
 * hidden, unstored child whose RotateAngle is animated from 0 to 360 in a loop. The animation
 * starts only after loading, once a scene exists; Loaded and BeforePaint retry the start. Paint
 * reads the angle each time and restores the stroke thickness it changes.
 */
#include "oxbow/controls/ox_ani_indicator.h"

#include <algorithm>
#include <cmath>

#include "oxbow/ani/ox_float_animation.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/drawing/ox_matrix.h"

namespace oxbow {
namespace {

constexpr ToxColor kMarkColor = 0xFFBABABA;
constexpr ToxColor kActiveColor = 0xFF000000;
// Seconds for one full turn of the clock.
constexpr float kClockSeconds = 10;

// Mark K of N when the clock reads Angle whole degrees: 1 for the darkest mark, 1/30 less for
// every degree behind it.
float MarkOpacity(int angle, int k, int n) {
  // With n = 12 and k = 3 the mark sits at 7. At angle 10 it is (10 + 30 - 7) % 30 = 3 behind,
  // giving opacity 0.9.
  const int behind = (angle + 30 - static_cast<int>(30.0 * k / n)) % 30;
  return 1 - ((behind + 30) % 30) / 30.0f;
}

}  // namespace

const ToxClassInfo& ToxAniIndicator::StaticClass() {
  using A = ToxAniIndicator;
  static const auto info = ToxClassBuilder<A>()
                               .Creatable()
                               .Boolean("Enabled", &A::Enabled, &A::SetEnabled)
                               .Default(false)
                               .Enum("Style", &A::Style, &A::SetStyle)
                               .Default(oxAniIndicatorLine)
                               .Build();
  return *info;
}

ToxAniIndicator::ToxAniIndicator(ToxComponent* owner) : ToxControl(owner) {
  // The clock is locked, unstored and ignores hits, and it fills the control; only its rotation is
  // used.
  clock_ = new ToxVisualObject(nullptr);
  clock_->SetStored(false);
  clock_->SetLocked(true);
  clock_->SetHitTest(false);
  AddObject(clock_);
  clock_->SetAlign(vaContents);
  turning_ = new ToxFloatAnimation(nullptr);
  turning_->SetStored(false);
  turning_->SetPropertyName("RotateAngle");
  turning_->SetStartValue(0);
  turning_->SetStopValue(360);
  turning_->SetDuration(kClockSeconds);
  turning_->SetLoop(true);
  clock_->AddObject(turning_);
}

void ToxAniIndicator::SetEnabled(bool value) {
  // Setting the same state again does nothing.
  if (value == running_) return;
  running_ = value;
  if (running_)
    StartClock();
  else
    turning_->Stop();
  // Repaints to add or remove the dark marks.
  Repaint();
}

void ToxAniIndicator::StartClock() {
  // Without a scene the animation would jump to its end: it starts at the first paint.
  if (IsLoading() || !Scene() || turning_->Running()) return;
  turning_->Start();
}

void ToxAniIndicator::SetStyle(ToxAniIndicatorStyle value) {
  if (value == style_) return;
  style_ = value;
  Repaint();
}

void ToxAniIndicator::Loaded() {
  ToxControl::Loaded();
  // Starts a clock that was enabled while loading.
  if (running_) StartClock();
}

void ToxAniIndicator::BeforePaint() {
  ToxControl::BeforePaint();
  // The first paint provides the scene that StartClock waits for.
  if (running_) StartClock();
}

void ToxAniIndicator::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const float r0 = std::min(Width(), Height()) / 2;
  const float t = r0 / 3.7f;
  // Keeps dots and line ends inside the control: a 37 × 37 control gives r0 = 18.5, t = 5 and
  // radius = 13.5.
  const float radius = r0 - t;
  const ToxPoint c{Width() / 2, Height() / 2};
  const int angle = static_cast<int>(std::trunc(clock_->RotateAngle()));
  const float opacity = AbsoluteOpacity();
  const bool lines = style_ == oxAniIndicatorLine;
  const int n = lines ? 12 : 8;
  // Saved so the canvas's stroke thickness is restored after drawing.
  const float old_thickness = canvas->StrokeThickness();
  if (lines) {
    canvas->Stroke().SetStyle(oxBrushSolid);
    canvas->SetStrokeThickness(t / 2);
  }
  for (int k = 0; k < n; ++k) {
    // Integer steps of 30 degrees for 12 lines or 45 for 8 dots.
    const float theta = DegToRad(static_cast<float>(360 / n * k));
    const float cos_theta = std::cos(theta);
    const float sin_theta = std::sin(theta);
    auto draw = [&](ToxColor color, float alpha) {
      if (lines) {
        canvas->Stroke().SetColor(color);
        // Each line runs from the ring inward to half the radius.
        canvas->DrawLine({c.X + radius * cos_theta, c.Y + radius * sin_theta},
                         {c.X + radius / 2 * cos_theta, c.Y + radius / 2 * sin_theta}, alpha);
      } else {
        canvas->Fill().SetStyle(oxBrushSolid);
        canvas->Fill().SetColor(color);
        const ToxPoint dot{c.X + radius * cos_theta, c.Y + radius * sin_theta};
        canvas->FillEllipse({dot.X - t, dot.Y - t, dot.X + t, dot.Y + t}, alpha);
      }
    };
    draw(kMarkColor, opacity);
    // The dark copy is drawn over the grey one, fading by the mark's distance behind the angle.
    if (running_) draw(kActiveColor, MarkOpacity(angle, k, n) * opacity);
  }
  canvas->SetStrokeThickness(old_thickness);
}

}  // namespace oxbow
