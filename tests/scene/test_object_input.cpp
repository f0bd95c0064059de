// The object side of input against a recording scene: focus on press, capture, automatic
// drags, the wheel's pointer position and the context menu's screen point.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "visual_test_scene.h"

namespace oxbow {
namespace {

// Each object made here is owned by objects_ and attached to scene_, whose focused, captured,
// drag_sources, pointer and screen_origin fields the tests read and set.
class ObjectInput : public ::testing::Test {
 protected:
  ToxVisualObject* Make() {
    objects_.push_back(std::make_unique<ToxVisualObject>(nullptr));
    objects_.back()->SetScene(&scene_);
    objects_.back()->SetBounds(10, 10, 40, 20);
    return objects_.back().get();
  }

  // Declared before objects_, so it is destroyed after them and every object still has its scene
  // while it dies.
  testing::RecordingScene scene_;
  std::vector<std::unique_ptr<ToxVisualObject>> objects_;
};

// Focus on press needs CanFocused and a scene that is not designing; the button does not matter,
// as the right press on box shows.
TEST_F(ObjectInput, APressFocusesAFocusableObjectOutsideDesignMode) {
  ToxVisualObject* plain = Make();
  plain->MouseDown(mbLeft, 0, 1, 1);
  EXPECT_EQ(scene_.focused, nullptr);
  ToxVisualObject* box = Make();
  box->SetCanFocused(true);
  box->MouseDown(mbRight, 0, 1, 1);
  EXPECT_EQ(scene_.focused, box);
  EXPECT_TRUE(box->IsFocused());
  // Clearing focus first makes the design-mode check meaningful, since box would otherwise still
  // hold it.
  scene_.SetFocused(nullptr);
  scene_.designing = true;
  box->MouseDown(mbLeft, 0, 1, 1);
  EXPECT_EQ(scene_.focused, nullptr);
}

// Capture is taken only with AutoCapture on, and a release from another object leaves it where it
// is.
TEST_F(ObjectInput, AReleaseLetsGoOnlyOfItsOwnCapture) {
  ToxVisualObject* a = Make();
  ToxVisualObject* b = Make();
  a->MouseDown(mbLeft, 0, 1, 1);
  EXPECT_EQ(scene_.captured, nullptr);  // no AutoCapture
  a->SetAutoCapture(true);
  a->MouseDown(mbMiddle, 0, 1, 1);
  EXPECT_EQ(scene_.captured, a);
  b->MouseUp(mbLeft, 0, 1, 1);
  EXPECT_EQ(scene_.captured, a);
  a->MouseUp(mbMiddle, 0, 1, 1);
  EXPECT_EQ(scene_.captured, nullptr);
}

TEST_F(ObjectInput, AnAutomaticDragIsHandedToTheScene) {
  ToxVisualObject* item = Make();
  item->BeginAutoDrag();
  EXPECT_EQ(scene_.drag_sources, std::vector<ToxObject*>{item});
}

TEST_F(ObjectInput, TheWheelHandlerSeesTheScenesPointerPosition) {
  ToxVisualObject* list = Make();
  std::optional<ToxPoint> seen;
  bool handled = false;
  // With no handler set, handled stays false.
  list->MouseWheel(0, 120, handled);  // no handler: nothing happens
  list->OnMouseWheel = [&](ToxObject*, ToxShiftState, int32_t, ToxPoint pos, bool& h) {
    seen = pos;
    h = true;
  };
  scene_.pointer = {5, 6};
  list->MouseWheel(0, 120, handled);
  EXPECT_EQ(seen, (ToxPoint{5, 6}));
  EXPECT_TRUE(handled);
  // This object has no scene, so the same handler receives the point (0, 0).
  ToxVisualObject lone(nullptr);
  lone.OnMouseWheel = list->OnMouseWheel;
  lone.MouseWheel(0, 120, handled);
  EXPECT_EQ(seen, (ToxPoint{0, 0}));
}

TEST_F(ObjectInput, TheContextMenuOpensAtTheAbsolutePointOnTheScreen) {
  ToxPopupMenu menu(nullptr);
  menu.AddItem(u"Rotate");
  ToxVisualObject* picture = Make();
  picture->Scale().SetPoint({2, 2});
  picture->SetPopupMenu(&menu);
  scene_.screen_origin = {100, 200};
  std::optional<ToxPoint> shown;
  // Returning -1 picks no item, so only the position matters.
  SetMenuService([&](const std::vector<platform::MenuEntry>&, int x, int y) {
    shown = ToxPoint{static_cast<float>(x), static_cast<float>(y)};
    return -1;
  });
  // The object sits at (10, 10) with scale 2: 10 + 5.6 * 2 = 21.2 and 10 + 3.2 * 2 = 16.4; adding
  // the screen origin gives 121.2 and 216.4, expected as (121, 216).
  picture->MouseDown(mbRight, 0, 5.6f, 3.2f);  // (21.2, 16.4) in the scene
  EXPECT_EQ(shown, (ToxPoint{121, 216}));
  uint16_t key = 93;
  char16_t key_char = 0;
  picture->KeyDown(key, key_char, 0);  // the centre (20, 10) is (50, 30) in the scene
  EXPECT_EQ(shown, (ToxPoint{150, 230}));
  // The service is global, so it is cleared before the lambda's captured local goes out of scope.
  SetMenuService(nullptr);
}

}  // namespace
}  // namespace oxbow
