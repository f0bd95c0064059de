// Check boxes and radio buttons in a scene host: toggling by mouse and keys, the pressed state,
// the rules of radio groups, and the check state shown by bound controls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control_input_scene.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_radio_button.h"
#include "oxbow/objects/ox_path_shape.h"
#include "trigger_log.h"

namespace oxbow {
namespace {

using testing::ControlInputScene;
using testing::ToxTriggerLog;

constexpr ToxRect kBoxBounds{10, 10, 130, 29};  // 120 × 19
constexpr ToxPoint kOnBox{20, 20};
constexpr ToxPoint kOffBox{300, 200};

class Toggles : public ControlInputScene {};

TEST_F(Toggles, ClicksAndKeysToggleTheCheckBoxAndEachChangeIsAnnounced) {
  auto& box = Add<ToxCheckBox>(kBoxBounds);
  ToxTriggerLog& log = ToxTriggerLog::AddTo(box);
  std::vector<bool> changes;
  box.OnChange = [&](ToxObject*) { changes.push_back(box.IsChecked()); };

  Click(kOnBox);
  EXPECT_TRUE(box.IsChecked());
  EXPECT_EQ(scene_.Focused(), &box);
  Key(platform::kKeySpace);
  scene_.SurfaceText(u" ", 0);  // the window sends the key's text too: no second toggle
  EXPECT_FALSE(box.IsChecked());
  Key(platform::kKeyEnter);
  EXPECT_TRUE(box.IsChecked());
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(log.States("IsChecked"), (std::vector<bool>{true, false, true}));

  // Setting the same value again is no change.
  box.SetIsChecked(true);
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(Toggles, APressShowsWhileOnTheBoxAndOnlyAReleaseOnItToggles) {
  auto& box = Add<ToxCheckBox>(kBoxBounds);
  ToxTriggerLog& log = ToxTriggerLog::AddTo(box);
  MoveTo(kOnBox);
  Press(kOnBox);
  EXPECT_TRUE(box.IsPressed());
  DragTo(kOffBox);
  DragTo(kOnBox);
  DragTo(kOffBox);
  Release(kOffBox);
  EXPECT_FALSE(box.IsChecked());
  EXPECT_FALSE(box.Pressing());
  EXPECT_EQ(log.States("IsPressed"), (std::vector<bool>{true, false, true, false}));

  // Released on the box: toggled, and the look hears that the press is over.
  log.fired.clear();
  Press(kOnBox);
  Release(kOnBox);
  EXPECT_TRUE(box.IsChecked());
  EXPECT_FALSE(box.IsPressed());
  EXPECT_EQ(log.fired,
            (std::vector<std::string>{"IsPressed=true", "IsPressed=false", "IsChecked=true"}));
}

TEST_F(Toggles, ANewLookShowsTheStateAtOnceAndChangesStillAnimate) {
  auto* box = new ToxCheckBox(nullptr);
  box->SetIsChecked(true);
  box->SetParent(root_);
  box->ApplyResource();
  auto* mark = dynamic_cast<ToxVisualObject*>(box->FindResource("checkmark"));
  ASSERT_NE(mark, nullptr);
  EXPECT_FLOAT_EQ(mark->Opacity(), 1) << "no animation from the look's unchecked default";
  box->SetIsChecked(false);
  EXPECT_GT(mark->Opacity(), 0.5f) << "a change glides";
  PlayFor(0.5);
  EXPECT_FLOAT_EQ(mark->Opacity(), 0);
}

TEST_F(Toggles, DisabledBoxesDoNotToggle) {
  auto& box = Add<ToxCheckBox>(kBoxBounds);
  box.SetEnabled(false);
  Click(kOnBox);
  Key(platform::kKeySpace);
  EXPECT_FALSE(box.IsChecked());
}

TEST_F(Toggles, ALabelBoundToACheckBoxShowsItsStateAfterEveryChange) {
  auto& box = Add<ToxCheckBox>(kBoxBounds);
  auto& label = Add<ToxTextControl>({10, 40, 130, 55});
  label.SetBindingSource(&box);
  EXPECT_EQ(label.Text(), u"False");
  Click(kOnBox);
  EXPECT_EQ(label.Text(), u"True");
  box.SetIsChecked(false);
  EXPECT_EQ(label.Text(), u"False");

  // And the other way: a check box bound to a control that carries a check state.
  auto& mirror = Add<ToxCheckBox>({10, 60, 130, 79});
  mirror.SetBindingSource(&box);
  box.SetIsChecked(true);
  EXPECT_TRUE(mirror.IsChecked());
  mirror.SetData("not a state");
  EXPECT_TRUE(mirror.IsChecked());
}

TEST_F(Toggles, PathCheckBoxDrawsItsOwnMark) {
  auto& box = Add<ToxPathCheckBox>(kBoxBounds);
  auto* mark = dynamic_cast<ToxPath*>(box.FindResource("checkmark"));
  ASSERT_NE(mark, nullptr);
  const size_t look_mark = mark->Data().PathData().size();
  EXPECT_GT(look_mark, 0u);  // no path of its own: the look's mark stays
  box.Path().MoveTo({0, 0});
  box.Path().LineTo({4, 4});
  box.Path().LineTo({8, 0});
  box.Path().OnChange(&box.Path());
  EXPECT_EQ(mark->Data().PathData().size(), 3u);
  box.SetResource("hudcheckboxstyle");
  mark = dynamic_cast<ToxPath*>(box.FindResource("checkmark"));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->Data().PathData().size(), 3u);
}

// Radio groups: three buttons of group "a" and one of group "b" on one parent, and one of "a"
// on another parent.
class RadioGroups : public Toggles {
 protected:
  RadioGroups() {
    for (int i = 0; i < 4; ++i) {
      ToxRadioButton& radio = Add<ToxRadioButton>({10, 10.0f + 20 * i, 130, 29.0f + 20 * i});
      radio.SetGroupName(i < 3 ? "a" : "b");
      radio.OnChange = [this, i](ToxObject*) { changes.push_back(i); };
      radios.push_back(&radio);
    }
    auto& other_parent = Add<ToxLayout>({200, 0, 400, 300});
    elsewhere = &Add<ToxRadioButton>({10, 10, 130, 29}, &other_parent);
    elsewhere->SetGroupName("a");
  }
  // Which of the four are checked: "x" for checked, "-" for not.
  std::string Checked() const {
    std::string marks;
    for (ToxRadioButton* radio : radios) marks += radio->IsChecked() ? "x" : "-";
    return marks;
  }

