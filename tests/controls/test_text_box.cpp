// The text box: typing, deleting, moving and selecting by keys and by the pointer (also over
// accented, CJK and emoji text, whose characters are never split), the clipboard, committing,
// scrolling a long text, the caret and its blinking, and the context menu.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas_pixels.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/scene/ox_caret.h"
#include "oxbow/scene/ox_popup_menu.h"
#include "text_box_scene.h"

namespace oxbow {
namespace {

using testing::Channel;
using testing::FakeClipboard;
using testing::KeyPress;
using testing::PixelAt;
using testing::PixelDistance;
using testing::TextBoxScene;
using testing::UserStep;

// Key presses shared by the table-driven cases below; the optional second argument holds modifier
// flags, and flags combine with | as in the Ctrl+Shift+Left case.
constexpr unsigned kShift = platform::kFlagShift;
constexpr unsigned kCtrl = platform::kFlagCtrl;
const KeyPress kBack{platform::kKeyBack};
const KeyPress kDelete{platform::kKeyDelete};
const KeyPress kLeft{platform::kKeyLeft};
const KeyPress kRight{platform::kKeyRight};
const KeyPress kShiftLeft{platform::kKeyLeft, kShift};
const KeyPress kShiftRight{platform::kKeyRight, kShift};
const KeyPress kCtrlLeft{platform::kKeyLeft, kCtrl};
const KeyPress kCtrlRight{platform::kKeyRight, kCtrl};
const KeyPress kShiftHome{platform::kKeyHome, kShift};
const KeyPress kShiftEnd{platform::kKeyEnd, kShift};
const KeyPress kCtrlA{'A', kCtrl};
const KeyPress kReturn{platform::kKeyEnter};

// Each test starts with one text box added to the scene at Left 20, Top 20, Right 220, Bottom 42:
// 200 wide and 22 tall, so its middle row is 31.
class TextBoxTest : public TextBoxScene {
 protected:
  // A reference to a box the scene holds, added when the fixture is built and before any test body
  // runs.
  ToxTextBox& box_ = Add<ToxTextBox>({20, 20, 220, 42});
};

// Editing by keys -----------------------------------------------------------------------------

struct EditCase {
  const char* name;
  std::u16string text;
  // Where FocusAt puts the caret before the steps. Positions count UTF-16 units, so in u"a" +
  // kEmoji + u"b" position 1 is before the emoji and 3 is after it.
  int caret;
  // Each step is either a key press or a string that is typed.
  std::vector<UserStep> steps;
  std::u16string expected_text;
  int expected_caret;
  // Empty means that nothing is selected afterwards.
  std::u16string expected_selection;
};

// gtest calls this to print a failing parameter, so only the case name appears, not its strings
// and steps.
void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.name;
}

class TextBoxEditing : public TextBoxTest, public ::testing::WithParamInterface<EditCase> {};

// Sets the text, focuses with the caret at the given position, plays the steps, then checks the
// text, caret and selection.
TEST_P(TextBoxEditing, GivesTheTextCaretAndSelection) {
  const EditCase& c = GetParam();
  box_.SetText(c.text);
  FocusAt(box_, c.caret);
  Play(c.steps);
  // Texts are converted to UTF-8 before comparing, so a mismatch is reported as UTF-8 strings.
  EXPECT_EQ(Utf16ToUtf8(box_.Text()), Utf16ToUtf8(c.expected_text));
  EXPECT_EQ(box_.CaretPosition(), c.expected_caret);
  EXPECT_EQ(Utf16ToUtf8(box_.SelText()), Utf16ToUtf8(c.expected_selection));
}

// Position 2 in u"a" + kEmoji falls between the two halves, which no case may leave the caret at.
const std::u16string kEmoji = u"\U0001F600";  // two UTF-16 units

// Worked traces: TypingReplacesTheSelection selects "bcd" (1 to 4), and x replaces it to give
// "axef" with the caret at 2. CaretPutInsideAnEmojiGoesToItsStart moves End to 3, Shift+Left
// selects the whole emoji from 1 to 3, and b replaces it. CtrlRight from 0 in "one two  three"
// stops at 4, then at 9 past both spaces. ALoneLowHalfIsNoCharacter types an unpaired low
// surrogate, which leaves no trace.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxEditing,
    ::testing::Values(
        EditCase{"BackspaceAtTheEnd", u"hello", 5, {kBack}, u"hell", 4, u""},
        EditCase{"BackspaceAtTheStartDoesNothing", u"hello", 0, {kBack}, u"hello", 0, u""},
        EditCase{"DeleteInTheMiddle", u"abc", 1, {kDelete}, u"ac", 1, u""},
        EditCase{"DeleteAtTheEndDoesNothing", u"abc", 3, {kDelete}, u"abc", 3, u""},
        EditCase{"TypingInserts", u"ac", 1, {u"b"}, u"abc", 2, u""},
        EditCase{"ShiftRightSelects",
                 u"abcdef",
                 1,
                 {kShiftRight, kShiftRight, kShiftRight},
                 u"abcdef",
                 4,
                 u"bcd"},
        EditCase{"ShiftLeftShrinks",
                 u"abcdef",
                 1,
                 {kShiftRight, kShiftRight, kShiftRight, kShiftLeft},
                 u"abcdef",
                 3,
                 u"bc"},
        EditCase{"LeftClearsTheSelection",
                 u"abcdef",
                 1,
                 {kShiftRight, kShiftRight, kShiftRight, kLeft},
                 u"abcdef",
                 3,
                 u""},
        EditCase{"ShiftHomeSelectsToTheStart", u"abcdef", 4, {kShiftHome}, u"abcdef", 0, u"abcd"},
        EditCase{"ShiftEndSelectsToTheEnd", u"abcdef", 4, {kShiftEnd}, u"abcdef", 6, u"ef"},
        EditCase{"TypingReplacesTheSelection",
                 u"abcdef",
                 1,
                 {kShiftRight, kShiftRight, kShiftRight, u"x"},
                 u"axef",
                 2,
                 u""},
        EditCase{"BackspaceDeletesTheSelection",
                 u"abcdef",
                 1,
                 {kShiftRight, kShiftRight, kBack},
                 u"adef",
                 1,
                 u""},
        EditCase{"CtrlRightGoesToTheNextWord",
                 u"one two  three",
                 0,
                 {kCtrlRight},
                 u"one two  three",
                 4,
                 u""},
        EditCase{"CtrlRightPassesSeveralSpaces",
                 u"one two  three",
                 0,
                 {kCtrlRight, kCtrlRight},
                 u"one two  three",
                 9,
                 u""},
        EditCase{
            "CtrlRightInTheLastWordGoesToTheEnd", u"one two", 5, {kCtrlRight}, u"one two", 7, u""},
        EditCase{"CtrlLeftGoesToThePreviousWord",
                 u"one two  three",
                 9,
                 {kCtrlLeft},
                 u"one two  three",
                 4,
                 u""},
        EditCase{"CtrlShiftLeftSelectsAWord",
                 u"one two",
                 7,
                 {KeyPress{platform::kKeyLeft, kCtrl | kShift}},
                 u"one two",
                 4,
                 u"two"},
        EditCase{"CtrlASelectsAll", u"abc", 1, {kCtrlA}, u"abc", 3, u"abc"},
        EditCase{"ShiftLeftAfterSelectAllShrinksFromTheRight",
                 u"abc",
                 1,
                 {kCtrlA, kShiftLeft},
                 u"abc",
                 2,
                 u"ab"},
        EditCase{"TypingAfterSelectAllReplacesAll", u"abc", 1, {kCtrlA, u"z"}, u"z", 1, u""},
        EditCase{
            "AccentedText", u"", 0, {u"caf\u00e9 cr\u00e8me"}, u"caf\u00e9 cr\u00e8me", 10, u""},
        EditCase{"AccentedCharacterDeletedWhole", u"caf\u00e9", 4, {kBack}, u"caf", 3, u""},
        EditCase{"CjkText", u"", 0, {u"\u65e5\u672c\u8a9e", kLeft, kBack}, u"\u65e5\u8a9e", 1, u""},
        EditCase{"EmojiTypedInItsTwoHalves", u"ab", 1, {kEmoji}, u"a" + kEmoji + u"b", 3, u""},
        EditCase{"LeftStepsOverAWholeEmoji",
                 u"a" + kEmoji + u"b",
                 3,
                 {kLeft},
                 u"a" + kEmoji + u"b",
                 1,
                 u""},
        EditCase{"RightStepsOverAWholeEmoji",
                 u"a" + kEmoji + u"b",
                 1,
                 {kRight},
                 u"a" + kEmoji + u"b",
                 3,
                 u""},
        EditCase{"BackspaceDeletesAWholeEmoji", u"a" + kEmoji + u"b", 3, {kBack}, u"ab", 1, u""},
        EditCase{"DeleteDeletesAWholeEmoji", u"a" + kEmoji + u"b", 1, {kDelete}, u"ab", 1, u""},
        EditCase{"ShiftRightSelectsAWholeEmoji",
                 u"a" + kEmoji + u"b",
                 1,
                 {kShiftRight},
                 u"a" + kEmoji + u"b",
                 3,
                 kEmoji},
        EditCase{"CaretPutInsideAnEmojiGoesToItsStart",
                 u"a" + kEmoji,
                 1,
                 {KeyPress{platform::kKeyEnd}, kShiftLeft, u"b"},
                 u"ab",
                 2,
                 u""},
        EditCase{"ALoneLowHalfIsNoCharacter",
                 u"",
                 0,
                 {std::u16string(1, u'\xDE00'), u"a"},
                 u"a",
                 1,
                 u""}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// Setting the caret programmatically between the two halves moves it back to 1, the emoji's start,
// and not forward to 3.
TEST_F(TextBoxTest, TheCaretNeverRestsInsideAnEmoji) {
  box_.SetText(u"a" + kEmoji);
  box_.SetCaretPosition(2);
  EXPECT_EQ(box_.CaretPosition(), 1);
}

// With text removed, Backspace fires OnChangeTracking before OnTyping. At position 0 nothing is
// removed, yet OnTyping still fires alone.
TEST_F(TextBoxTest, BackspaceFiresChangeTrackingThenTyping) {
  std::vector<std::string> log;
  box_.OnChangeTracking = [&](ToxObject*) { log.push_back("tracking"); };
  box_.OnTyping = [&](ToxObject*) { log.push_back("typing"); };
  box_.SetText(u"hello");
  // Drops whatever SetText logged, so only the key's events are compared.
  log.clear();
  FocusAt(box_, 5);
  Key(platform::kKeyBack);
  EXPECT_EQ(log, (std::vector<std::string>{"tracking", "typing"}));
  FocusAt(box_, 0);
  log.clear();
  Key(platform::kKeyBack);
  EXPECT_EQ(log, std::vector<std::string>{"typing"}) << "nothing removed, still a key typed";
}

// The text is already at the limit of 3. x replaces the selected b, which keeps the length at 3. y
// would make it 4, so it is dropped, and the selection does not come back.
TEST_F(TextBoxTest, TypingBeyondMaxLengthIsDroppedAndTheSelectionCleared) {
  box_.SetMaxLength(3);
  box_.SetText(u"abc");
  FocusAt(box_, 1);
  Key(platform::kKeyRight, kShift);
  Type(u"xy");
  EXPECT_EQ(box_.Text(), u"axc") << "the first replaces b, the second is too many";
  EXPECT_EQ(box_.SelLength(), 0);
}

// A read-only box ignores typing, Backspace, Delete and every paste and cut shortcut, but copying
// still fills the fake clipboard. SetFocus selects the whole text, so the copy takes all of
// "fixed".
TEST_F(TextBoxTest, AReadOnlyBoxTakesNoEditsButCopies) {
  FakeClipboard clipboard;
  clipboard.text = u"pasted";
  box_.SetText(u"fixed");
  box_.SetReadOnly(true);
  box_.SetFocus();  // everything selected
  Play({u"x", kBack, kDelete, KeyPress{platform::kKeyInsert, kShift}});
  Type(u"\x16", kCtrl);  // Ctrl+V
  Type(u"\x18", kCtrl);  // Ctrl+X
  EXPECT_EQ(box_.Text(), u"fixed");
  Type(u"\x03", kCtrl);  // Ctrl+C
  EXPECT_EQ(clipboard.text, u"fixed");
}

// Committing -----------------------------------------------------------------------------------

TEST_F(TextBoxTest, AfterOneEditEveryReturnAndTheLossOfFocusCommit) {
  // A second box that takes the focus away, to test commits on loss of focus.
  auto& other = Add<ToxTextBox>({20, 60, 220, 82});
  int changes = 0;
  box_.OnChange = [&](ToxObject*) { ++changes; };
  box_.SetFocus();
  // Enter fires no OnChange until an edit is made in the current focus period.
  Key(platform::kKeyEnter);
  EXPECT_EQ(changes, 0) << "nothing edited since the focus came";
  Type(u"a");
  // After the single edit each Enter commits, so two presses give 2, and losing the focus gives a
  // third.
  Key(platform::kKeyEnter);
  Key(platform::kKeyEnter);
  EXPECT_EQ(changes, 2);
  other.SetFocus();
  EXPECT_EQ(changes, 3);
  box_.SetFocus();
  other.SetFocus();
  EXPECT_EQ(changes, 3) << "a new focus period starts unchanged";
}

// The pointer -----------------------------------------------------------------------------------

TEST_F(TextBoxTest, AClickThatFocusesPutsTheCaretAtThePointerWithNothingSelected) {
  box_.SetText(u"hello world");
  // Past the middle of the second l the caret goes after it, before the middle in front of it.
  Click(PointAt(box_, 4, -1));
  EXPECT_TRUE(box_.IsFocused());
  EXPECT_EQ(box_.CaretPosition(), 4);
  EXPECT_EQ(box_.SelLength(), 0);
  // The second click lands on the other side of the boundary at 4 and gives the same caret.
  Click(PointAt(box_, 4, 1));
  EXPECT_EQ(box_.CaretPosition(), 4);
}

// from and to are character positions where the press and release happen. expected_caret lies at
// the release end.
struct DragCase {
  const char* name;
  int from;
  int to;
  int expected_caret;
};

void PrintTo(const DragCase& c, std::ostream* os) {
  *os << c.name;
}

class TextBoxDragging : public TextBoxTest, public ::testing::WithParamInterface<DragCase> {};

// The press at from, a drag through the midpoint, and the release at to always span positions 1 to
// 5, so the selection is "ello" in both directions.
TEST_P(TextBoxDragging, SelectsBetweenPressAndPointer) {
  box_.SetText(u"hello world");
  const DragCase& c = GetParam();
  MoveTo(PointAt(box_, c.from, 1));
  Press(PointAt(box_, c.from, 1));
  // For both cases the midpoint is (1 + 5) / 2 = 3.
  DragTo(PointAt(box_, (c.from + c.to) / 2, 1));
  DragTo(PointAt(box_, c.to, 1));
  Release(PointAt(box_, c.to, 1));
  EXPECT_EQ(box_.SelText(), u"ello");
  EXPECT_EQ(box_.CaretPosition(), c.expected_caret);
  // The pointer moves after the release without changing the selection.
  MoveTo(PointAt(box_, 9, 1));
  EXPECT_EQ(box_.SelText(), u"ello") << "the release ends the selecting";
}

// The same span is dragged both ways: the caret ends at 5 rightwards and at 1 leftwards.
INSTANTIATE_TEST_SUITE_P(Cases, TextBoxDragging,
                         ::testing::Values(DragCase{"Rightwards", 1, 5, 5},
                                           DragCase{"Leftwards", 5, 1, 1}),
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                           return info.param.name;
                         });

// The caret position held before the first shift-click is the anchor. Clicking at 7 selects 2 to 7
// ("llo w"), then clicking at 0 keeps the anchor 2 and selects 0 to 2 ("he") with the caret at 0.
TEST_F(TextBoxTest, AShiftClickMovesTheCaretEndOfTheSelection) {
  box_.SetText(u"hello world");
  FocusAt(box_, 2);
  Press(PointAt(box_, 7, 1), platform::kFlagLeft | platform::kFlagShift);
  Release(PointAt(box_, 7, 1));
  EXPECT_EQ(box_.SelText(), u"llo w");
  Press(PointAt(box_, 0, 1), platform::kFlagLeft | platform::kFlagShift);
  Release(PointAt(box_, 0, 1));
  EXPECT_EQ(box_.SelText(), u"he");
  EXPECT_EQ(box_.CaretPosition(), 0);
}

// A plain click comes first, then a press flagged Double at 8, inside "wide" (6 to 10). The word
// is selected without its spaces.
TEST_F(TextBoxTest, ADoubleClickSelectsTheWordUnderThePointer) {
  box_.SetText(u"hello wide world");
  const ToxPoint p = PointAt(box_, 8, 1);
  Click(p);
  Press(p, platform::kFlagLeft | platform::kFlagDouble);
  Release(p);
  EXPECT_EQ(box_.SelText(), u"wide");
}

// Clicks are made every half unit across the emoji, from its left edge at position 1 to its right
// edge at position 3. None of them may give position 2.
TEST_F(TextBoxTest, NoPointOverAnEmojiPutsTheCaretInsideIt) {
  box_.SetText(u"a" + kEmoji + u"b");
  const float left = box_.GetCoordinatePosition(1);
  const float right = box_.GetCoordinatePosition(3);
  // The emoji must have width, or the loop would make only one click.
  ASSERT_GT(right, left);
  for (float x = left; x <= right; x += 0.5f) {
    Click(box_.LocalToAbsolute({x, box_.Height() / 2}));
    EXPECT_NE(box_.CaretPosition(), 2) << "at x " << x;
  }
}

// Dots are spaced at the width of "a". A click 2.9 pitches from the left, nine tenths of the way
// across the third dot, still puts the caret at 2, in front of that dot.
TEST_F(TextBoxTest, InAPasswordBoxAClickOnTheThirdDotPutsTheCaretInFrontOfIt) {
  box_.SetPassword(true);
  box_.SetText(u"secret");
  const float pitch = box_.GetTextWidth(u"a");
  const float left = box_.GetCoordinatePosition(0);
  Click(box_.LocalToAbsolute({left + 2.9f * pitch, box_.Height() / 2}));
  EXPECT_EQ(box_.CaretPosition(), 2);
  EXPECT_FLOAT_EQ(box_.GetCoordinatePosition(3) - box_.GetCoordinatePosition(2), pitch);
}

// The clipboard --------------------------------------------------------------------------------

// The window sends Ctrl+V both as the key and as its control character: one paste.
TEST_F(TextBoxTest, ClipboardShortcutsWorkOnceThroughTheService) {
  // Each shortcut is sent both as a key and as its control character. Copying selects "two" (4 to
  // 7). Cutting leaves "one ". Pasting at Home gives "twoone " and not "twotwoone ", with the
  // caret after the pasted 3 units.
  FakeClipboard clipboard;
  box_.SetText(u"one two");
  FocusAt(box_, 4);
  Key(platform::kKeyEnd, kShift);
  Key('C', kCtrl);
  Type(u"\x03", kCtrl);
  EXPECT_EQ(clipboard.text, u"two");
  Key('X', kCtrl);
  Type(u"\x18", kCtrl);
  EXPECT_EQ(box_.Text(), u"one ");
  Key(platform::kKeyHome);
  Key('V', kCtrl);
  Type(u"\x16", kCtrl);
  EXPECT_EQ(box_.Text(), u"twoone ");
  EXPECT_EQ(box_.CaretPosition(), 3);
}

// Ctrl+Insert copies "a", Shift+Delete cuts it to leave "bc", and Shift+Insert at the end pastes
// it to give "bca".
TEST_F(TextBoxTest, InsertAndDeleteKeysUseTheClipboard) {
  FakeClipboard clipboard;
  box_.SetText(u"abc");
  FocusAt(box_, 0);
  Key(platform::kKeyRight, kShift);
  Key(platform::kKeyInsert, kCtrl);
  EXPECT_EQ(clipboard.text, u"a");
  Key(platform::kKeyDelete, kShift);
  EXPECT_EQ(box_.Text(), u"bc");
  Key(platform::kKeyEnd);
  Key(platform::kKeyInsert, kShift);
  EXPECT_EQ(box_.Text(), u"bca");
}

// CR LF, a lone LF and a lone CR each become a single space.
TEST_F(TextBoxTest, PastedLinesJoinWithSpaces) {
  FakeClipboard clipboard;
  clipboard.text = u"one\r\ntwo\nthree\rfour";
  box_.SetFocus();
  Type(u"\x16", kCtrl);
  EXPECT_EQ(box_.Text(), u"one two three four");
}

// With no FakeClipboard present, a copy in one box can be pasted into another. Accented and
// surrogate-pair text come through unchanged.
TEST_F(TextBoxTest, WithoutAServiceTheClipboardIsKeptInTheProcess) {
  auto& other = Add<ToxTextBox>({20, 60, 220, 82});
  box_.SetText(u"caf\u00e9 " + kEmoji);
  box_.SetFocus();  // selects all
  Type(u"\x03", kCtrl);
  other.SetFocus();
  Type(u"\x16", kCtrl);
  EXPECT_EQ(other.Text(), u"caf\u00e9 " + kEmoji);
}

// A megabyte pasted: found at once, the text scrolled so the caret shows, and painted.
TEST_F(TextBoxTest, AMegabytePasteEndsWithTheCaretVisibleAtItsEnd) {
  FakeClipboard clipboard;
  // The chunk is repeated until there are at least 2^20 UTF-16 units, then an emoji is added, so
  // the paste ends on a surrogate pair.
  std::u16string big;
  while (big.size() < (1u << 20)) big += u"word \u00e9t\u00e9 \u65e5\u672c ";
  big += kEmoji;
  clipboard.text = big;
  box_.SetText(u"[]");
  FocusAt(box_, 1);
  Type(u"\x16", kCtrl);
  ASSERT_EQ(box_.Text().size(), big.size() + 2);
  EXPECT_EQ(box_.Text().substr(1, big.size()), big);
  // The paste goes between "[" and "]", so the caret lands right after the pasted text, at
  // big.size() + 1.
  EXPECT_EQ(box_.CaretPosition(), static_cast<int>(big.size()) + 1);
  // The characters from the first visible one to the caret fit; one more would not.
  const ToxRect area =
      box_.FindResource("content")
          ? static_cast<ToxVisualObject*>(box_.FindResource("content"))->ParentedRect()
          : box_.LocalRect();
  // The area is the "content" resource's rect when the look has one, else the whole box.
  // FirstVisibleChar counts from 1 (it is 1 with the caret at 0), so first - 1 is the index of the
  // first visible character.
  const int first = box_.FirstVisibleChar();
  const std::u16string_view text(box_.Text());
  // Width of the text from index up to the caret.
  const auto width_from = [&](int index) {
    return box_.GetTextWidth(
        text.substr(static_cast<size_t>(index), static_cast<size_t>(box_.CaretPosition() - index)));
  };
  EXPECT_LE(width_from(first - 1), area.Right - area.Left);
  EXPECT_GT(width_from(first - 2), area.Right - area.Left);
  scene_.Draw();
  // Shift+End selects the closing "]". Shift+Home then keeps the anchor at the old caret and
  // selects back to 0, which is "[" plus the whole paste without "]".
  Key(platform::kKeyEnd, kShift);
  Key(platform::kKeyHome, kShift);
  scene_.Draw();  // a selection of the whole megabyte
  EXPECT_EQ(box_.SelText(), box_.Text().substr(0, big.size() + 1));
}

// Scrolling ------------------------------------------------------------------------------------

TEST_F(TextBoxTest, TheCaretLeftOfTheFirstVisibleCharacterScrollsBack) {
  // 200 m's with the caret at the end force a scroll of more than 10 characters.
  box_.SetText(std::u16string(200, u'm'));
  FocusAt(box_, 200);
  const int first = box_.FirstVisibleChar();
  ASSERT_GT(first, 10);
  // Putting the caret 5 before the scroll start makes the scroll follow it exactly. Caret 0 gives
  // 1, the start of the text.
  box_.SetCaretPosition(first - 5);
  EXPECT_EQ(box_.FirstVisibleChar(), first - 5);
  box_.SetCaretPosition(0);
  EXPECT_EQ(box_.FirstVisibleChar(), 1);
}

// Painting -------------------------------------------------------------------------------------

class TextBoxPainting : public TextBoxTest {
 protected:
  // Pixels of the scene's row through the middle of the box from scene x Left to Right whose
  // red, green and blue all exceed Level.
  int BrightPixels(int left, int right, int level) {
    // Draws first so that the bitmap reflects the latest state.
    scene_.Draw();
    const ToxBitmap& bitmap = scene_.Bitmap();
    int count = 0;
    for (int x = left; x < right; ++x) {
      const uint32_t pixel = PixelAt(bitmap, x, 31);
      // On this row, only the text exceeds level 180: the empty box counts 0.
      if (Channel(pixel, 0) > level && Channel(pixel, 1) > level && Channel(pixel, 2) > level)
        ++count;
    }
    return count;
  }
  // The scene pixel just inside the top of the text area, over Position.
  uint32_t PixelOverTheText(int position) {
    scene_.Draw();
    // Row 26 lies 6 below the box's top at 20.
    return PixelAt(scene_.Bitmap(), static_cast<int>(PointAt(box_, position).X), 26);
  }
};

// An empty box has no bright pixels and "MMMM" has some. A long text scrolled to its end fills the
// whole width, which gives more.
TEST_F(TextBoxPainting, DrawsTheTextFromTheFirstVisibleCharacter) {
  EXPECT_EQ(BrightPixels(20, 220, 180), 0);
  box_.SetText(u"MMMM");
  const int drawn = BrightPixels(20, 220, 180);
  EXPECT_GT(drawn, 0);
  box_.SetText(std::u16string(100, u'M') + u"IIII");
  FocusAt(box_, 104);
  EXPECT_GT(box_.FirstVisibleChar(), 1);
  EXPECT_GT(BrightPixels(20, 220, 180), drawn) << "the box is full of text up to the caret";
}

// With 1 to 3 selected, the pixel over position 2 must have red exceeding blue by more than 30
// beyond what the unselected pixel shows. Position 4, outside the selection, must stay within
// distance 8 of the plain colour. Once the box loses the focus, a selection set in code is not
// highlighted.
TEST_F(TextBoxPainting, HighlightsTheSelectionOnlyWhileFocused) {
  auto& other = Add<ToxTextBox>({20, 60, 220, 82});
  box_.SetText(u"abcdef");
  FocusAt(box_, 1);
  const uint32_t plain = PixelOverTheText(2);
  Key(platform::kKeyRight, kShift);
  Key(platform::kKeyRight, kShift);
  const uint32_t selected = PixelOverTheText(2);
  // The shipped highlight is amber: red well above blue.
  EXPECT_GT(Channel(selected, 0) - Channel(selected, 2),
            Channel(plain, 0) - Channel(plain, 2) + 30);
  EXPECT_LT(PixelDistance(PixelOverTheText(4), plain), 8) << "past the selection";
  other.SetFocus();
  box_.SetSelLength(2);
  EXPECT_LT(PixelDistance(PixelOverTheText(2), plain), 8);
}

// An input method's pre-edit shows at the caret, underlined, and only its commit changes Text.
TEST_F(TextBoxPainting, APreeditShowsAtTheCaretUnderlinedUntilItIsCommitted) {
  // A second box holding the text as the box shows it while composing, used only to measure where
  // the pre-edit's characters fall.
  auto& typed = Add<ToxTextBox>({20, 60, 220, 82});  // what the box shows while composing
  typed.SetText(u"axyzb");
  box_.SetText(u"ab");
  FocusAt(box_, 1);
  auto* content = dynamic_cast<ToxVisualObject*>(box_.FindResource("content"));
  ASSERT_NE(content, nullptr);
  // Below the text, under the pre-edit's "x" (which reaches below the line in no font).
  const ToxPoint under = content->LocalToAbsolute(
      {(typed.GetCoordinatePosition(1) + typed.GetCoordinatePosition(2)) / 2 -
           content->Position().X(),
       std::round((content->Height() + box_.Font().Size()) / 2) + 1});
  const auto underlined = [&] {
    scene_.Draw();
    const uint32_t pixel =
        PixelAt(scene_.Bitmap(), static_cast<int>(under.X), static_cast<int>(under.Y));
    // The underline counts as present when all three channels exceed 200.
    return Channel(pixel, 0) > 200 && Channel(pixel, 1) > 200 && Channel(pixel, 2) > 200;
  };
  EXPECT_FALSE(underlined());

  // Pre-edit "xyz" with its cursor at 2 changes neither Text nor CaretPosition. The caret is drawn
  // after "axy", at typed's position 3 = 1 + 2.
  scene_.SurfacePreedit(u"xyz", 2);
  EXPECT_EQ(box_.Text(), u"ab");
  EXPECT_EQ(box_.CaretPosition(), 1);
  EXPECT_FLOAT_EQ(box_.Caret()->Position().X(), std::round(typed.GetCoordinatePosition(3) - 1));
  EXPECT_TRUE(underlined());

  // An empty pre-edit clears the composition, and the typed text then commits it: the caret goes
  // to 4 and the underline is gone.
  scene_.SurfacePreedit(u"", 0);  // the input method commits
  Type(u"xyz");
  EXPECT_EQ(box_.Text(), u"axyzb");
  EXPECT_EQ(box_.CaretPosition(), 4);
  EXPECT_FLOAT_EQ(box_.Caret()->Position().X(), std::round(typed.GetCoordinatePosition(4) - 1));
  EXPECT_FALSE(underlined());

  // A read-only box keeps no pre-edit.
  box_.SetReadOnly(true);  // nothing to compose into
  scene_.SurfacePreedit(u"q", 1);
  EXPECT_EQ(box_.Preedit(), u"");
}

// The caret -------------------------------------------------------------------------------------

TEST_F(TextBoxTest, TheCaretShowsAtTheCaretPositionWhileFocused) {
  // While the box is focused, the caret sits at the rounded position coordinate minus 1, is 1.25
  // times the font size tall, and has the font fill's colour. The same caret object becomes hidden
  // when another box takes the focus.
  auto& other = Add<ToxTextBox>({20, 60, 220, 82});
  box_.SetText(u"abc");
  FocusAt(box_, 2);
  ToxCaret* caret = box_.Caret();
  ASSERT_NE(caret, nullptr);
  EXPECT_TRUE(caret->Visible());
  EXPECT_FLOAT_EQ(caret->Position().X(), std::round(box_.GetCoordinatePosition(2) - 1));
  EXPECT_FLOAT_EQ(caret->Height(), 1.25f * box_.Font().Size());
  EXPECT_EQ(caret->Color(), box_.FontFill().Color());
  other.SetFocus();
  EXPECT_FALSE(caret->Visible());
}

// The caret's own animation fades it in 0.1 s, advanced on every third frame only: out in
// 0.3 s, in again in the next 0.3 s.
TEST_F(TextBoxTest, TheCaretBlinksThroughItsThrottledAnimationAndShowsAgainAtEveryKey) {
  box_.SetText(u"abc");
  Click(PointAt(box_, 1));
  ToxCaret* caret = box_.Caret();
  ASSERT_NE(caret, nullptr);
  EXPECT_FLOAT_EQ(caret->Opacity(), 1);
  PlayFor(0.1);
  EXPECT_GT(caret->Opacity(), 0.5f) << "a third of the way at most";
  PlayFor(0.2);
  EXPECT_LT(caret->Opacity(), 0.15f);
  PlayFor(0.3);
  EXPECT_GT(caret->Opacity(), 0.85f);
  // Partway into the next fade-out, a key press brings full opacity back at once.
  PlayFor(0.2);
  Key(platform::kKeyLeft);
  EXPECT_FLOAT_EQ(caret->Opacity(), 1);
}

// With the scene's caret animation off, opacity stays 1 through half a second.
TEST_F(TextBoxTest, TheCaretStaysSteadyWhenTheSceneDoesNotAnimateIt) {
  scene_.SetAnimatedCaret(false);
  box_.SetFocus();
  PlayFor(0.5);
  ASSERT_NE(box_.Caret(), nullptr);
  EXPECT_FLOAT_EQ(box_.Caret()->Opacity(), 1);
}

// The context menu ------------------------------------------------------------------------------

class TextBoxMenu : public TextBoxTest {
 protected:
  // The menu service records the entries it is shown and returns the index of the first entry
  // whose caption equals choice_, or -1 when none matches.
  TextBoxMenu() {
    SetMenuService([this](const std::vector<platform::MenuEntry>& entries, int, int) {
      shown_ = entries;
      for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].caption == choice_) return static_cast<int>(i);
      return -1;
    });
  }
  // The service captures this, so it is reset before the fixture is gone and no later call can
  // reach a destroyed object.
  ~TextBoxMenu() override { SetMenuService(nullptr); }

  // The enabled flags of the last shown menu, in menu order.
  std::vector<bool> EnabledStates() const {
    std::vector<bool> states;
    for (const platform::MenuEntry& entry : shown_) states.push_back(entry.enabled);
    return states;
  }

  // The fixture owns the fake clipboard, so it exists for the whole test.
  FakeClipboard clipboard_;
  std::u16string choice_;
  std::vector<platform::MenuEntry> shown_;
};

