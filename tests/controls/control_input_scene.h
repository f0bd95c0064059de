// Controls in a scene host on a fake window, styled by the built-in style, with helpers that
// play the window's pointer, wheel and key events and a clock the tests move for animations.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>

#include "fake_surface.h"
#include "oxbow/ani/ox_ani_thread.h"
#include "oxbow/ani/ox_animation_clock.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/classes/ox_raw_data.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/controls/ox_default_style_data.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_default_style.h"
#include "test_application.h"

namespace oxbow::testing {

// The animation clock of every control test in the program: it only moves forward.
inline double& ControlClock() {
  static double now = 1000;
  return now;
}

class ControlInputScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallBackend();
    InitializeControls();
    // Other suites of the program register styles of their own.
    if (const auto style = FindRawData(kDefaultStyleResourceName);
        !style || style->data() != DefaultStyleData().data()) {
      UnloadDefaultStyle();
      RegisterRawData(kDefaultStyleResourceName, DefaultStyleData());
    }
    SetAnimationClock([] { return ControlClock(); });
    // Ahead of the frames other suites of the program played on their clocks.
    if (TAniThread* thread = AniThread())
      ControlClock() = std::max(ControlClock(), thread->StartTime() + thread->CurrentTime() + 1);
    app_ = MakeTestApplication<QGuiApplication>("tests_controls");
  }
  static void TearDownTestSuite() {
    SetAnimationClock(nullptr);
    delete app_;
    app_ = nullptr;
  }

  ControlInputScene() {
    surface_.width = 400;
    surface_.height = 300;
    root_->SetBounds(0, 0, 400, 300);
    scene_.AddRootObject(root_);
    scene_.SetSurface(&surface_);
  }
  ~ControlInputScene() override { scene_.SetSurface(nullptr); }

  // A new control of class T on Parent (the root when null) at Bounds, with its look applied.
  template <class T>
  T& Add(ToxRect bounds, ToxVisualObject* parent = nullptr) {
    auto* control = new T(nullptr);
    control->SetParent(parent ? parent : root_);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left,
                       bounds.Bottom - bounds.Top);
    control->ApplyResource();
    return *control;
  }

  void Press(ToxPoint p, unsigned flags = platform::kFlagLeft,
             platform::PointerButton button = platform::PointerButton::Left) {
    scene_.SurfaceMouseDown(button, flags, p.X, p.Y);
  }
  void MoveTo(ToxPoint p, unsigned flags = 0) { scene_.SurfaceMouseMove(flags, p.X, p.Y); }
  void DragTo(ToxPoint p) { MoveTo(p, platform::kFlagLeft); }
  void Release(ToxPoint p, platform::PointerButton button = platform::PointerButton::Left) {
    scene_.SurfaceMouseUp(button, 0, p.X, p.Y);
  }
  void Click(ToxPoint p) {
    MoveTo(p);
    Press(p);
    Release(p);
  }
  // One notch is 120; positive turns away from the user (scrolls up).
  void Wheel(ToxPoint p, int delta) {
    MoveTo(p);
    scene_.SurfaceMouseWheel(0, delta, p.X, p.Y);
  }
  void Key(uint16_t key, unsigned flags = 0) {
    scene_.SurfaceKeyDown(key, flags);
    scene_.SurfaceKeyUp(key, flags);
  }
  // Moves the animation clock on by Seconds in frames of at most 1/30 s.
  static void PlayFor(double seconds) {
    constexpr double kFrame = 1.0 / 30;
    for (double left = seconds; left > 1e-9; left -= kFrame) {
      ControlClock() += left < kFrame ? left : kFrame;
      if (TAniThread* thread = AniThread()) thread->ProcessFrame();
    }
  }

  static inline QGuiApplication* app_ = nullptr;
  FakeSurface surface_;  // outlives the scene
  ToxCustomScene scene_{nullptr};
  ToxLayout* root_ = new ToxLayout(nullptr);  // owned by the scene
};

}  // namespace oxbow::testing