  std::vector<ToxRadioButton*> radios;
  ToxRadioButton* elsewhere = nullptr;
  std::vector<int> changes;  // the indices whose OnChange fired, in order
};

struct RadioCase {
  const char* name;
  std::vector<int> clicked;  // indices clicked in turn
  std::string expected;      // Checked() afterwards
};

void PrintTo(const RadioCase& c, std::ostream* os) {
  *os << c.name;
}

class RadioRules : public RadioGroups, public ::testing::WithParamInterface<RadioCase> {};

TEST_P(RadioRules, CheckOneOfEachGroup) {
  elsewhere->SetIsChecked(true);
  for (int i : GetParam().clicked) Click({20, 20.0f + 20 * i});
  EXPECT_EQ(Checked(), GetParam().expected);
  EXPECT_TRUE(elsewhere->IsChecked());  // another parent's group is another group
}

INSTANTIATE_TEST_SUITE_P(Clicks, RadioRules,
                         ::testing::Values(RadioCase{"FirstChecks", {0}, "x---"},
                                           RadioCase{"SecondUnchecksFirst", {0, 1}, "-x--"},
                                           RadioCase{
                                               "ClickingTheCheckedOneKeepsIt", {1, 1}, "-x--"},
                                           RadioCase{"OtherGroupIsUntouched", {3, 0, 2}, "--xx"},
                                           RadioCase{"OtherGroupChecksAlongside", {0, 3}, "x--x"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadioGroups, CheckingAnotherAnnouncesTheUncheckedOneFirst) {
  radios[0]->SetIsChecked(true);
  changes.clear();
  radios[1]->SetIsChecked(true);
  EXPECT_EQ(changes, (std::vector<int>{0, 1}));
  // The checked one refuses to be unchecked while no other of its group is checked.
  radios[1]->SetIsChecked(false);
  EXPECT_TRUE(radios[1]->IsChecked());
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(Toggles, ARadioButtonAloneInItsGroupCannotBeUnchecked) {
  auto& radio = Add<ToxRadioButton>(kBoxBounds);
  Click(kOnBox);
  EXPECT_TRUE(radio.IsChecked());
  Click(kOnBox);
  Key(platform::kKeySpace);
  radio.SetIsChecked(false);
  radio.SetData("False");
  EXPECT_TRUE(radio.IsChecked());
}

}  // namespace
}  // namespace oxbow
