// Keys through the scene host: Tab order, the clipboard shortcuts, typed characters, dialog
// keys, Escape and the context-menu key.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "scene_input_fixture.h"

namespace oxbow {
namespace {

using testing::Log;
using testing::SceneInputTest;

// Writes the event name, key, character code and shift state as decimal numbers. For example,
// KeyText("down", 0, u'c', ssCtrl) gives "down 0 99 " followed by the value of ssCtrl.
std::string KeyText(const char* what, uint16_t key, char16_t key_char, ToxShiftState shift) {
  return std::string(what) + " " + std::to_string(key) + " " +
         std::to_string(static_cast<int>(key_char)) + " " + std::to_string(shift);
}

// Logs the keys that reach an object and the dialog keys offered to it.
class KeyProbe : public ToxVisualObject {
 public:
  // Constructed without an owner, then parented, placed at (20, 20) with size 60 by 30, and made
  // focusable.
  KeyProbe(ToxVisualObject* parent, Log& log, std::string name)
      : ToxVisualObject(nullptr), log_(log), name_(std::move(name)) {
    SetParent(parent);
    SetBounds(20, 20, 60, 30);
    SetCanFocused(true);
    OnKeyDown = [this](uint16_t& key, char16_t& key_char, ToxShiftState shift) {
      log_.push_back(name_ + ":" + KeyText("down", key, key_char, shift));
    };
    OnKeyUp = [this](uint16_t& key, char16_t& key_char, ToxShiftState shift) {
      log_.push_back(name_ + ":" + KeyText("up", key, key_char, shift));
    };
  }

  // Logs the offer, then sets key to 0 when it equals take. A key set to 0 reaches later handlers
  // as 0.
  void DialogKey(uint16_t& key, ToxShiftState shift) override {
    log_.push_back(name_ + ":" + KeyText("dialog", key, 0, shift));
    if (key == take) key = 0;
  }

  // A dialog key this object handles (a default or cancel button would).
  uint16_t take = 0;

