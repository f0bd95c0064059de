// Popups: placed against their target, opened in a window of their own (or on top of their
// scene without a window service), closed by Escape, a click outside, code or their death, and
// waited for modally.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWidget>
#include <memory>

#include "oxbow/backend/ox_backend.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/controls/ox_popup.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_resources.h"
#include "platform/scene_surface.h"
#include "platform/timers.h"
#include "platform_qt/popup_window.h"
#include "tests/platform_qt/offscreen_application.h"

namespace oxbow {
namespace {

// PopupTest builds a root layout holding a button with a popup inside it, and Placement runs that
// fixture once per PlacementCase row to check PlacementPoint. The plain PopupTest cases leave the
// window service unset, so an opened popup stays in its own scene. PopupWindowed installs a
// factory that makes a real PopupWindow on each open and remembers the latest one, so its tests
// can inspect that Qt widget or send events to it. Each fixture clears the window service on
// teardown, because the factory lambda captures the fixture.
struct PlacementCase {
  const char* name;
  ToxPlacement placement;
  ToxRect rectangle;  // empty: the target's own
  ToxPoint expected;  // the popup's top-left in scene coordinates
};

// Lets gtest print only the case name for a parameter instead of the struct's raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.name;
}

// A scene whose root holds a 100 × 20 button at (30, 40) and a 50 × 30 popup inside it.
class PopupTest : public ::testing::Test {
 protected:
  // The backend and the controls are set up before any object is made. The popup is a child of the
  // button, and the expected placements are all measured from the button's rectangle.
  PopupTest() {
    InstallBackend();
    InitializeControls();
    root_ = new ToxLayout(nullptr);
    scene_.AddRootObject(root_);
    scene_.SurfaceResized(400, 300);
    button_ = new ToxLayout(nullptr);
    root_->AddObject(button_);
    button_->SetBounds(30, 40, 100, 20);
    popup_ = new ToxPopup(nullptr);
    button_->AddObject(popup_);
    popup_->SetBounds(0, 0, 50, 30);
  }
  // The factory installed by PopupWindowed captures this fixture, so it is cleared here; otherwise
  // a later open would call into a destroyed fixture.
  ~PopupTest() override { SetPopupWindowService(nullptr); }

