// Mouse input through the scene host: the order of callbacks, clicks, hover, capture, the
// wheel, window moves, and handlers that free the object they run for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "oxbow/scene/ox_size_grip.h"
#include "oxbow/scene/ox_trigger_targets.h"
#include "scene_input_fixture.h"

namespace oxbow {
namespace {

using testing::Log;
using testing::SceneInputTest;
using testing::TriggerProbe;

// Adds one object named "button" whose rect runs from 20,20 to 80,50, so scene point 40,30 falls
// inside it and local coordinates are the scene point minus 20,20.
class SceneMouse : public SceneInputTest {
 protected:
  // Add registers the name for the log, so this object's events show up as entries such as
  // "button:down".
  SceneMouse() { button_ = Add("button", {20, 20, 80, 50}); }
  ToxVisualObject* button_;
};

TEST_F(SceneMouse, PressAndReleaseInsideFireDownUpThenClick) {
  Click({40, 30});
  EXPECT_EQ(log_, (Log{"button:down", "button:up", "button:click"}));
}

TEST_F(SceneMouse, ReleaseOutsideFiresNoClick) {
  // Runs the same gesture once without capture and once with it, so both release paths are checked
  // against one expectation.
  for (bool auto_capture : {false, true}) {
    SCOPED_TRACE(auto_capture);
    // The log is cleared on each pass so that the count of "button:click" below sees only this
    // pass.
    log_.clear();
    button_->SetAutoCapture(auto_capture);
    Press({40, 30}, ssLeft);
    MoveTo({150, 80}, ssLeft);
    Release({150, 80});
    // Without capture the release belongs to the root under the pointer.
    EXPECT_EQ(log_, auto_capture ? (Log{"button:down", "button:up"}) : (Log{"button:down"}));
    // A fresh click inside must still yield exactly one click, so a release outside leaves no
    // half-finished press behind.
    Click({40, 30});  // the next click inside works as usual
    EXPECT_EQ(log_.back(), "button:click");
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "button:click"), 1);
  }
}

TEST_F(SceneMouse, DoubleClickFiresDblClickAndNoSecondClick) {
  Click({40, 30});
  // The second press carries ssDouble. The expected log shows that it raises dblclick right after
  // down, and that its release gives up but no second click.
  Press({40, 30}, ssLeft | ssDouble);
  Release({40, 30});
  EXPECT_EQ(log_, (Log{"button:down", "button:up", "button:click", "button:down", "button:dblclick",
                       "button:up"}));
}

TEST_F(SceneMouse, AnObjectThatIsNotHitTestLetsClicksThrough) {
  // The overlay is added after the button and covers it entirely. With hit testing off, the point
  // 40,30 must still resolve to the button underneath.
  ToxVisualObject* overlay = Add("overlay", {0, 0, 200, 100});
  overlay->SetHitTest(false);
  Click({40, 30});
  EXPECT_EQ(log_, (Log{"button:down", "button:up", "button:click"}));
}

TEST_F(SceneMouse, InvisibleAndDisabledObjectsAreNotHit) {
  button_->SetVisible(false);
  EXPECT_EQ(scene_.ObjectByPoint(40, 30), root_);
  button_->SetVisible(true);
  EXPECT_EQ(scene_.ObjectByPoint(40, 30), button_);
  // With the root hidden but the button still visible, nothing is hit. A hidden parent therefore
  // hides its children from ObjectByPoint as well.
  root_->SetVisible(false);
  EXPECT_EQ(scene_.ObjectByPoint(40, 30), nullptr);
}

TEST_F(SceneMouse, MovingFromAToBLeavesABeforeEnteringB) {
  ToxVisualObject* b = Add("b", {120, 20, 180, 50});
  // Each probe logs its object's IsMouseOver changes. The expected order shows that the flag
  // changes before the matching leave or enter event.
  new TriggerProbe(button_, "a-look", log_);
  new TriggerProbe(b, "b-look", log_);
  // The first move puts the pointer over the button. Clearing the log afterwards leaves only the
  // A-to-B transition to be checked.
  MoveTo({40, 30});
  log_.clear();
  MoveTo({150, 30});
  EXPECT_EQ(log_, (Log{"a-look:IsMouseOver=false", "button:leave", "b-look:IsMouseOver=true",
                       "b:enter"}));
  EXPECT_FALSE(button_->IsMouseOver());
  EXPECT_TRUE(b->IsMouseOver());
  EXPECT_EQ(scene_.Hovered(), b);
}

