// Expanders: folding and unfolding by the header button without losing height, the check box
// that enables the content, children kept in the content, and the content height streamed.
#include <gtest/gtest.h>

#include "control_input_scene.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_expander.h"

namespace oxbow::testing {
namespace {

class Expander : public ControlInputScene {
 protected:
  // Bounds 10..210 by 10..130 make a 200 × 120 expander. The child is parented to the expander
  // itself, not to Content(); the tests rely on the expander moving it into the content.
  ToxExpander& AddExpander() {
    ToxExpander& expander = Add<ToxExpander>({10, 10, 210, 130});
    child_ = new ToxVisualObject(nullptr);
    child_->SetBounds(10, 40, 50, 20);
    child_->SetParent(&expander);
    return expander;
  }
  // The centre of the header's button, in the scene.
  ToxPoint ButtonCentre(ToxExpander& expander) {
    // The button is found by its resource name. If the look has none, the EXPECT fails and the
    // default point is returned, so the test goes on without crashing.
    auto* button = dynamic_cast<ToxVisualObject*>(expander.FindResource("button"));
    EXPECT_NE(button, nullptr);
    if (!button) return {};
    return button->LocalToAbsolute({button->Width() / 2, button->Height() / 2});
  }
  ToxVisualObject* child_ = nullptr;
};

TEST_F(Expander, ChildrenLiveInTheContentBelowTheHeader) {
  ToxExpander& expander = AddExpander();
  EXPECT_EQ(child_->Parent(), expander.Content());
  // With a 25-high header, the content starts at y 25 and gets 120 − 25 = 95 of height and the
  // full 200 of width.
  EXPECT_EQ(expander.Content()->Position().Y(), 25);
  EXPECT_EQ(expander.Content()->Height(), 95);
  EXPECT_EQ(expander.Content()->Width(), 200);
}

TEST_F(Expander, HeaderButtonFoldsAndUnfoldsToTheSameHeight) {
  ToxExpander& expander = AddExpander();
  auto* button = dynamic_cast<ToxExpanderButton*>(expander.FindResource("button"));
  ASSERT_NE(button, nullptr);
  // Two rounds show that unfolding after a fold restores the 120 each time instead of keeping the
  // folded 25.
  for (int round = 0; round < 2; ++round) {
    Click(ButtonCentre(expander));
    EXPECT_FALSE(expander.IsExpanded());
    EXPECT_FALSE(button->IsExpanded()) << "the button's look follows";
    EXPECT_EQ(expander.Height(), 25);
    EXPECT_FALSE(expander.Content()->Visible());
    Click(ButtonCentre(expander));
    EXPECT_TRUE(expander.IsExpanded());
    EXPECT_EQ(expander.Height(), 120);
    EXPECT_TRUE(expander.Content()->Visible());
  }
  EXPECT_NE(scene_.Focused(), button) << "the header button takes no focus";
}

TEST_F(Expander, CheckBoxEnablesTheContentAndReportsItsChanges) {
  ToxExpander& expander = AddExpander();
  auto* check = dynamic_cast<ToxCheckBox*>(expander.FindResource("checkbox"));
  ASSERT_NE(check, nullptr);
  // The check box is part of the look but stays hidden, and checked, until SetShowCheck(true).
  EXPECT_FALSE(check->Visible());
  expander.SetShowCheck(true);
  EXPECT_TRUE(check->Visible());
  EXPECT_TRUE(check->IsChecked());
  int changes = 0;
  expander.OnCheckChange = [&](ToxObject*) { ++changes; };
  // A real click unchecks it, which disables the content and fires OnCheckChange exactly once.
  // SetIsChecked below goes the other way and updates the box as well.
  Click(check->LocalToAbsolute({check->Width() / 2, check->Height() / 2}));
  EXPECT_FALSE(expander.IsChecked());
  EXPECT_FALSE(expander.Content()->Enabled());
  EXPECT_EQ(changes, 1);
  expander.SetIsChecked(true);
  EXPECT_TRUE(check->IsChecked());
  EXPECT_TRUE(expander.Content()->Enabled());
}

TEST_F(Expander, FoldedExpanderStreamsItsContentHeightAndChildren) {
  ToxExpander& expander = AddExpander();
  expander.SetIsExpanded(false);
  ToxMemoryStream stream;
  // Written while folded, when the expander's own height is 25, so the 120 after unfolding the
  // read copy can only come from the streamed content height.
  WriteComponentToStream(stream, expander);

  ToxExpander read(nullptr);
  stream.SetPosition(0);
  ToxObjectReader(stream, {}).ReadRoot(read);
  EXPECT_FALSE(read.IsExpanded());
  ASSERT_EQ(read.Content()->ChildList().size(), 1u);
  // The read copy is placed in the scene and given its look before unfolding, and it is detached
  // again below before the stack object goes away.
  read.SetParent(root_);
  read.ApplyResource();
  read.SetIsExpanded(true);
  EXPECT_EQ(read.Height(), 120);
  read.SetParent(nullptr);
}

}  // namespace
}  // namespace oxbow::testing
