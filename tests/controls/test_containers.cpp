// Text containers: every one finds its look in the default style, labels wrap and fit their
// text, value labels stay on one untranslated line, and a status bar's size grip resizes the
// window only while it is shown.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "control_input_scene.h"
#include "oxbow/controls/ox_bars.h"
#include "oxbow/controls/ox_close_button.h"
#include "oxbow/controls/ox_label.h"
#include "oxbow/controls/ox_panels.h"
#include "oxbow/controls/ox_size_grip_control.h"
#include "oxbow/controls/ox_window.h"
#include "oxbow/objects/ox_text.h"

namespace oxbow {
namespace {

using testing::ControlInputScene;

// A test name paired with a factory that makes a parentless control of one class.
struct LookCase {
  const char* name;
  std::function<ToxControl*()> make;
};

void PrintTo(const LookCase& c, std::ostream* os) {
  *os << c.name;
}

// Builds the case for T; the lambda creates a new T with a null owner each time it runs.
template <class T>
LookCase Case(const char* name) {
  return {name, [] { return new T(nullptr); }};
}

class ContainerLook : public ControlInputScene, public ::testing::WithParamInterface<LookCase> {};

// Each class is parented under the scene root and then given its look. It must end up linked to a
// look from the default style, found from its class name alone.
TEST_P(ContainerLook, ComesFromTheDefaultStyleByClassName) {
  ToxControl* control = GetParam().make();
  control->SetParent(root_);
  control->ApplyResource();
  EXPECT_NE(control->ResourceLink(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ContainerLook,
    ::testing::Values(Case<ToxLabel>("Label"), Case<ToxValueLabel>("ValueLabel"),
                      Case<ToxHudLabel>("HudLabel"), Case<ToxPanel>("Panel"),
                      Case<ToxHudPanel>("HudPanel"), Case<ToxGroupBox>("GroupBox"),
                      Case<ToxHudGroupBox>("HudGroupBox"), Case<ToxToolBar>("ToolBar"),
                      Case<ToxStatusBar>("StatusBar"), Case<ToxHudStatusBar>("HudStatusBar"),
                      Case<ToxSizeGrip>("SizeGrip"), Case<ToxHudSizeGrip>("HudSizeGrip"),
                      Case<ToxCloseButton>("CloseButton"),
                      Case<ToxHudCloseButton>("HudCloseButton"), Case<ToxHudWindow>("HudWindow")),
    [](const auto& info) { return info.param.name; });

// Finds the "text" part of the control's look. The result is null when there is no such part or
// when the part is not a ToxText.
ToxText* TextOf(ToxControl& control) {
  return dynamic_cast<ToxText*>(control.FindResource("text"));
}

class Label : public ControlInputScene {
 protected:
  // Adds a label whose width is 120 and whose height is 15, then sets its text.
  ToxLabel& AddLabel(const char16_t* text) {
    auto& label = Add<ToxLabel>({10, 10, 130, 25});
    label.SetText(text);
    return label;
  }
};

// One-line auto-size widens the label past its 120 to fit the long text. It gives the text part
// back its client alignment and sizes it to the label minus the part's padding. A two-letter text
// then shrinks the label below 40.
TEST_F(Label, OneLineAutoSizeFollowsTheTextBothWays) {
  ToxLabel& label = AddLabel(u"a label with a rather long text on it");
  label.SetWordWrap(false);
  label.SetAutoSize(true);
  const float long_width = label.Width();
  EXPECT_GT(long_width, 120);
  ToxText* text = TextOf(label);
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->WordWrap());
  EXPECT_EQ(text->Align(), vaClient) << "the part's alignment is given back";
  const ToxRect pad = text->Padding().Rect();
  EXPECT_EQ(text->Width(), label.Width() - pad.Left - pad.Right) << "the text fits the part";

  label.SetText(u"ab");
  EXPECT_LT(label.Width(), 40) << "a new text resizes the label";

  // A new look keeps the size: the part's padding is not lost on every pass.
  label.SetText(u"a label with a rather long text on it");
  // Switching to a named look and back to the derived one must leave the width measured earlier
  // unchanged.
  label.SetResource("labelstyle");
  label.SetResource("");
  EXPECT_EQ(label.Width(), long_width);
}

// With wrapping on, auto-size keeps the width at 120 and grows the height past 25 over several
// lines. Turning wrapping off makes the label one line that is wider than 120.
TEST_F(Label, WrappingAutoSizeKeepsTheWidthAndGrowsDown) {
  ToxLabel& label = AddLabel(u"a label with a rather long text that wraps over lines");
  label.SetAutoSize(true);
  EXPECT_EQ(label.Width(), 120);
  EXPECT_GT(label.Height(), 25) << "more than one line";
  EXPECT_TRUE(TextOf(label)->WordWrap());
  EXPECT_EQ(TextOf(label)->VertTextAlign(), oxTextAlignCenter) << "given back";
  label.SetResource("labelstyle");
  EXPECT_EQ(label.Width(), 120) << "a new look does not narrow it by the part's padding";

  label.SetWordWrap(false);
  EXPECT_FALSE(TextOf(label)->WordWrap());
  EXPECT_GT(label.Width(), 120) << "one line now";
}

// Without auto-size the label keeps 120 by 15, whatever its text.
TEST_F(Label, WithoutAutoSizeTheLabelKeepsItsSize) {
  ToxLabel& label = AddLabel(u"a label with a rather long text that wraps over lines");
  label.SetWordWrap(false);
  EXPECT_EQ(label.Width(), 120);
  EXPECT_EQ(label.Height(), 15);
  EXPECT_FALSE(TextOf(label)->WordWrap());
}

// Both presses fall through to the window, which counts two moves, so neither label takes hits.
TEST_F(Label, PressesGoThroughLabels) {
  auto& label = Add<ToxLabel>({0, 0, 120, 15});
  auto& value = Add<ToxValueLabel>({0, 20, 120, 15});
  Press({5, 5});
  Release({5, 5});
  Press({5, 25});
  Release({5, 25});
  EXPECT_EQ(surface_.window_moves, 2) << "nothing was hit";
  EXPECT_FALSE(label.HitTest());
  EXPECT_FALSE(value.HitTest());
}

// A value label neither wraps nor translates, and its text part does not wrap either.
TEST_F(ControlInputScene, ValueLabelShowsOneUntranslatedLine) {
  auto& value = Add<ToxValueLabel>({0, 0, 60, 18});
  EXPECT_FALSE(value.WordWrap());
  EXPECT_FALSE(value.AutoTranslate());
  ASSERT_NE(TextOf(value), nullptr);
  EXPECT_FALSE(TextOf(value)->WordWrap());
  // Streams leave the one-line default out.
  EXPECT_EQ(value.ClassInfo().FindProperty("WordWrap")->default_value, ToxValue(false));
}

class StatusBarGrip : public ControlInputScene {
 protected:
  // Looks up the "sizegrip" part of the status bar's look; returns null if the look has none or
  // the part is not visual.
  ToxVisualObject* Grip(ToxStatusBar& bar) {
    return dynamic_cast<ToxVisualObject*>(bar.FindResource("sizegrip"));
  }
};

// The shown grip is a ToxSizeGrip that is visible, hit-testable and unlocked. A press at 392,292
// hits it and asks the window for exactly one resize.
TEST_F(StatusBarGrip, AShownGripTakesPressesAndResizesTheWindow) {
  auto& bar = Add<ToxStatusBar>({0, 278, 400, 22});
  ToxVisualObject* grip = Grip(bar);
  ASSERT_NE(grip, nullptr);
  EXPECT_NE(dynamic_cast<ToxSizeGrip*>(grip), nullptr);
  EXPECT_TRUE(grip->Visible());
  EXPECT_TRUE(grip->HitTest());
  EXPECT_FALSE(grip->Locked());
  Press({392, 292});
  EXPECT_EQ(surface_.window_resizes, 1);
}

// Hiding the grip keeps the part in the look but makes it invisible at once. The same press and
// release then cause no resize.
TEST_F(StatusBarGrip, HidingTheGripAppliesAtOnceAndStopsResizing) {
  auto& bar = Add<ToxStatusBar>({0, 278, 400, 22});
  bar.SetShowSizeGrip(false);
  ASSERT_NE(Grip(bar), nullptr);
  EXPECT_FALSE(Grip(bar)->Visible());
  Press({392, 292});
  Release({392, 292});
  EXPECT_EQ(surface_.window_resizes, 0);

  // The flag survives a new look.
  bar.SetResource("hudstatusbarstyle");
  EXPECT_FALSE(Grip(bar)->Visible());
  // Showing the grip again reaches the current look at once, with no restyling.
  bar.SetShowSizeGrip(true);
  EXPECT_TRUE(Grip(bar)->Visible());
}

}  // namespace
}  // namespace oxbow
