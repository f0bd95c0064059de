// Combo boxes drop their list down in a popup and close it on a choice, Escape, a click outside
// or a second press; popup boxes choose from a menu of the window system centred on them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "canvas_pixels.h"
#include "control_input_scene.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/controls/ox_button.h"
#include "oxbow/controls/ox_combo_box.h"
#include "oxbow/controls/ox_list_box_item.h"
#include "oxbow/controls/ox_popup_box.h"
#include "oxbow/objects/ox_rectangle.h"
#include "oxbow/objects/ox_text.h"
#include "oxbow/scene/ox_popup_menu.h"
#include "platform/timers.h"
#include "platform_qt/popup_window.h"
#include "test_application.h"
#include "tests/platform_qt/offscreen_application.h"

namespace oxbow::testing {
namespace {

// Drives combo boxes and popup boxes through a test scene and checks their selection, OnChange
// calls, drop-down size and place, streaming and the ways the popup closes. The ComboBox fixture
// builds a combo box of numbered items and records every OnChange sender; parameterised suites
// reuse it with tables of keys, wheel steps and ways to close. ComboWindowed also installs a popup
// window service, so the list opens in a Qt window with a scene of its own, which tests drive
// through that scene's Surface calls or Qt events. Without that service the list opens on top of
// the same scene and takes the fixture's Click, Key and Wheel. PopupBox swaps the menu service for
// a stub that records the offered entries and returns a chosen index.
class ComboBox : public ControlInputScene {
 protected:
  // A combo box of Count items "item 0", "item 1", ... at (20, 20), 100 × 23.
  ToxComboBox& Combo(int count) {
    // The rectangle is left, top, right, bottom, which gives the 100 × 23 box; several expected
    // sizes below rest on these numbers.
    auto& combo = Add<ToxComboBox>({20, 20, 120, 43});
    for (int i = 0; i < count; ++i) {
      // Each item is made without an owner and parented to the combo box, which places it in the
      // list inside the popup rather than among the box's own children.
      auto* item = new ToxListBoxItem(nullptr);
      item->SetText(Utf8ToUtf16("item " + std::to_string(i)));
      item->SetParent(&combo);
    }
    // Appends the sender of each OnChange in order, so a test can count the changes and check who
    // sent them.
    combo.OnChange = [this](ToxObject* sender) { senders_.push_back(sender); };
    return combo;
  }
  // The middle of the list's item, in the coordinates of the scene it is shown in.
  static ToxPoint ItemAt(ToxComboBox& combo, int index) {
    // LocalToAbsolute gives the point in whichever scene holds the list: the form's scene when the
    // list opens on top of it, or the popup window's own scene, where the windowed tests send it.
    ToxListBoxItem* item = combo.ListBox()->ItemByIndex(index);
    return item->LocalToAbsolute({item->Width() / 2, item->Height() / 2});
  }