  platform::OffscreenApplication app_;
  ToxCustomScene scene_{nullptr};
  ToxLayout* root_ = nullptr;
  ToxLayout* button_ = nullptr;
  ToxPopup* popup_ = nullptr;
};

class Placement : public PopupTest, public ::testing::WithParamInterface<PlacementCase> {};

// With a vertical offset of 2 and the 100 × 20 button at (30, 40), Bottom gives y = 40 + 20 + 2 =
// 62. Top gives 40 − 30 − 2 = 8 for the 30-high popup. Left gives x = 30 − 50 = −20, with y = 40 +
// 2 = 42.
TEST_P(Placement, PutsTheTopLeftWhereThePlacementSays) {
  const PlacementCase& c = GetParam();
  popup_->SetPlacement(c.placement);
  popup_->SetHorizontalOffset(0);
  popup_->SetVerticalOffset(2);
  popup_->PlacementRectangle().SetRect(c.rectangle);
  const ToxPoint p = popup_->PlacementPoint();
  EXPECT_FLOAT_EQ(p.X, c.expected.X);
  EXPECT_FLOAT_EQ(p.Y, c.expected.Y);
}

// Center gives x = 30 + (100 − 50) / 2 = 55 and y = 40 + (20 − 30) / 2 + 2 = 37. The rectangle is
// relative to the button and is read as left, top, right, bottom, so BottomOfRectangle gives 30 +
// 10 = 40 and 40 + 15 + 2 = 57. The absolute case uses neither the button nor the offset: 10.6 and
// 5.2 simply round to (11, 5).
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(PlacementCase{"Bottom", oxPlacementBottom, {}, {30, 62}},
                      PlacementCase{"Top", oxPlacementTop, {}, {30, 8}},
                      PlacementCase{"Left", oxPlacementLeft, {}, {-20, 42}},
                      PlacementCase{"Right", oxPlacementRight, {}, {130, 42}},
                      PlacementCase{"Center", oxPlacementCenter, {}, {55, 37}},
                      PlacementCase{
                          "BottomOfRectangle", oxPlacementBottom, {10, 5, 20, 15}, {40, 57}},
                      PlacementCase{"AbsoluteIsTheRoundedScreenPoint",
                                    oxPlacementAbsolute,
                                    {10.6f, 5.2f, 20, 15},
                                    {11, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a window service, opening moves the popup to the end of the button's children, above the
// sibling, and takes the focus. Closing hides it and returns the focus to the field that held it
// before.
TEST_F(PopupTest, WithoutWindowsItOpensOnTopOfItsSceneAndGivesTheFocusBack) {
  auto* field = new ToxLayout(nullptr);
  root_->AddObject(field);
  field->SetCanFocused(true);
  field->SetFocus();
  auto* sibling = new ToxLayout(nullptr);
  // The sibling is added after the popup, so the popup starts below it in the child order.
  button_->AddObject(sibling);

  popup_->SetIsOpen(true);
  EXPECT_TRUE(popup_->IsOpen());
  EXPECT_TRUE(popup_->Visible());
  EXPECT_EQ(button_->ChildList().back(), popup_);
  EXPECT_EQ(scene_.Focused(), popup_);
  EXPECT_FLOAT_EQ(popup_->Position().Point().Y, 20);  // just under the button

  popup_->SetIsOpen(false);
  EXPECT_FALSE(popup_->IsOpen());
  EXPECT_FALSE(popup_->Visible());
  EXPECT_EQ(scene_.Focused(), field);
}

class PopupWindowed : public PopupTest {
 protected:
  PopupWindowed() {
    // Each open calls this factory with the scene input, the size and the stays_open flag. The
    // window is returned through its interface, and the concrete pointer is kept so the tests can
    // reach the widget.
    SetPopupWindowService([this](platform::ISceneInput* input, int w, int h, bool stays_open) {
      auto window = std::make_unique<platform::PopupWindow>(input, w, h, stays_open);
      last_window_ = window.get();
      return std::unique_ptr<platform::IPopupWindow>(std::move(window));
    });
  }

  QWidget* Window() const { return last_window_->Window(); }

  platform::PopupWindow* last_window_ = nullptr;
};

// The scene's 2× scale doubles the 50 × 30 popup to a 100 × 60 window. While open, the popup
// shares the scene's style and is the root of a transparent scene of its own. On close it goes
// back under the button, and its own scale reads 1.
TEST_F(PopupWindowed, OpensAsTheRootOfItsOwnWindowAndReturnsOnClose) {
  ToxResources style(nullptr);
  scene_.SetStyle(&style);
  root_->Scale().SetPoint({2, 2});
  popup_->SetIsOpen(true);
  ASSERT_TRUE(popup_->IsOpen());
  ToxCustomScene* own = popup_->PopupScene();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Root(), popup_);
  EXPECT_EQ(popup_->Scene(), own);
  EXPECT_EQ(own->Style(), &style);
  EXPECT_TRUE(own->Transparency());
  EXPECT_EQ(Window()->size(), QSize(100, 60));  // the popup's size at the scene's scale
  EXPECT_TRUE(Window()->isVisible());

  popup_->SetIsOpen(false);
  EXPECT_EQ(popup_->Parent(), button_);
  EXPECT_EQ(popup_->Scene(), &scene_);
  EXPECT_EQ(popup_->PopupScene(), nullptr);
  EXPECT_FLOAT_EQ(popup_->Scale().Point().X, 1);
}

// The press at (−40, −40) in window coordinates lies outside the window, so the popup closes at
// once and returns to the button. The window is freed only when pending events run, and after that
// a second open still works.
TEST_F(PopupWindowed, AClickOutsideClosesItAndTheWindowGoesLater) {
  popup_->SetIsOpen(true);
  ASSERT_TRUE(popup_->IsOpen());
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(-40, -40), QPointF(0, 0), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Window(), &press);
  EXPECT_FALSE(popup_->IsOpen());
  EXPECT_EQ(popup_->Parent(), button_);
  platform::ProcessPendingEvents();  // frees the window (ASan watches)
  popup_->SetIsOpen(true);           // and it opens again
  EXPECT_TRUE(popup_->IsOpen());
}

TEST_F(PopupWindowed, EscapeEndsAModalPopupWithCancelAndAResultEndsItWithThat) {
  // PopupModal opens the popup and waits until it ends, so each ending action is queued with
  // RunLater to run from inside that wait.
  platform::RunLater([this] { popup_->PopupScene()->SurfaceKeyDown(platform::kKeyEscape, 0); });
  EXPECT_EQ(popup_->PopupModal(), ToxPopup::kModalResultCancel);
  EXPECT_FALSE(popup_->IsOpen());

  platform::RunLater([this] { popup_->SetModalResult(7); });
  EXPECT_EQ(popup_->PopupModal(), 7);
  EXPECT_FALSE(popup_->IsOpen());
}

// A message popup's window is not of Qt::Popup type, and the same outside press that closes a
// plain popup leaves this one open.
TEST_F(PopupWindowed, AMessagePopupStaysOpenOnClicksOutside) {
  auto* message = new ToxMessagePopup(nullptr);
  button_->AddObject(message);
  message->SetBounds(0, 0, 80, 40);
  message->SetIsOpen(true);
  EXPECT_NE(Window()->windowType(), Qt::Popup);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(-40, -40), QPointF(0, 0), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Window(), &press);
  EXPECT_TRUE(message->IsOpen());
}

// Deleting the popup while it is away in its window leaves the button with no children. Processing
// pending events afterwards lets any deferred teardown of the window run inside the test.
TEST_F(PopupWindowed, APopupThatDiesOpenTakesItsWindowAlong) {
  popup_->SetIsOpen(true);
  ASSERT_TRUE(popup_->IsOpen());
  delete popup_;
  EXPECT_EQ(button_->ChildrenCount(), 0);
  platform::ProcessPendingEvents();
}

// While open, the popup has no parent. Deleting the button still destroys it, and the weak
// reference then reads false.
TEST_F(PopupWindowed, APopupGoesWithTheTreeItCameFrom) {
  popup_->SetIsOpen(true);
  ASSERT_EQ(popup_->Parent(), nullptr);  // away in its window
  const ToxWeakRef<ToxObject> popup(popup_);
  delete button_;
  EXPECT_FALSE(popup);  // LeakSanitizer watches the window and its scene
}

}  // namespace
}  // namespace oxbow