TEST_F(SceneMouse, HoverEndsOverNothingAndWhenThePointerLeavesTheWindow) {
  // With the root not hit-testable, point 150,80 is over nothing, so hover must end with a leave
  // rather than pass to the root.
  root_->SetHitTest(false);
  MoveTo({40, 30});
  MoveTo({150, 80});
  EXPECT_EQ(log_, (Log{"button:enter", "button:leave"}));
  MoveTo({40, 30});
  // Leaving the window ends hover just as moving over nothing does, with one more leave and no
  // hovered object.
  scene_.SurfaceMouseLeave();
  EXPECT_EQ(log_, (Log{"button:enter", "button:leave", "button:enter", "button:leave"}));
  EXPECT_EQ(scene_.Hovered(), nullptr);
}

TEST_F(SceneMouse, TheCursorIsTheHoveredObjectsUntilCaptured) {
  button_->SetCursor(platform::kCursorHandPoint);
  button_->SetAutoCapture(true);
  MoveTo({40, 30});
  // surface_.cursors records each cursor the scene sets, so one entry means one change on the
  // first hover.
  EXPECT_EQ(surface_.cursors, (std::vector<int>{platform::kCursorHandPoint}));
  Press({40, 30}, ssLeft);
  // The pointer is over the root while captured, yet no new cursor is recorded, so the captured
  // object's cursor stays in place.
  MoveTo({150, 80}, ssLeft);  // over the root, but captured
  EXPECT_EQ(surface_.cursors, (std::vector<int>{platform::kCursorHandPoint}));
  Release({150, 80});
  // A move after the release falls back to the cursor of the root under the pointer.
  MoveTo({150, 80});
  EXPECT_EQ(surface_.cursors.back(), platform::kCursorDefault);
}

TEST_F(SceneMouse, CaptureKeepsMovesAndTheReleaseWithThePressedObject) {
  button_->SetAutoCapture(true);
  ToxVisualObject* other = Add("other", {120, 20, 180, 50});
  std::vector<ToxPoint> moves;
  button_->OnMouseMove = [&](ToxObject*, ToxShiftState, float x, float y, float, float) {
    moves.push_back({x, y});
  };
  Press({40, 30}, ssLeft);
  EXPECT_EQ(scene_.Captured(), button_);
  // Capture is held both in the scene and on the window surface, and both must be released
  // together.
  EXPECT_TRUE(surface_.Captured());
  MoveTo({150, 30}, ssLeft);
  ASSERT_EQ(moves.size(), 1u);
  // The move still reaches the button, in button-local terms: 150-20 = 130 and 30-20 = 10.
  EXPECT_EQ(moves[0], (ToxPoint{130, 10}));  // local, outside the button
  Release({150, 30});
  // The release goes to the captured button as up, and no click follows because it happened
  // outside.
  EXPECT_EQ(log_, (Log{"button:down", "button:up"}));
  EXPECT_EQ(scene_.Captured(), nullptr);
  EXPECT_FALSE(surface_.Captured());
  MoveTo({150, 30});
  // Other gets its enter only on the first move after capture ends, not while the button held the
  // pointer.
  EXPECT_EQ(log_.back(), "other:enter");
  EXPECT_EQ(scene_.Hovered(), other);
}

// The wheel goes to the object under the pointer and on to its visual parents until one of
// them handles it.
struct WheelCase {
  const char* name;
  const char* handler;  // the object whose handler sets Handled; empty for none
  Log reached;
};

void PrintTo(const WheelCase& c, std::ostream* os) {
  *os << c.name;
}