// With only a caret and an empty clipboard, only Select All is enabled. With everything selected
// and text on the clipboard, the first four are enabled and Select All is not. When the box is
// read-only, only the second item stays enabled.
TEST_F(TextBoxMenu, OffersItsFiveItemsEnabledByTheSelectionAndClipboard) {
  box_.SetText(u"abc");
  FocusAt(box_, 1);
  const ToxPoint p = PointAt(box_, 1);
  Press(p, platform::kFlagRight, platform::PointerButton::Right);
  ASSERT_EQ(shown_.size(), 5u);
  EXPECT_EQ(shown_[0].caption, u"Cut");
  EXPECT_EQ(shown_[4].caption, u"Select All");
  EXPECT_EQ(EnabledStates(), (std::vector<bool>{false, false, false, false, true}));
  clipboard_.text = u"x";
  box_.SelectAll();
  Press(p, platform::kFlagRight, platform::PointerButton::Right);
  EXPECT_EQ(EnabledStates(), (std::vector<bool>{true, true, true, true, false}));
  box_.SetReadOnly(true);
  Press(p, platform::kFlagRight, platform::PointerButton::Right);
  EXPECT_EQ(EnabledStates(), (std::vector<bool>{false, true, false, false, false}));
}

// Cut with all selected empties the box and fills the clipboard. Paste at position 0 brings the
// text back.
TEST_F(TextBoxMenu, ItsItemsEditTheBox) {
  box_.SetText(u"abc");
  box_.SetFocus();  // selects all
  choice_ = u"Cut";
  Press(PointAt(box_, 1), platform::kFlagRight, platform::PointerButton::Right);
  EXPECT_EQ(box_.Text(), u"");
  EXPECT_EQ(clipboard_.text, u"abc");
  choice_ = u"Paste";
  Press(PointAt(box_, 0), platform::kFlagRight, platform::PointerButton::Right);
  EXPECT_EQ(box_.Text(), u"abc");
}

}  // namespace
}  // namespace oxbow