  // Tests clear this after their setup, so only the step under test is counted.
  std::vector<ToxObject*> senders_;
};

TEST_F(ComboBox, ItemsGoToTheListInsideThePopup) {
  ToxComboBox& combo = Combo(3);
  EXPECT_EQ(combo.Count(), 3);
  // The items end up under the list box, and the list box under the popup, not under the combo box
  // itself.
  EXPECT_EQ(combo.ListBox()->Parent(), combo.Popup());
  EXPECT_EQ(combo.Popup()->Parent(), combo.Parent());  // above the box's siblings
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_FALSE(combo.IsDroppedDown());
}

TEST_F(ComboBox, ThePopupFollowsTheBoxToANewParent) {
  ToxComboBox& combo = Combo(1);
  // The panel's top is at 100, so scene and panel coordinates differ by 100 in Y; a popup placed
  // in scene coordinates would sit at 143, not 43.
  auto& panel = Add<ToxLayout>({0, 100, 200, 200});
  combo.SetParent(&panel);
  EXPECT_EQ(combo.Popup()->Parent(), &panel);
  combo.DropDown();
  EXPECT_FLOAT_EQ(combo.Popup()->Position().Point().Y, 43);  // below the box in the panel
}

TEST_F(ComboBox, ThePopupIsDropDownCountRowsHighAndASecondPressClosesIt) {
  ToxComboBox& combo = Combo(3);
  combo.ListBox()->SetItemHeight(19);
  Click({50, 30});
  ASSERT_TRUE(combo.IsDroppedDown());
  // With 19 high rows, 152 is 8 × 19: the popup height follows the drop-down row count (eight
  // here, as the string box test also shows), not the three items it holds.
  EXPECT_FLOAT_EQ(combo.Popup()->Height(), 152);
  // As wide as the box, 120 − 20.
  EXPECT_FLOAT_EQ(combo.Popup()->Width(), 100);
  EXPECT_FLOAT_EQ(combo.Popup()->Position().Point().Y, 43);  // just below the box
  Click({50, 30});
  EXPECT_FALSE(combo.IsDroppedDown());

  combo.ListBox()->SetItemHeight(0);  // rows as high as the box less its frame
  combo.SetDropDownCount(5);
  combo.DropDown();
  // 95 is 5 × 19: five rows of 19 each, which is the box's 23 less 4.
  EXPECT_FLOAT_EQ(combo.Popup()->Height(), 95);
}

TEST_F(ComboBox, AChoiceInThePopupOfTheSceneSelectsAndCloses) {
  ToxComboBox& combo = Combo(4);
  Click({50, 30});
  ASSERT_TRUE(combo.IsDroppedDown());
  // The list opens on top of the scene here, so a click at the item's absolute point reaches it
  // through the same scene.
  Click(ItemAt(combo, 2));
  EXPECT_FALSE(combo.IsDroppedDown());
  EXPECT_EQ(combo.ItemIndex(), 2);
  EXPECT_EQ(combo.GetData(), "item 2");
  ASSERT_EQ(senders_.size(), 1u);
  EXPECT_EQ(senders_[0], &combo);
}

// An item that holds a red square besides its text shows whole in the closed box; a text item
// shows its text.
TEST_F(ComboBox, TheClosedBoxShowsAChosenItemThatIsMoreThanItsText) {
  ToxComboBox& combo = Combo(2);
  auto* item = new ToxListBoxItem(nullptr);
  item->SetText(u"red");
  auto* square = new ToxRectangle(nullptr);
  square->Fill().SetColor(kRed);
  square->Stroke().SetStyle(oxBrushNone);
  square->SetAlign(vaClient);
  square->SetParent(item);
  item->SetParent(&combo);
  auto* text = dynamic_cast<ToxText*>(combo.FindResource("text"));
  auto* content = dynamic_cast<ToxVisualObject*>(combo.FindResource("content"));
  ASSERT_NE(text, nullptr);
  ASSERT_NE(content, nullptr);
  // Redraws everything, then draws again while Draw returns a positive count, at most five more
  // times, before reading the pixel at the middle of the content area.
  const auto middle = [&] {
    scene_.DrawAll();
    for (int frame = 0; frame < 5 && scene_.Draw() > 0; ++frame) {
    }
    const ToxPoint p = content->LocalToAbsolute({content->Width() / 2, content->Height() / 2});
    return PixelAt(scene_.Bitmap(), static_cast<int>(p.X), static_cast<int>(p.Y));
  };

  combo.SetItemIndex(2);
  // An item with more than text shows through the content area, so the text part is left empty.
  EXPECT_EQ(text->Text(), u"");
  EXPECT_EQ(middle(), kRedPixel);
  // Two numbered items plus the red one: showing it in the closed box adds nothing to the list.
  EXPECT_EQ(combo.ListBox()->Count(), 3);  // the copy shown is none of the list's items

  combo.SetItemIndex(0);
  EXPECT_EQ(text->Text(), u"item 0");
  EXPECT_NE(middle(), kRedPixel);
  // Going back to a plain text item removes the copy from the content area.
  EXPECT_TRUE(content->ChildList().empty());
}

// Keys and the wheel on the closed box, from item 1 of four.
struct StepCase {
  const char* name;
  // A zero key selects the wheel branch of the test and uses the wheel field; otherwise the wheel
  // field is ignored.
  uint16_t key;  // 0: the wheel
  int wheel;
  int expected;
};

// Lets gtest print a case by its name in failure messages instead of its raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class ComboSteps : public ComboBox, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ComboSteps, MoveTheSelection) {
  const StepCase& c = GetParam();
  ToxComboBox& combo = Combo(4);
  combo.SetItemIndex(1);
  combo.SetFocus();
  senders_.clear();
  // A key goes to the focused box; the wheel is turned over the box's area at (50, 30).
  if (c.key) {
    Key(c.key);
  } else {
    Wheel({50, 30}, c.wheel);
  }
  EXPECT_EQ(combo.ItemIndex(), c.expected);
  // One OnChange for each move that lands on another item; a case whose expected index is still 1
  // must fire none.
  EXPECT_EQ(senders_.size(), c.expected == 1 ? 0u : 1u);
  EXPECT_FALSE(combo.IsDroppedDown());
}

// Each case's name becomes its test name. Starting from item 1, a negative wheel delta moves to
// the next item and a positive one to the previous.
INSTANTIATE_TEST_SUITE_P(Cases, ComboSteps,
                         ::testing::Values(StepCase{"DownIsTheNext", platform::kKeyDown, 0, 2},
                                           StepCase{"RightIsTheNext", platform::kKeyRight, 0, 2},
                                           StepCase{"UpIsThePrevious", platform::kKeyUp, 0, 0},
                                           StepCase{"LeftIsThePrevious", platform::kKeyLeft, 0, 0},
                                           StepCase{"EndIsTheLast", platform::kKeyEnd, 0, 3},
                                           StepCase{"HomeIsTheFirst", platform::kKeyHome, 0, 0},
                                           StepCase{"WheelDownIsTheNext", 0, -120, 2},
                                           StepCase{"WheelUpIsThePrevious", 0, 120, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With two items, index 1 is the last, so both Down and the wheel stay put and fire no OnChange.
TEST_F(ComboBox, StepsStopAtTheEnds) {
  ToxComboBox& combo = Combo(2);
  combo.SetItemIndex(1);
  combo.SetFocus();
  senders_.clear();
  Key(platform::kKeyDown);
  Wheel({50, 30}, -120);
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_TRUE(senders_.empty());
}

TEST_F(ComboBox, ItemsStreamAsTheComboBoxsChildren) {
  ToxComboBox& combo = Combo(3);
  combo.SetItemIndex(1);
  ToxMemoryStream stream;
  WriteComponentToStream(stream, combo);
  stream.SetPosition(0);
  ToxMemoryStream text;
  // The binary form is turned into text so the class names written can be searched for.
  ObjectBinaryToText(stream, text);
  const std::string written(text.Bytes().begin(), text.Bytes().end());
  EXPECT_NE(written.find("object : ToxListBoxItem"), std::string::npos) << written;
  // Neither the popup nor the list box inside it is written; only the items go out, as children of
  // the combo box.
  EXPECT_EQ(written.find("ToxPopup"), std::string::npos) << written;
  EXPECT_EQ(written.find("ToxComboListBox"), std::string::npos) << written;

  auto& read = Add<ToxComboBox>({20, 60, 120, 83});
  int changes = 0;
  read.OnChange = [&](ToxObject*) { ++changes; };
  stream.SetPosition(0);
  // The items and the index read back without firing the new box's OnChange, which the zero count
  // checks.
  ToxObjectReader(stream, {}).ReadRoot(read);
  EXPECT_EQ(read.Count(), 3);
  EXPECT_EQ(read.ItemIndex(), 1);
  EXPECT_EQ(read.GetData(), "item 1");
  EXPECT_EQ(changes, 0);
}

TEST_F(ComboBox, StringComboBoxesMakeTheirItemsFromTexts) {
  auto& combo = Add<ToxStringComboBox>({20, 20, 120, 43});
  combo.Strings().Add(u"red");
  combo.Strings().Add(u"green");
  combo.SetItemIndex(1);
  EXPECT_EQ(combo.Count(), 2);
  EXPECT_EQ(combo.GetData(), "green");
  combo.DropDown();
  // Two strings, yet the popup is still eight rows of 19.
  EXPECT_FLOAT_EQ(combo.Popup()->Height(), 8 * 19);
}

// The popup opened in a window of its own, as in the program.
class ComboWindowed : public ComboBox {
 protected:
  static void SetUpTestSuite() {
    // Popup windows are widgets: the application must be a widget application.
    widgets_ = MakeTestApplication<QApplication>("tests_controls");
    ComboBox::SetUpTestSuite();
  }
  static void TearDownTestSuite() {
    ComboBox::TearDownTestSuite();
    delete widgets_;
    widgets_ = nullptr;
  }

  ComboWindowed() {
    // Each popup the combo box opens gets a real Qt popup window; the caller owns it through the
    // returned unique_ptr, and window_ keeps only a non-owning pointer to the latest one, for
    // sending Qt events to it.
    SetPopupWindowService([this](platform::ISceneInput* input, int w, int h, bool stays_open) {
      auto window = std::make_unique<platform::PopupWindow>(input, w, h, stays_open);
      window_ = window.get();
      return std::unique_ptr<platform::IPopupWindow>(std::move(window));
    });
  }
  ~ComboWindowed() override {
    // Drops the service so that later tests see no popup windows.
    SetPopupWindowService(nullptr);
    platform::ProcessPendingEvents();  // closed windows go now (ASan watches)
  }

  // Shared by all tests of the suite and held across them.
  static inline QApplication* widgets_ = nullptr;
  platform::PopupWindow* window_ = nullptr;
};

enum class CloseWay { kChoice, kEscape, kClickOutside };

class CloseWays : public ComboWindowed, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(CloseWays, CloseThePopupWithOnChangeOnlyForAChoice) {
  ToxComboBox& combo = Combo(4);
  combo.SetItemIndex(0);
  senders_.clear();
  Click({50, 30});
  ASSERT_TRUE(combo.IsDroppedDown());
  ToxCustomScene* own = combo.Popup()->PopupScene();
  ASSERT_NE(own, nullptr);
  switch (GetParam()) {
    case CloseWay::kChoice: {
      const ToxPoint p = ItemAt(combo, 2);
      // A move, a left press and a release at the item's point, all given to the popup's own scene
      // as its window would give them.
      own->SurfaceMouseMove(0, p.X, p.Y);
      own->SurfaceMouseDown(platform::PointerButton::Left, platform::kFlagLeft, p.X, p.Y);
      own->SurfaceMouseUp(platform::PointerButton::Left, 0, p.X, p.Y);
      break;
    }
    case CloseWay::kEscape:
      own->SurfaceKeyDown(platform::kKeyEscape, 0);
      break;
    case CloseWay::kClickOutside: {
      // A left press at (−40, −40) in the popup window's own coordinates, which lies outside the
      // window.
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(-40, -40), QPointF(0, 0), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(window_->Window(), &press);
      break;
    }
  }
  // The popup window may close only once its events are processed, so the loop runs until the box
  // reports it closed.
  EXPECT_TRUE(platform::ProcessEventsUntil([&] { return !combo.IsDroppedDown(); }));
  const bool chosen = GetParam() == CloseWay::kChoice;
  EXPECT_EQ(combo.ItemIndex(), chosen ? 2 : 0);
  EXPECT_EQ(senders_.size(), chosen ? 1u : 0u);
  // Closed, the popup is back under the box's parent, whichever way it closed.
  EXPECT_EQ(combo.Popup()->Parent(), combo.Parent());
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseWays,
                         ::testing::Values(CloseWay::kChoice, CloseWay::kEscape,
                                           CloseWay::kClickOutside),
                         [](const auto& info) {
                           switch (info.param) {
                             case CloseWay::kChoice:
                               return std::string("Choice");
                             case CloseWay::kEscape:
                               return std::string("Escape");
                             // Only kClickOutside reaches this branch, given the values listed
                             // above.
                             default:
                               return std::string("ClickOutside");
                           }
                         });

// Without popup windows, Escape and a press outside close the list on top of the scene as
// they close a popup window: without a change, and neither reaches the form. A cancel button
// stands where the press goes.
class InSceneCloseWays : public ComboBox, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(InSceneCloseWays, CloseTheListWithoutAChangeAndGoNoFurther) {
  ToxComboBox& combo = Combo(4);
  combo.SetItemIndex(0);
  senders_.clear();
  // The button covers (200, 200) to (280, 223), so the click at (240, 210) lands on it; as the
  // cancel button, Escape can press it too.
  auto& cancel = Add<ToxButton>({200, 200, 280, 223});
  cancel.SetCancel(true);
  int cancel_clicks = 0, modal_results = 0;
  cancel.OnClick = [&](ToxObject*) { ++cancel_clicks; };
  scene_.OnModalResult = [&](int) { ++modal_results; };
  Click({50, 30});
  ASSERT_TRUE(combo.IsDroppedDown());
  // No window service is set in this fixture, so the list has no scene of its own.
  ASSERT_EQ(combo.Popup()->PopupScene(), nullptr);  // on top of the scene

  if (GetParam() == CloseWay::kEscape) {
    Key(platform::kKeyEscape);
  } else {
    Click({240, 210});
  }
  EXPECT_FALSE(combo.IsDroppedDown());
  EXPECT_EQ(combo.ItemIndex(), 0);
  EXPECT_TRUE(senders_.empty());
  EXPECT_EQ(cancel_clicks, 0);
  EXPECT_EQ(modal_results, 0);
  // The press outside did not take focus from the box.
  EXPECT_EQ(scene_.Focused(), &combo);

  // Closed, the scene is the form's again.
  Click({240, 210});
  EXPECT_EQ(cancel_clicks, 1);
  Key(platform::kKeyEscape);
  EXPECT_EQ(cancel_clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, InSceneCloseWays,
                         ::testing::Values(CloseWay::kEscape, CloseWay::kClickOutside),
                         [](const auto& info) {
                           return std::string(info.param == CloseWay::kEscape ? "Escape"
                                                                              : "ClickOutside");
                         });

// Keys while the list is open, from item 1 of four: arrows, Home and End move through the
// list, Enter chooses what they reached, Escape goes back to item 1.
struct OpenListCase {
  const char* name;
  std::vector<uint16_t> keys;
  int expected;  // the index after the keys
  bool open;     // still open after the keys
  size_t changes;
};

void PrintTo(const OpenListCase& c, std::ostream* os) {
  *os << c.name;
}

// Short names that keep the case table below readable.
constexpr uint16_t kDown = platform::kKeyDown, kUp = platform::kKeyUp, kEnter = platform::kKeyEnter,
                   kEscape = platform::kKeyEscape;

// From item 1 of four: Down and Right move to the next item, Up to the previous. While the list is
// open the index follows the keys at once, but OnChange waits for Enter and fires only if the
// chosen index is not the one held at drop-down; Escape restores that index.
const OpenListCase kOpenListCases[] = {
    {"DownThenEnterChoosesTheNext", {kDown, kEnter}, 2, false, 1},
    {"TwoDownsThenEnterChooseTheLast", {kDown, kDown, kEnter}, 3, false, 1},
    {"UpThenEnterChoosesThePrevious", {kUp, kEnter}, 0, false, 1},
    {"HomeThenEnterChoosesTheFirst", {platform::kKeyHome, kEnter}, 0, false, 1},
    {"EndThenEnterChoosesTheLast", {platform::kKeyEnd, kEnter}, 3, false, 1},
    {"EnterAloneKeepsTheChoice", {kEnter}, 1, false, 0},
    {"ArrowsAloneKeepTheListOpen", {kDown, platform::kKeyRight}, 3, true, 0},
    {"EscapeAfterArrowsGoesBack", {kDown, kDown, kEscape}, 1, false, 0},
};

class OpenListKeys : public ComboBox, public ::testing::WithParamInterface<OpenListCase> {};

TEST_P(OpenListKeys, DriveTheListOnTopOfTheScene) {
  const OpenListCase& c = GetParam();
  ToxComboBox& combo = Combo(4);
  combo.SetItemIndex(1);
  senders_.clear();
  Click({50, 30});
  ASSERT_TRUE(combo.IsDroppedDown());
  ASSERT_EQ(combo.Popup()->PopupScene(), nullptr);
  // Each key goes through the scene, which the open list takes before the form.
  for (uint16_t key : c.keys) Key(key);
  EXPECT_EQ(combo.IsDroppedDown(), c.open);
  EXPECT_EQ(combo.ItemIndex(), c.expected);
  EXPECT_EQ(senders_.size(), c.changes);
  // The data is checked only when a change was made.
  if (c.changes) {
    EXPECT_EQ(combo.GetData(), "item " + std::to_string(c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenListKeys, ::testing::ValuesIn(kOpenListCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComboBox, APressInsideTheListOnTopOfTheSceneKeepsItOpen) {
  ToxComboBox& combo = Combo(4);
  Click({50, 30});
  ASSERT_TRUE(combo.IsDroppedDown());
  const ToxPoint p = ItemAt(combo, 1);
  // The press alone must not close the list; the choice and the closing come with the release.
  Press(p);
  EXPECT_TRUE(combo.IsDroppedDown());
  Release(p);
  EXPECT_FALSE(combo.IsDroppedDown());
  EXPECT_EQ(combo.ItemIndex(), 1);
}

class OpenWindowKeys : public ComboWindowed, public ::testing::WithParamInterface<OpenListCase> {};

// The list's own window has the keyboard while it is open.
TEST_P(OpenWindowKeys, DriveTheListInItsWindow) {
  const OpenListCase& c = GetParam();
  ToxComboBox& combo = Combo(4);
  combo.SetItemIndex(1);
  senders_.clear();
  Click({50, 30});
  ASSERT_TRUE(combo.IsDroppedDown());
  ToxCustomScene* own = combo.Popup()->PopupScene();
  ASSERT_NE(own, nullptr);
  // Keys go straight to the popup's scene; the matching key up is sent only while the list is
  // still open, so none is sent after a key that closed it.
  for (uint16_t key : c.keys) {
    own->SurfaceKeyDown(key, 0);
    if (combo.IsDroppedDown()) own->SurfaceKeyUp(key, 0);
  }
  // Closing through the window may be delayed until events are processed, so the loop waits for
  // the expected open or closed state.
  EXPECT_TRUE(platform::ProcessEventsUntil([&] { return combo.IsDroppedDown() == c.open; }));
  EXPECT_EQ(combo.ItemIndex(), c.expected);
  EXPECT_EQ(senders_.size(), c.changes);
  // Cases that leave the list open close it here, before the fixture goes away.
  if (c.open) combo.CloseUp();
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenWindowKeys, ::testing::ValuesIn(kOpenListCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComboWindowed, AComboBoxThatDiesOpenTakesItsPopupAlong) {
  ToxComboBox* combo = &Combo(3);
  combo->DropDown();
  ASSERT_NE(combo->Popup()->PopupScene(), nullptr);
  // A weak reference turns false once the popup it points to is destroyed.
  const ToxWeakRef<ToxObject> popup(combo->Popup());
  delete combo;
  EXPECT_FALSE(popup);
  // Lets any deferred destruction of the popup window run within this test.
  platform::ProcessPendingEvents();  // the window goes (ASan watches)
}

TEST_F(ComboBox, AComboBoxThatDiesOpenInItsSceneTakesItsPopupAlong) {
  ToxComboBox* combo = &Combo(3);
  Click({50, 30});
  ASSERT_TRUE(combo->IsDroppedDown());
  const ToxWeakRef<ToxObject> popup(combo->Popup());
  delete combo;
  EXPECT_FALSE(popup);
  // The click lands where the deleted list was shown and must go through the scene without it.
  Click({50, 100});  // where the list was
}

// Popup boxes.

class PopupBox : public ControlInputScene {
 protected:
  PopupBox() {
    // At (20, 40), 100 × 21, with the items small, medium and large.
    box_ = &Add<ToxPopupBox>({20, 40, 120, 61});
    for (const char16_t* text : {u"small", u"medium", u"large"}) box_->Items().Add(text);
    // Counts every OnChange of the box.
    box_->OnChange = [this](ToxObject*) { ++changes_; };
  }
  // Drops the stub menu service so that later tests do not see it.
  ~PopupBox() override { SetMenuService(nullptr); }

  ToxPopupBox* box_ = nullptr;
  int changes_ = 0;
};

TEST_F(PopupBox, TheIndexShowsItsTextAndATextSelectsItsIndex) {
  box_->SetItemIndex(1);
  EXPECT_EQ(box_->Text(), u"medium");
  // Setting the index sets the text too.
  EXPECT_EQ(changes_, 1);
  box_->SetText(u"large");
  EXPECT_EQ(box_->ItemIndex(), 2);
  EXPECT_EQ(box_->GetData(), "large");
  box_->SetText(u"huge");
  EXPECT_EQ(box_->ItemIndex(), -1);
  EXPECT_EQ(box_->Text(), u"");
  box_->SetItemIndex(7);  // beyond the items
  EXPECT_EQ(box_->ItemIndex(), -1);
  // Four calls but three changes: SetItemIndex(7) leaves the index at −1, where SetText("huge")
  // had already put it, while the other three each move the index.
  EXPECT_EQ(changes_, 3);
}

TEST_F(PopupBox, TheChoiceSurvivesANewLookAndAStream) {
  box_->SetItemIndex(1);
  // Changing the look rebuilds what the box shows, yet the index and its text survive it.
  box_->SetResource("hudpopupboxstyle");  // the look shows the text again
  EXPECT_EQ(box_->ItemIndex(), 1);
  EXPECT_EQ(box_->Text(), u"medium");

  // A form names the items and the index, not the text.
  const std::string form =
      "object Box: ToxPopupBox\n"
      "  Items.strings = (\n"
      "    'small'\n"
      "    'medium')\n"
      "  ItemIndex = 1\n"
      "end\n";
  ToxMemoryStream text(std::vector<uint8_t>(form.begin(), form.end()));
  ToxMemoryStream binary;
  ObjectTextToBinary(text, binary);
  auto& read = *new ToxPopupBox(nullptr);  // takes its look once read, as forms do
  read.SetParent(root_);
  binary.SetPosition(0);
  ToxObjectReader(binary, {}).ReadRoot(read);
  // The look is applied only after reading, so the shown text must come from the index read, not
  // from a text stored in the form.
  read.ApplyResource();
  EXPECT_EQ(read.ItemIndex(), 1);
  auto* shown = dynamic_cast<ToxText*>(read.FindResource("text"));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Text(), u"medium");
}

TEST_F(PopupBox, AClickOffersTheItemsCentredOnTheBoxAndTakesTheChoice) {
  box_->SetItemIndex(0);
  changes_ = 0;
  std::vector<std::u16string> offered;
  std::vector<bool> checked;
  ToxPoint shown_at{};
  int answer = 2;
  // The stub records each entry's caption and checked flag and where the menu is shown, then
  // returns answer as the chosen index, −1 meaning nothing chosen.
  SetMenuService([&](const std::vector<platform::MenuEntry>& entries, int x, int y) {
    offered.clear();
    checked.clear();
    for (const auto& entry : entries) {
      offered.push_back(entry.caption);
      checked.push_back(entry.checked);
    }
    shown_at = {static_cast<float>(x), static_cast<float>(y)};
    return answer;
  });
  Click({50, 50});
  EXPECT_EQ(offered, (std::vector<std::u16string>{u"small", u"medium", u"large"}));
  EXPECT_EQ(checked, (std::vector<bool>{true, false, false}));  // the current one
  // Three 20-unit rows around the middle of a 21 high box: 19 above its top.
  const ToxPoint expected = scene_.LocalToScreen({20, 40 - 19});
  EXPECT_FLOAT_EQ(shown_at.X, expected.X);
  EXPECT_FLOAT_EQ(shown_at.Y, expected.Y);
  EXPECT_EQ(box_->ItemIndex(), 2);
  EXPECT_EQ(box_->Text(), u"large");
  EXPECT_EQ(changes_, 1);

  answer = -1;  // dismissed: Escape or a click outside the menu
  Click({50, 50});
  // The menu marks large as current, since the first click chose it.
  EXPECT_EQ(checked, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(box_->ItemIndex(), 2);
  EXPECT_EQ(changes_, 1);
}

}  // namespace
}  // namespace oxbow::testing
