// Windows and their close buttons: the flags show and hide the look's parts, the close button
// closes the window showing the scene (or runs OnCloseClick instead), the hud window pushes its
// brushes and caption settings into its look, and its caption lets a press move the window.
#include <gtest/gtest.h>

#include "control_input_scene.h"
#include "oxbow/controls/ox_close_button.h"
#include "oxbow/controls/ox_size_grip_control.h"
#include "oxbow/controls/ox_window.h"
#include "oxbow/objects/ox_shape.h"

namespace oxbow {
namespace {

using testing::ControlInputScene;

ToxPoint CentreOf(ToxVisualObject& object) {
  // Midpoint of the absolute rect, used to aim presses at a part wherever the look places it.
  const ToxRect r = object.AbsoluteRect();
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

class CloseButton : public ControlInputScene {
 protected:
  ToxCloseButton& AddButton() {
    // A 20 × 20 button centred on (110, 110); clicks_ counts its OnClick calls.
    auto& button = Add<ToxCloseButton>({100, 100, 120, 120});
    button.OnClick = [this](ToxObject*) { ++clicks_; };
    return button;
  }
  int clicks_ = 0;
};

TEST_F(CloseButton, ReleaseAnywhereAfterAPressClosesTheWindowAndClicks) {
  ToxCloseButton& button = AddButton();
  Press({110, 110});
  EXPECT_TRUE(button.Pressing());
  Release({300, 250});  // far outside: the release position is not checked
  // surface_ counts the closes asked of the window that shows the scene.
  EXPECT_EQ(surface_.window_closes, 1);
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(button.Pressing());

  // A release without a press on the button does nothing.
  Press({300, 250});
  // Pressing elsewhere and releasing on the button never sets Pressing, so nothing closes or
  // clicks.
  Release({110, 110});
  EXPECT_EQ(surface_.window_closes, 1);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(CloseButton, TheFormsCallbackDecidesInsteadOfTheSurface) {
  AddButton();
  int asked = 0;
  // With OnCloseForm set the scene calls it and the surface is never asked to close.
  scene_.OnCloseForm = [&] { ++asked; };
  Click({110, 110});
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(surface_.window_closes, 0);
  EXPECT_EQ(clicks_, 1) << "a release inside clicks once, not twice";
}

TEST_F(CloseButton, WithoutCloseFormOnlyClicks) {
  ToxCloseButton& button = AddButton();
  button.SetCloseForm(false);
  Click({110, 110});
  EXPECT_EQ(surface_.window_closes, 0);
  EXPECT_EQ(clicks_, 1);
  // A right press and release on the button leave clicks_ unchanged.
  Press({110, 110}, platform::kFlagRight, platform::PointerButton::Right);
  Release({110, 110}, platform::PointerButton::Right);
  EXPECT_EQ(clicks_, 1) << "only the left button presses it";
}

TEST_F(CloseButton, AFormThatFreesTheButtonWhileClosingIsNoProblem) {
  ToxCloseButton* button = &AddButton();
  // The button is deleted from inside the close callback, before OnClick would run, and root_ is
  // left with no children.
  scene_.OnCloseForm = [&] { delete button; };
  Click({110, 110});
  EXPECT_EQ(clicks_, 0) << "the button is gone before it could click";
  EXPECT_EQ(root_->ChildrenCount(), 0);
}

// A hud window filling the fake window, with its look in place.
class HudWindow : public ControlInputScene {
 protected:
  // The reference is bound in the initialiser list to the 400 × 300 window Add puts in the scene.
  HudWindow() : window_(Add<ToxHudWindow>({0, 0, 400, 300})) {}
  ToxVisualObject* Part(const char* name) {
    // Null when the look has no such part or the part is not visual, so tests can assert on it.
    return dynamic_cast<ToxVisualObject*>(window_.FindResource(name));
  }
  ToxShape* Shape(const char* name) { return dynamic_cast<ToxShape*>(Part(name)); }

  ToxHudWindow& window_;
};

TEST_F(HudWindow, CloseAndSizeGripFlagsShowAndHideTheirParts) {
  ASSERT_NE(dynamic_cast<ToxHudCloseButton*>(Part("close")), nullptr);
  ASSERT_NE(dynamic_cast<ToxHudSizeGrip*>(Part("sizegrip")), nullptr);
  EXPECT_TRUE(Part("close")->Visible());
  EXPECT_TRUE(Part("sizegrip")->Visible());
  window_.SetShowCloseButton(false);
  window_.SetShowSizeGrip(false);
  EXPECT_FALSE(Part("close")->Visible());
  EXPECT_FALSE(Part("sizegrip")->Visible());
  // The flags stay on the window and are applied again to the parts of each new look.
  window_.SetResource("hudwindowstyle");  // a new look keeps them hidden
  EXPECT_FALSE(Part("close")->Visible());
  EXPECT_FALSE(Part("sizegrip")->Visible());
  window_.SetShowCloseButton(true);
  window_.SetShowSizeGrip(true);
  EXPECT_TRUE(Part("close")->Visible());
  EXPECT_TRUE(Part("sizegrip")->Visible());
}

TEST_F(HudWindow, OnCloseClickRunsInsteadOfClosing) {
  int close_clicks = 0;
  window_.OnCloseClick = [&](ToxObject*) { ++close_clicks; };
  window_.SetResource("hudwindowstyle");
  auto* close = dynamic_cast<ToxCloseButton*>(Part("close"));
  ASSERT_NE(close, nullptr);
  // With OnCloseClick set, the look's close button has CloseForm off, so its click goes to the
  // handler.
  EXPECT_FALSE(close->CloseForm());
  Click(CentreOf(*close));
  EXPECT_EQ(close_clicks, 1);
  EXPECT_EQ(surface_.window_closes, 0);
}

TEST_F(HudWindow, ItsCloseButtonClosesTheWindow) {
  // Without OnCloseClick the hud close button closes the window.
  Click(CentreOf(*Part("close")));
  EXPECT_EQ(surface_.window_closes, 1);
}

TEST_F(HudWindow, FillAndStrokeGoIntoTheLook) {
  ASSERT_NE(Shape("back"), nullptr);
  ASSERT_NE(Shape("stroke"), nullptr);
  // The look's own colours are read first; the window's brushes and dash then overwrite them.
  EXPECT_EQ(Shape("back")->Fill().Color(), ToxColor(0xEA2F2F2F));
  EXPECT_EQ(Shape("stroke")->Stroke().Color(), ToxColor(0x5B000000));
  window_.Fill().SetColor(0xFF102030);
  window_.Stroke().SetColor(0xFF405060);
  window_.SetStrokeDash(oxDashDot);
  EXPECT_EQ(Shape("back")->Fill().Color(), ToxColor(0xFF102030));
  EXPECT_EQ(Shape("stroke")->Stroke().Color(), ToxColor(0xFF405060));
  EXPECT_EQ(Shape("stroke")->StrokeDash(), oxDashDot);
}

TEST_F(HudWindow, StrokeThicknessSetsTheCaptionAndTheStrokeMargins) {
  ToxVisualObject* caption = Part("caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->Height(), 21);
  window_.SetStrokeThickness(3);
  // Thickness 3 adds to the caption height and pads its top, right and bottom by 3, but not its
  // left.
  EXPECT_EQ(caption->Height(), 23);
  const ToxRect pad = caption->Padding().Rect();
  EXPECT_EQ(pad.Left, 0);
  EXPECT_EQ(pad.Top, 3);
  EXPECT_EQ(pad.Right, 3);
  EXPECT_EQ(pad.Bottom, 3);
  EXPECT_EQ(Shape("stroke")->StrokeThickness(), 3);
  const ToxRect margins = Shape("stroke")->Margins().Rect();
  // The stroke shape is inset by the thickness on the left and bottom as well.
  EXPECT_EQ(margins.Left, 3);
  EXPECT_EQ(margins.Bottom, 3);
}

TEST_F(HudWindow, ShadowAndCaptionHideAlsoForTheDesigner) {
  ASSERT_NE(Part("shadow"), nullptr);
  EXPECT_FALSE(Part("shadow")->Visible());
  // DesignHide follows Visible, so the designer hides the same parts as the running window.
  EXPECT_TRUE(Part("shadow")->DesignHide());
  window_.SetDisableShadowOnOSX(false);
  EXPECT_TRUE(Part("shadow")->Visible());
  EXPECT_FALSE(Part("shadow")->DesignHide());

  window_.SetShowCaption(false);
  // Hiding the caption takes its text and close button with it.
  for (const char* name : {"caption", "text", "close"}) {
    EXPECT_FALSE(Part(name)->Visible()) << name;
    EXPECT_TRUE(Part(name)->DesignHide()) << name;
  }
  window_.SetShowCaption(true);
  for (const char* name : {"caption", "text", "close"}) EXPECT_TRUE(Part(name)->Visible()) << name;
}

TEST_F(HudWindow, ButtonAlignPutsTheCloseButtonOnThatSide) {
  ToxVisualObject* close = Part("close");
  EXPECT_EQ(close->Align(), vaLeft);
  // Left aligned, the close button's centre lies in the first 40 of 400 units; right aligned, in
  // the last 40.
  EXPECT_LT(CentreOf(*close).X, 40);
  window_.SetButtonAlign(oxButtonAlignRight);
  EXPECT_EQ(close->Align(), vaRight);
  EXPECT_GT(CentreOf(*close).X, 360);
}

TEST_F(HudWindow, APressOnTheCaptionMovesTheWindowButNotOnTheCloseButton) {
  Press({200, 10});
  Release({200, 10});
  EXPECT_EQ(surface_.window_moves, 1) << "the caption takes no presses";
  Press(CentreOf(*Part("close")));
  // A press on the close button is taken by the button, so no move starts; its release then closes
  // the window.
  EXPECT_EQ(surface_.window_moves, 1);
  Release(CentreOf(*Part("close")));
  EXPECT_EQ(surface_.window_closes, 1);
}

TEST_F(HudWindow, APressOnTheSizeGripResizesTheWindow) {
  Press(CentreOf(*Part("sizegrip")));
  // The press alone asks for a resize; no release is needed.
  EXPECT_EQ(surface_.window_resizes, 1);
  EXPECT_EQ(surface_.window_moves, 0);
}

TEST_F(ControlInputScene, PlainWindowPassesItsFlagsToAnyLookWithTheParts) {
  auto& window = Add<ToxWindow>({0, 0, 300, 200});
  // Without a look the flags are only stored; SetResource later applies them to the new look's
  // parts.
  EXPECT_EQ(window.ResourceLink(), nullptr) << "the default style has no plain window look";
  EXPECT_EQ(window.TextAlign(), oxTextAlignNear);
  window.SetShowSizeGrip(false);
  window.SetResource("hudwindowstyle");
  auto* grip = dynamic_cast<ToxVisualObject*>(window.FindResource("sizegrip"));
  ASSERT_NE(grip, nullptr);
  EXPECT_FALSE(grip->Visible());
}

}  // namespace
}  // namespace oxbow