class SceneWheel : public SceneInputTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(SceneWheel, BubblesUntilHandled) {
  ToxVisualObject* panel = Add("panel", {10, 10, 190, 90});
  ToxVisualObject* list = Add("list", {10, 10, 100, 60}, panel);
  Log reached;
  std::vector<ToxPoint> positions;
  // The root, the panel and the list form one chain of visual parents, so a wheel event on the
  // list can reach all three.
  const std::pair<ToxVisualObject*, std::string> objects[] = {
      {root_, "root"}, {panel, "panel"}, {list, "list"}};
  for (const auto& [object, object_name] : objects) {
    // Each handler records its name with the delta and the point it received. It marks the event
    // handled only when its name matches the case's handler, and the NobodyHandlesIt case names
    // none of the three.
    object->OnMouseWheel = [&, name = object_name](ToxObject*, ToxShiftState, int32_t delta,
                                                   ToxPoint pos, bool& handled) {
      reached.push_back(name + ":" + std::to_string(delta));
      positions.push_back(pos);
      handled = name == GetParam().handler;
    };
  }
  // The wheel is routed to the hovered object, so the pointer is first moved onto the list.
  MoveTo({30, 30});
  scene_.SurfaceMouseWheel(0, -120, 31, 32);
  EXPECT_EQ(reached, GetParam().reached);
  // Every object on the way receives the same point, 31,32, as passed to SurfaceMouseWheel, not a
  // point converted into its own coordinates.
  for (ToxPoint p : positions) EXPECT_EQ(p, (ToxPoint{31, 32}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneWheel,
    ::testing::Values(WheelCase{"TheHoveredObjectHandlesIt", "list", {"list:-120"}},
                      WheelCase{"ItsParentHandlesIt", "panel", {"list:-120", "panel:-120"}},
                      WheelCase{"NobodyHandlesIt", "", {"list:-120", "panel:-120", "root:-120"}}),
    [](const ::testing::TestParamInfo<WheelCase>& info) { return info.param.name; });

TEST_F(SceneMouse, APressOnNothingMovesTheWindow) {
  root_->SetHitTest(false);
  Press({150, 80}, ssLeft);
  // A left press over nothing starts a window move and also asks for focus, once each.
  EXPECT_EQ(surface_.window_moves, 1);
  EXPECT_EQ(surface_.focus_requests, 1);
  // The window system may keep the release; the next move without a button ends the move.
  MoveTo({40, 30});
  // Hover works normally again, so the move ended even though no release arrived.
  EXPECT_EQ(log_, (Log{"button:enter"}));
  Click({40, 30});
  // The click on the button starts no further window move.
  EXPECT_EQ(surface_.window_moves, 1);
}

// Deriving from IoxSizeGrip is what gives this object the resize cursor and behaviour below;
// nothing else is overridden.
class SizeGrip : public ToxVisualObject, public IoxSizeGrip {
 public:
  using ToxVisualObject::ToxVisualObject;
};

TEST_F(SceneMouse, APressOnASizeGripResizesTheWindow) {
  auto* grip = new SizeGrip(nullptr);
  grip->SetParent(root_);
  // The bounds are x, y, width, height, so the grip covers 180..200 by 80..100 and the point
  // 190,90 lies inside it.
  grip->SetBounds(180, 80, 20, 20);
  Watch(grip, "grip");
  MoveTo({190, 90});
  EXPECT_EQ(surface_.cursors.back(), platform::kCursorSizeNWSE);
  Press({190, 90}, ssLeft);
  EXPECT_EQ(surface_.window_resizes, 1);
  // The press goes to the window resize, so the grip logs only its enter.
  EXPECT_EQ(log_, (Log{"grip:enter"}));  // the press does not reach the grip
  Release({190, 90});
}

// Handlers that free their sender in the middle of routing: nothing touches it afterwards
// (AddressSanitizer sees any use) and the scene forgets it.
struct FreeCase {
  const char* name;
  std::function<void(ToxVisualObject&, std::function<void()>)> arm;  // installs the handler
};

void PrintTo(const FreeCase& c, std::ostream* os) {
  *os << c.name;
}

class SceneFreesSender : public SceneMouse, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(SceneFreesSender, NothingTouchesItAfterwards) {
  // Capture, focus and automatic drag are all switched on, so that every routing path that might
  // touch the button afterwards is exercised.
  button_->SetAutoCapture(true);
  button_->SetCanFocused(true);
  button_->SetDragMode(oxDragAutomatic);
  // The weak reference turns false once the button is deleted, which shows that the handler really
  // freed it.
  const ToxWeakRef<ToxVisualObject> alive(button_);
  // Each case installs one handler that deletes the button while the scene is still dispatching to
  // it.
  GetParam().arm(*button_, [this] { delete button_; });
  // The sequence covers enter, move, press, drag move, release, click, double-click, wheel and
  // leave, so every case's handler gets a chance to run.
  MoveTo({40, 30}, 0);
  Press({40, 30}, ssLeft);
  MoveTo({50, 35}, ssLeft);
  Release({50, 35});
  Press({40, 30}, ssLeft | ssDouble);
  Release({40, 30});
  scene_.SurfaceMouseWheel(0, 120, 40, 30);
  MoveTo({150, 80});
  EXPECT_FALSE(alive);
  // The last move lands on the root, which must be hovered even though the button vanished
  // mid-route.
  EXPECT_EQ(scene_.Hovered(), root_);
  EXPECT_EQ(scene_.Captured(), nullptr);
  EXPECT_EQ(scene_.Focused(), nullptr);
  EXPECT_FALSE(surface_.Captured());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFreesSender,
    ::testing::Values(
        FreeCase{
            "OnMouseEnter",
            [](ToxVisualObject& o, auto free) { o.OnMouseEnter = [free](ToxObject*) { free(); }; }},
        FreeCase{"OnMouseMove",
                 [](ToxVisualObject& o, auto free) {
                   o.OnMouseMove = [free](ToxObject*, ToxShiftState, float, float, float, float) {
                     free();
                   };
                 }},
        FreeCase{"OnMouseDown",
                 [](ToxVisualObject& o, auto free) {
                   o.OnMouseDown = [free](ToxObject*, ToxMouseButton, ToxShiftState, float, float) {
                     free();
                   };
                 }},
        FreeCase{"OnMouseUp",
                 [](ToxVisualObject& o, auto free) {
                   o.OnMouseUp = [free](ToxObject*, ToxMouseButton, ToxShiftState, float, float) {
                     free();
                   };
                 }},
        FreeCase{"OnClick",
                 [](ToxVisualObject& o, auto free) { o.OnClick = [free](ToxObject*) { free(); }; }},
        FreeCase{"OnDblClick", [](ToxVisualObject& o,
                                  auto free) { o.OnDblClick = [free](ToxObject*) { free(); }; }},
        FreeCase{"OnMouseWheel",
                 [](ToxVisualObject& o, auto free) {
                   o.OnMouseWheel = [free](ToxObject*, ToxShiftState, int32_t, ToxPoint, bool&) {
                     free();
                   };
                 }},
        FreeCase{
            "OnMouseLeave",
            [](ToxVisualObject& o, auto free) { o.OnMouseLeave = [free](ToxObject*) { free(); }; }},
        FreeCase{"OnDragOver",  // the automatic drag asks the object itself
                 [](ToxVisualObject& o, auto free) {
                   o.OnDragOver = [free](ToxObject*, const ToxDragObject&, ToxPoint, bool& accept) {
                     accept = true;
                     free();
                   };
                 }}),
    [](const ::testing::TestParamInfo<FreeCase>& info) { return info.param.name; });

// The button is deleted directly, outside any handler, while it is hovered, captured and focused
// at once.
TEST_F(SceneMouse, AnObjectThatDiesHoveredCapturedAndFocusedIsForgotten) {
  button_->SetAutoCapture(true);
  button_->SetCanFocused(true);
  MoveTo({40, 30});
  Press({40, 30}, ssLeft);
  ASSERT_EQ(scene_.Hovered(), button_);
  ASSERT_EQ(scene_.Captured(), button_);
  ASSERT_EQ(scene_.Focused(), button_);
  delete button_;
  // Deleting the object clears all three scene references and the surface capture immediately,
  // without waiting for further input.
  EXPECT_EQ(scene_.Hovered(), nullptr);
  EXPECT_EQ(scene_.Captured(), nullptr);
  EXPECT_EQ(scene_.Focused(), nullptr);
  EXPECT_FALSE(surface_.Captured());
  Release({40, 30});
  // The release after the deletion reaches no one, so the log ends at the down.
  EXPECT_EQ(log_, (Log{"button:enter", "button:down"}));
}

TEST_F(SceneMouse, TheRightButtonOpensTheContextMenuAtTheScreenPoint) {
  ToxPopupMenu menu(nullptr);
  menu.AddItem(u"Copy");
  button_->SetPopupMenu(&menu);
  ToxPoint shown{-1, -1};
  // The stub records the screen point it is asked to show the menu at and returns -1.
  SetMenuService([&](const std::vector<platform::MenuEntry>&, int x, int y) {
    shown = {static_cast<float>(x), static_cast<float>(y)};
    return -1;
  });
  button_->SetAutoCapture(true);
  // The fractional scene point 40.7,30.9 is truncated to 40,30. The window then adds its client
  // offset, giving 1040,530, which is 1000,500 more than the truncated point.
  Press({40.7f, 30.9f}, ssRight, platform::PointerButton::Right);
  // The stub captures the local "shown" by reference, so it is removed before the test returns.
  SetMenuService(nullptr);
  // The scene point, truncated, through the window's client-to-screen.
  EXPECT_EQ(shown, (ToxPoint{1040, 530}));
  EXPECT_EQ(menu.PopupComponent(), button_);
  EXPECT_EQ(scene_.Captured(), nullptr);  // a right press does not capture
  Release({40, 30}, platform::PointerButton::Right);
  EXPECT_EQ(log_, (Log{"button:down", "button:up"}));
}

// A focused object dirties room for its focus ring; once a press gave the focus to another,
// it dirties only itself again.
TEST_F(SceneMouse, TheFocusRingsRoomGoesWithTheFocus) {
  root_->SetBounds(0, 0, 200, 100);
  ToxVisualObject* other = Add("other", {120, 20, 180, 50});
  button_->SetCanFocused(true);
  other->SetCanFocused(true);
  Click({40, 30});
  ASSERT_EQ(scene_.Focused(), button_);
  // While focused, the button's dirty rect is widened by 5 on every side, from 20,20,80,50 to
  // 15,15,85,55.
  EXPECT_EQ(button_->UpdateRect(), (ToxRect{15, 15, 85, 55}));
  Click({150, 30});
  ASSERT_EQ(scene_.Focused(), other);
  // After the focus moves to other, the button's dirty rect is its own rect again.
  EXPECT_EQ(button_->UpdateRect(), (ToxRect{20, 20, 80, 50}));
}

}  // namespace
}  // namespace oxbow