 private:
  Log& log_;
  std::string name_;
};

class SceneKeys : public SceneInputTest {
 protected:
  // Records every modal result the scene reports and starts each test with the box focused.
  SceneKeys() {
    scene_.OnModalResult = [this](int result) { modal_results_.push_back(result); };
    box_ = new KeyProbe(root_, log_, "box");
    box_->SetFocus();
  }
  KeyProbe* box_;
  std::vector<int> modal_results_;
};

// Clipboard shortcuts and typed characters reach the focused object as a key-down and a
// key-up of the character alone.
struct CharCase {
  const char* name;
  std::optional<uint16_t> key;  // a key press with Meta, else the text below is typed
  std::u16string text;
  unsigned flags;
  char16_t expected_char;
  ToxShiftState expected_shift;
};

void PrintTo(const CharCase& c, std::ostream* os) {
  *os << c.name;
}

class SceneChars : public SceneKeys, public ::testing::WithParamInterface<CharCase> {};

// Sends either a key press or a typed text. Either way, exactly one key-down and one key-up must
// arrive, with key 0 and the expected character.
TEST_P(SceneChars, ReachTheFocusedObjectAsKeyDownAndKeyUp) {
  const CharCase& c = GetParam();
  if (c.key)
    scene_.SurfaceKeyDown(*c.key, c.flags);
  else
    scene_.SurfaceText(c.text, c.flags);
  EXPECT_EQ(log_, (Log{"box:" + KeyText("down", 0, c.expected_char, c.expected_shift),
                       "box:" + KeyText("up", 0, c.expected_char, c.expected_shift)}));
}

// Meta with a letter becomes that lowercase letter with ssCtrl, and Shift is dropped: CommandV
// passes ssMeta | ssShift and expects ssCtrl. The control characters 0x03, 0x16, 0x18 and 0x1A map
// to c, v, x and z. An accented character keeps its own shift state.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneChars,
    ::testing::Values(CharCase{"CommandC", 'C', u"", ssMeta, u'c', ssCtrl},
                      CharCase{"CommandV", 'V', u"", ssMeta | ssShift, u'v', ssCtrl},
                      CharCase{"CommandX", 'X', u"", ssMeta, u'x', ssCtrl},
                      CharCase{"CommandZ", 'Z', u"", ssMeta, u'z', ssCtrl},
                      CharCase{"ControlCharacter3", std::nullopt, u"\x03", ssCtrl, u'c', ssCtrl},
                      CharCase{"ControlCharacter22", std::nullopt, u"\x16", ssCtrl, u'v', ssCtrl},
                      CharCase{"ControlCharacter24", std::nullopt, u"\x18", ssCtrl, u'x', ssCtrl},
                      CharCase{"ControlCharacter26", std::nullopt, u"\x1a", ssCtrl, u'z', ssCtrl},
                      CharCase{"AccentedCharacter", std::nullopt, u"\u00e9", ssShift, u'\u00e9',
                               ssShift}),
    [](const ::testing::TestParamInfo<CharCase>& info) { return info.param.name; });

// An input method commits whole words, and a character beyond the Basic Multilingual Plane is
// two units: nothing of the text may be lost.
TEST_F(SceneKeys, EveryUnitOfATypedTextArrivesInTurn) {
  // é is one UTF-16 unit and the emoji is two surrogate units. The test expects three down/up
  // pairs, six entries in all, in unit order.
  scene_.SurfaceText(u"\u00e9\U0001F600", ssShift);
  Log expected;
  for (const char16_t c : std::u16string(u"\u00e9\U0001F600"))
    for (const char* what : {"down", "up"})
      expected.push_back("box:" + KeyText(what, 0, c, ssShift));
  EXPECT_EQ(log_, expected);
}

// The Ctrl+C key-down arrives with key 'C' and no character. Delete arrives as a key-down only:
// the key-up adds no entry, and the empty text adds nothing.
TEST_F(SceneKeys, OtherKeysReachTheFocusedObjectAloneWithoutACharacter) {
  scene_.SurfaceKeyDown('C', ssCtrl);  // Ctrl+C types its character separately
  scene_.SurfaceKeyDown(platform::kKeyDelete, ssShift);
  scene_.SurfaceKeyUp(platform::kKeyDelete, ssShift);
  scene_.SurfaceText(u"", 0);
  EXPECT_EQ(log_, (Log{"box:" + KeyText("down", 'C', 0, ssCtrl),
                       "box:" + KeyText("down", platform::kKeyDelete, 0, ssShift)}));
}

// Each key-down is offered as a dialog key first to the focused box and then to cancel, and only
// then delivered to the box as a key-down. cancel takes Enter, so the box receives that key-down
// with key 0.
TEST_F(SceneKeys, DialogKeysGoToTheFirstRootBeforeTheFocusedObject) {
  auto* cancel = new KeyProbe(root_, log_, "cancel");
  cancel->take = platform::kKeyEnter;
  scene_.SurfaceKeyDown(platform::kKeyDown, 0);
  // What a dialog key handler took arrives as 0.
  scene_.SurfaceKeyDown(platform::kKeyEnter, 0);
  EXPECT_EQ(log_, (Log{"box:" + KeyText("dialog", platform::kKeyDown, 0, 0),
                       "cancel:" + KeyText("dialog", platform::kKeyDown, 0, 0),
                       "box:" + KeyText("down", platform::kKeyDown, 0, 0),
                       "box:" + KeyText("dialog", platform::kKeyEnter, 0, 0),
                       "cancel:" + KeyText("dialog", platform::kKeyEnter, 0, 0),
                       "box:" + KeyText("down", 0, 0, 0)}));
}

// Escape that no one takes is offered as a dialog key, then ends the modal loop with
// kModalResultCancel. No key-down follows.
TEST_F(SceneKeys, EscapeEndsTheModalLoopWithCancelAndGoesNoFurther) {
  scene_.SurfaceKeyDown(platform::kKeyEscape, 0);
  EXPECT_EQ(modal_results_, std::vector<int>{ToxCustomScene::kModalResultCancel});
  EXPECT_EQ(log_, (Log{"box:" + KeyText("dialog", platform::kKeyEscape, 0, 0)}));
}

// Once the box takes Escape, no modal result is reported, but the box still gets a key-down with
// key 0.
TEST_F(SceneKeys, AnEscapeThatADialogKeyHandlerTookEndsNothing) {
  box_->take = platform::kKeyEscape;
  scene_.SurfaceKeyDown(platform::kKeyEscape, 0);
  EXPECT_TRUE(modal_results_.empty());
  EXPECT_EQ(log_.back(), "box:" + KeyText("down", 0, 0, 0));
}

// The fake menu service records where the menu opens. It is reset afterwards so later tests use
// the default. The box's key handlers see nothing.
TEST_F(SceneKeys, TheContextMenuKeyOpensTheMenuAtTheCentre) {
  ToxPopupMenu menu(nullptr);
  menu.AddItem(u"Paste");
  box_->SetPopupMenu(&menu);
  std::optional<ToxPoint> shown;
  SetMenuService([&](const std::vector<platform::MenuEntry>&, int x, int y) {
    shown = ToxPoint{static_cast<float>(x), static_cast<float>(y)};
    return -1;
  });
  scene_.SurfaceKeyDown(platform::kKeyContextMenu, 0);
  SetMenuService(nullptr);
  // The centre (30, 15) of the box at (20, 20), on a window at (1000, 500).
  EXPECT_EQ(shown, (ToxPoint{1050, 535}));
  EXPECT_TRUE(log_.empty());
}

// With nothing focused, key-downs, typed text and the context-menu key all go unlogged.
TEST_F(SceneKeys, KeysWithoutAFocusedObjectGoNowhere) {
  scene_.SetFocused(nullptr);
  scene_.SurfaceKeyDown('A', 0);
  scene_.SurfaceText(u"a", 0);
  scene_.SurfaceKeyDown(platform::kKeyContextMenu, 0);
  EXPECT_TRUE(log_.empty());
}

// The replacing OnKeyDown deletes the box without logging. The scene then clears its focus and
// sends no key-up to the freed object.
TEST_F(SceneKeys, AFocusedObjectFreedByItsKeyDownGetsNoKeyUp) {
  box_->OnKeyDown = [this](uint16_t&, char16_t&, ToxShiftState) { delete box_; };
  scene_.SurfaceText(u"a", 0);
  EXPECT_EQ(scene_.Focused(), nullptr);
  EXPECT_TRUE(log_.empty());
}

// Tab over a root whose tab list holds eight objects, focusable at 2, 5 and 7.
struct TabCase {
  const char* name;
  bool shift;
  int focused;  // -1: none
  int expected;
};

void PrintTo(const TabCase& c, std::ostream* os) {
  *os << c.name;
}

class SceneTab : public SceneInputTest, public ::testing::WithParamInterface<TabCase> {
 protected:
  // Eight root children are added, and only 2, 5 and 7 can take focus. Each one logs "key" if any
  // key-down reaches it.
  SceneTab() {
    for (int i = 0; i < 8; ++i) {
      entries_.push_back(Add("e" + std::to_string(i), {0, 0, 10, 10}));
      entries_.back()->SetCanFocused(i == 2 || i == 5 || i == 7);
      entries_.back()->OnKeyDown = [this](uint16_t&, char16_t&, ToxShiftState) {
        log_.push_back("key");
      };
    }
  }
  std::vector<ToxVisualObject*> entries_;
};

TEST_P(SceneTab, MovesTheFocusInTabOrder) {
  const TabCase& c = GetParam();
  if (c.focused >= 0) entries_[static_cast<size_t>(c.focused)]->SetFocus();
  scene_.SurfaceKeyDown(platform::kKeyTab, c.shift ? ToxShiftState{ssShift} : ToxShiftState{0});
  EXPECT_EQ(scene_.Focused(), entries_[static_cast<size_t>(c.expected)]);
  EXPECT_TRUE(log_.empty());  // Tab itself reaches nobody
}

// Tab from the last focusable wraps to the first, and Shift+Tab walks backwards. With nothing
// focused, Tab picks the first focusable and Shift+Tab the last.
INSTANTIATE_TEST_SUITE_P(Cases, SceneTab,
                         ::testing::Values(TabCase{"TabFrom5To7", false, 5, 7},
                                           TabCase{"TabFrom7WrapsTo2", false, 7, 2},
                                           TabCase{"ShiftTabFrom5To2", true, 5, 2},
                                           TabCase{"ShiftTabFrom2WrapsTo7", true, 2, 7},
                                           TabCase{"TabWithoutFocusTo2", false, -1, 2},
                                           TabCase{"ShiftTabWithoutFocusTo7", true, -1, 7}),
                         [](const ::testing::TestParamInfo<TabCase>& info) {
                           return info.param.name;
                         });

TEST_F(SceneInputTest, TabAndShiftTabMoveBetweenTwoFields) {
  ToxVisualObject* first = Add("first", {0, 0, 10, 10});
  ToxVisualObject* second = Add("second", {0, 20, 10, 30});
  for (ToxVisualObject* o : {first, second}) o->SetCanFocused(true);
  std::vector<ToxVisualObject*> visited;
  // Three plain Tabs from no focus give first, second, first. Two Shift+Tabs then give second,
  // first.
  for (const ToxShiftState shift : {0u, 0u, 0u, unsigned{ssShift}, unsigned{ssShift}}) {
    scene_.SurfaceKeyDown(platform::kKeyTab, shift);
    visited.push_back(scene_.Focused());
  }
  EXPECT_EQ(visited, (std::vector<ToxVisualObject*>{first, second, first, second, first}));
}

// box_ was added in the fixture, so it comes first in root's list. a2 is disabled and b is hidden,
// so a2, b and b1 are skipped, giving the order a1, c, box_, a1.
TEST_F(SceneKeys, TabWalksTheNestedTabListsDepthFirstPastWhatCannotTakeTheFocus) {
  // root: box, a (a1, a2 disabled), b hidden (b1), c
  ToxVisualObject* a = Add("a", {0, 0, 10, 10});
  ToxVisualObject* a1 = Add("a1", {0, 0, 10, 10}, a);
  ToxVisualObject* a2 = Add("a2", {0, 0, 10, 10}, a);
  ToxVisualObject* b = Add("b", {0, 0, 10, 10});
  ToxVisualObject* b1 = Add("b1", {0, 0, 10, 10}, b);
  ToxVisualObject* c = Add("c", {0, 0, 10, 10});
  for (ToxVisualObject* o : {a1, a2, b, b1, c}) o->SetCanFocused(true);
  a2->SetEnabled(false);
  b->SetVisible(false);
  std::vector<ToxVisualObject*> visited;
  for (int i = 0; i < 4; ++i) {
    scene_.SurfaceKeyDown(platform::kKeyTab, 0);
    visited.push_back(scene_.Focused());
  }
  EXPECT_EQ(visited, (std::vector<ToxVisualObject*>{a1, c, box_, a1}));
  // The list becomes c, box_, a, b. Shift+Tab from a1 goes back to box_, and then to c.
  c->SetTabOrder(0);  // the list now starts with c
  scene_.SurfaceKeyDown(platform::kKeyTab, ssShift);
  EXPECT_EQ(scene_.Focused(), box_);
  scene_.SurfaceKeyDown(platform::kKeyTab, ssShift);
  EXPECT_EQ(scene_.Focused(), c);
}

}  // namespace
}  // namespace oxbow
