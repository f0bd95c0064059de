// Scroll boxes: bars that follow the content, wheel scrolling with its glide, drag-to-scroll
// flings, clipping to the viewport, and children kept in (and streamed from) the content.
#include <gtest/gtest.h>

#include "control_input_scene.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/controls/ox_scroll_bar.h"
#include "oxbow/controls/ox_scroll_box.h"

namespace oxbow::testing {
namespace {

// The ScrollBox fixture adds a box of the chosen type, puts one plain visual child of the
// requested size into it and realigns, so every test starts with the bars already sized to that
// child. Tests then drive the box through the scene's wheel, press and drag helpers. They advance
// its glides with PlayFor and read the outcome from the bar values, the content's position, hit
// tests or the streamed text.
class ScrollBox : public ControlInputScene {
 protected:
  // A box whose viewport is 200 × 200 once the vertical bar (16 wide) is shown.
  template <class T = ToxVertScrollBox>
  T& Box(float content_height, float content_width = 100) {
    T& box = Add<T>({0, 0, 216, 200});
    child_ = new ToxVisualObject(nullptr);
    child_->SetBounds(0, 0, content_width, content_height);
    // The child is parented to the box itself; the first test checks that the box moves it into
    // its content.
    child_->SetParent(&box);
    // Realign sizes the bars to the new child before any test reads them.
    box.Realign();
    return box;
  }
  ToxVisualObject* child_ = nullptr;
};

TEST_F(ScrollBox, ChildrenGoIntoTheContentAndTheLookStaysOutside) {
  ToxVertScrollBox& box = Box(1000);
  EXPECT_EQ(child_->Parent(), box.Content());
  ASSERT_NE(box.ResourceLink(), nullptr);
  EXPECT_EQ(box.ResourceLink()->Parent(), &box);
  EXPECT_NE(box.ContentLayout(), nullptr);
}

// This gives 1000 units of content against a 200-unit viewport. The small change of 40 is a fifth
// of that viewport.
TEST_F(ScrollBox, BarsTakeTheContentAgainstTheViewport) {
  ToxVertScrollBox& box = Box(1000);
  ToxScrollBar* bar = box.VScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->Visible());
  EXPECT_TRUE(bar->Enabled());
  EXPECT_FLOAT_EQ(bar->Max(), 1000);
  EXPECT_FLOAT_EQ(bar->ViewportSize(), 200);
  EXPECT_FLOAT_EQ(bar->SmallChange(), 40);
  EXPECT_FLOAT_EQ(box.ViewportRect().Right, 200);
}

TEST_F(ScrollBox, ShortContentHidesTheBarOrDisablesItWithoutAutoHide) {
  ToxVertScrollBox& box = Box(150);
  ASSERT_NE(box.VScrollBar(), nullptr);
  EXPECT_FALSE(box.VScrollBar()->Visible());
  box.SetAutoHide(false);
  box.Realign();
  EXPECT_TRUE(box.VScrollBar()->Visible());
  EXPECT_FALSE(box.VScrollBar()->Enabled());
}

// A notch is three small changes, 3 × 40 = 120, or three fifths of the 200 page. The content moves
// the opposite way, to −120.
TEST_F(ScrollBox, WheelNotchGlidesThreeFifthsOfAPageWithAQuadraticEaseOut) {
  ToxVertScrollBox& box = Box(1000);
  Wheel({100, 100}, -120);
  PlayFor(0.35);
  // Half the time of a quadratic ease-out covers three quarters of the way.
  EXPECT_NEAR(box.VScrollBar()->Value(), 90, 1);
  PlayFor(0.5);
  EXPECT_FLOAT_EQ(box.VScrollBar()->Value(), 120);
  EXPECT_FLOAT_EQ(box.VScrollValue(), 120);
  EXPECT_FLOAT_EQ(box.Content()->Position().Y(), -120);
  Wheel({100, 100}, 120);
  PlayFor(1);
  EXPECT_FLOAT_EQ(box.VScrollBar()->Value(), 0);
}

// The second notch, sent mid-glide, adds to the target instead of restarting it, giving 240. Ten
// more notches would reach 1440, but the value stops at 1000 − 200 = 800.
TEST_F(ScrollBox, NotchesDuringAGlideAddUpAndStopAtTheEnd) {
  ToxVertScrollBox& box = Box(1000);
  Wheel({100, 100}, -120);
  PlayFor(0.1);
  Wheel({100, 100}, -120);
  PlayFor(1);
  EXPECT_FLOAT_EQ(box.VScrollBar()->Value(), 240);
  for (int i = 0; i < 10; ++i) Wheel({100, 100}, -120);
  PlayFor(1);
  EXPECT_FLOAT_EQ(box.VScrollBar()->Value(), 800);
}

TEST_F(ScrollBox, WithoutAnimationTheWheelJumpsAndDisabledWheelDoesNothing) {
  ToxVertScrollBox& box = Box(1000);
  box.SetAnimated(false);
  Wheel({100, 100}, -120);
  EXPECT_FLOAT_EQ(box.VScrollBar()->Value(), 120);
  box.SetDisableMouseWheel(true);
  Wheel({100, 100}, -120);
  EXPECT_FLOAT_EQ(box.VScrollBar()->Value(), 120);
}

// Centring gives (1000 − 200) / 2 = 400.
TEST_F(ScrollBox, CenterPutsTheViewportInTheMiddle) {
  ToxVertScrollBox& box = Box(1000);
  box.Center();
  EXPECT_FLOAT_EQ(box.VScrollBar()->Value(), 400);
}

// Dragging from y = 150 to 100 and then to 90 scrolls by the 60 units moved. After release, the
// last 10-unit move carries on seven times over: 60 + 70 = 130.
TEST_F(ScrollBox, DragToScrollFlingsOnForSevenTimesTheLastMove) {
  ToxVertScrollBox& box = Box(1000);
  box.SetMouseTracking(true);
  child_->SetHitTest(false);  // the press must reach the box
  Press({100, 150});
  DragTo({100, 100});
  DragTo({100, 90});
  EXPECT_FLOAT_EQ(box.VScrollBar()->Value(), 60);
  Release({100, 90});
  PlayFor(1);
  EXPECT_FLOAT_EQ(box.VScrollBar()->Value(), 130);
}

// The bar is fetched again after the restyle, and both the bar and the box still hold 300.
TEST_F(ScrollBox, ScrollPositionSurvivesANewLook) {
  ToxVertScrollBox& box = Box(1000);
  box.VScrollBar()->SetValue(300);
  box.SetResource("framedscrollboxstyle");
  ASSERT_NE(box.VScrollBar(), nullptr);
  EXPECT_FLOAT_EQ(box.VScrollBar()->Value(), 300);
  EXPECT_FLOAT_EQ(box.VScrollValue(), 300);
}

TEST_F(ScrollBox, ContentIsClippedToTheViewportForPointerAndPaint) {
  // Both bars: the viewport is 200 × 184 above the horizontal bar.
  ToxScrollBox& box = Box<ToxScrollBox>(1000, 400);
  ASSERT_NE(box.HScrollBar(), nullptr);
  EXPECT_TRUE(box.HScrollBar()->Visible());
  const ToxRect viewport = box.ViewportRect();
  ASSERT_LT(viewport.Bottom, 200);
  int clicks = 0;
  child_->OnClick = [&](ToxObject*) { ++clicks; };
  // A click 5 above the viewport's bottom hits the child. A click 5 below it lands on the
  // horizontal bar, where the child is clipped off.
  Click({50, viewport.Bottom - 5});
  EXPECT_EQ(clicks, 1);
  Click({50, viewport.Bottom + 5});  // over the horizontal bar
  EXPECT_EQ(clicks, 1);
}

// The written text names the child as an object of the box and never names the content's class.
// Reading it back with names kept places the child inside the new box's content.
TEST_F(ScrollBox, ChildrenStreamAsTheBoxsOwnAndComeBackIntoTheContent) {
  ToxScrollBox& box = Box<ToxScrollBox>(1000);
  child_->SetName("Inner");
  ToxMemoryStream stream;
  WriteComponentToStream(stream, box);
  stream.SetPosition(0);
  ToxMemoryStream text;
  ObjectBinaryToText(stream, text);
  const std::string written(text.Bytes().begin(), text.Bytes().end());
  EXPECT_NE(written.find("object Inner: ToxVisualObject"), std::string::npos) << written;
  EXPECT_EQ(written.find("ToxScrollContent"), std::string::npos) << written;

  ToxScrollBox read(nullptr);
  stream.SetPosition(0);
  ToxReadOptions options;
  options.clear_names = false;
  ToxObjectReader(stream, options).ReadRoot(read);
  ASSERT_EQ(read.Content()->ChildList().size(), 1u);
  EXPECT_EQ(read.Content()->ChildList().front()->Name(), "Inner");
}

}  // namespace
}  // namespace oxbow::testing
