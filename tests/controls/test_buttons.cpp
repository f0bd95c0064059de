// Push buttons in a scene host: clicks from the mouse and the keyboard, the pressed state while
// the pointer comes and goes, toggling, repeating, dialog keys, modal results, and the parts
// each button fills in its look.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "control_input_scene.h"
#include "oxbow/classes/ox_property_path.h"
#include "oxbow/classes/ox_timer.h"
#include "oxbow/controls/ox_bitmap_button.h"
#include "oxbow/controls/ox_bitmap_state_button.h"
#include "oxbow/controls/ox_button.h"
#include "oxbow/controls/ox_color_button.h"
#include "oxbow/controls/ox_color_dialog.h"
#include "oxbow/controls/ox_corner_button.h"
#include "oxbow/controls/ox_path_button.h"
#include "oxbow/controls/ox_popup_button.h"
#include "oxbow/controls/ox_speed_button.h"
#include "oxbow/objects/ox_image.h"
#include "oxbow/objects/ox_path_shape.h"
#include "oxbow/objects/ox_rectangle.h"
#include "oxbow/objects/ox_text.h"
#include "oxbow/scene/ox_default_style.h"
#include "oxbow/scene/ox_popup_menu.h"
#include "trigger_log.h"

namespace oxbow {
namespace {

using testing::ControlInputScene;
using testing::ToxTriggerLog;

// Given as left, top, right and bottom, so the button is 80×22. kOnButton lies inside it and
// kOffButton well outside.
constexpr ToxRect kButtonBounds{20, 30, 100, 52};  // 80 × 22
constexpr ToxPoint kOnButton{60, 41};
constexpr ToxPoint kOffButton{200, 200};

// Target takes a picture of W × H filled with Color; its owner hears of it.
void Give(ToxBitmap& target, int w, int h, ToxColor color = 0xFFFF8000) {
  // Assigning a picture, rather than drawing into the target, is what makes the target tell its
  // owner.
  ToxBitmap picture(w, h);
  picture.Clear(color);
  target.Assign(picture);
}

class Buttons : public ControlInputScene {
 protected:
  // Counts the clicks of Button.
  template <class T>
  T& AddCounted(ToxRect bounds = kButtonBounds) {
    // Places a T at the bounds and counts its clicks in clicks_. Tests that need their own handler
    // replace OnClick.
    T& button = Add<T>(bounds);
    button.OnClick = [this](ToxObject*) { ++clicks_; };
    return button;
  }

  int clicks_ = 0;
};

TEST_F(Buttons, AClickFiresOnClickOnceAndDisabledFiresNothing) {
  auto& button = AddCounted<ToxButton>();
  // The log records each IsPressed trigger. A click must show pressed on the way down and
  // unpressed on the way up, and fire OnClick once.
  ToxTriggerLog& log = ToxTriggerLog::AddTo(button);
  Click(kOnButton);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(log.States("IsPressed"), (std::vector<bool>{true, false}));
  EXPECT_FALSE(button.IsPressed());

  // A disabled button ignores both the mouse and the space key and never changes its pressed
  // state.
  button.SetEnabled(false);
  log.fired.clear();
  Click(kOnButton);
  Key(platform::kKeySpace);
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(log.States("IsPressed").empty());
}

TEST_F(Buttons, DraggingOffAndBackShowsThePressAndOnlyAReleaseOnTheButtonClicks) {
  auto& button = AddCounted<ToxButton>();
  ToxTriggerLog& log = ToxTriggerLog::AddTo(button);
  MoveTo(kOnButton);
  Press(kOnButton);
  DragTo(kOffButton);
  EXPECT_FALSE(button.IsPressed());
  DragTo(kOnButton);
  EXPECT_TRUE(button.IsPressed());
  DragTo(kOffButton);
  Release(kOffButton);
  // Leaving, coming back and leaving again toggle IsPressed each time. The release off the button
  // then clicks nothing and ends the press.
  EXPECT_EQ(log.States("IsPressed"), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(button.Pressing());

  // Back on the button, the release clicks.
  Press(kOnButton);
  DragTo(kOffButton);
  DragTo(kOnButton);
  Release(kOnButton);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(Buttons, StaysPressedTogglesOnEveryClickAndIgnoresDragging) {
  auto& button = AddCounted<ToxButton>();
  // Only such a button takes the state from outside.
  button.SetIsPressed(true);
  EXPECT_FALSE(button.IsPressed());
  button.SetStaysPressed(true);

  // With StaysPressed, the first click leaves the button pressed. The next press toggles it off at
  // once, dragging off and back changes nothing, and the release keeps it off. Both presses still
  // count as clicks.
  Click(kOnButton);
  EXPECT_TRUE(button.IsPressed());
  Press(kOnButton);
  EXPECT_FALSE(button.IsPressed());
  DragTo(kOffButton);
  DragTo(kOnButton);
  EXPECT_FALSE(button.IsPressed());
  Release(kOnButton);
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(clicks_, 2);

  ToxTriggerLog& log = ToxTriggerLog::AddTo(button);
  button.SetIsPressed(true);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(log.States("IsPressed"), std::vector<bool>{true});

  // A copy read from the stream is pressed as well.
  std::unique_ptr<ToxObject> copy(button.Clone(nullptr));
  auto* copied = dynamic_cast<ToxButton*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->StaysPressed());
  EXPECT_TRUE(copied->IsPressed());
}

// Plays a held button's repeat timer as the event loop would, a millisecond at a time: a tick
// each time a whole interval has passed since the timer was (re)started.
class RepeatPlayer {
 public:
  explicit RepeatPlayer(ToxCustomButton& button) : button_(button) {
    button.OnClick = [this](ToxObject*) { clicks.push_back(now_); };
  }
  // A new press: time starts at 0.
  void Restart() { now_ = 0; }
  // Each loop step is one millisecond. A disabled or missing timer is skipped, which is how the
  // idle time after a release clicks nothing.
  void Play(int ms) {
    for (int i = 0; i < ms; ++i) {
      ++now_;
      ToxTimer* timer = button_.RepeatTimer();
      if (!timer || !timer->Enabled()) continue;
      if (timer->TimerHandle() != handle_) {
        handle_ = timer->TimerHandle();
        // A handle not seen before means the timer started during the last millisecond, so
        // counting begins one step back. A timer enabled by a press at time 0 then ticks at 600,
        // not 601.
        started_ = now_ - 1;
      }
      if (now_ - started_ < static_cast<int>(timer->Interval())) continue;
      // Calls the timer's handler as the event loop would and restarts the count from this
      // millisecond.
      started_ = now_;
      timer->OnTimer()(timer);
      // If the handler restarted the timer under a new handle, as when it moves to the shorter
      // interval, counting starts over from now. This gives ticks at 600, 700, 800, 900 and 1000.
      if (timer->TimerHandle() != handle_) {
        handle_ = timer->TimerHandle();
        started_ = now_;
      }
    }
  }

  // Milliseconds after the press of each click.
  std::vector<int> clicks;

 private:
  ToxCustomButton& button_;
  int now_ = 0;
  int started_ = 0;
  // The last handle seen. A different one marks a restart.
  platform::PlatformTimerId handle_ = 0;
};

TEST_F(Buttons, HeldSpeedButtonRepeatsAfter600MsThenEvery100MsOnEveryPress) {
  auto& button = Add<ToxSpeedButton>({20, 30, 43, 53});
  RepeatPlayer player(button);
  // Five repeats within the 1000 ms hold, then the click from releasing at 1000. The second press
  // must give the same list, which shows the timer starts afresh.
  const std::vector<int> expected = {600, 700, 800, 900, 1000, 1000};  // the last: the release
  for (int press = 0; press < 2; ++press) {
    player.clicks.clear();
    player.Restart();
    Press({30, 40});
    player.Play(1000);
    Release({30, 40});
    EXPECT_EQ(player.clicks, expected) << "press " << press + 1;
    EXPECT_FALSE(button.RepeatTimer()->Enabled());
    // Idle time between the presses clicks nothing.
    player.Play(500);
    EXPECT_EQ(player.clicks.size(), expected.size());
  }
}

TEST_F(Buttons, ButtonsWithoutRepeatClickHaveNoTimer) {
  auto& button = AddCounted<ToxButton>();
  Press(kOnButton);
  // Only buttons that repeat create a repeat timer, even while they are held.
  EXPECT_EQ(button.RepeatTimer(), nullptr);
  Release(kOnButton);
}

TEST_F(Buttons, DoubleClickClicksOnceMoreAfterOnDblClick) {
  auto& button = AddCounted<ToxButton>();
  std::vector<std::string> events;
  button.OnClick = [&](ToxObject*) { events.push_back("click"); };
  button.OnDblClick = [&](ToxObject*) { events.push_back("double"); };
  Click(kOnButton);
  // The second press carries the double flag. It fires OnDblClick, and its release then clicks as
  // usual, so a double-click gives two clicks around one double.
  Press(kOnButton, platform::kFlagLeft | platform::kFlagDouble);
  Release(kOnButton);
  EXPECT_EQ(events, (std::vector<std::string>{"click", "double", "click"}));
}

struct KeyCase {
  const char* name;
  uint16_t key;
  bool typed;  // the window also sends the key's text
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class ButtonKeys : public Buttons, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonKeys, TheFocusedButtonClicksOncePerKey) {
  auto& button = AddCounted<ToxButton>();
  // Focus goes to the other button first and then moves, so the key must reach only the button
  // focused last.
  auto& other = AddCounted<ToxButton>({20, 60, 100, 82});
  other.SetFocus();
  button.SetFocus();
  Key(GetParam().key);
  // Space arrives as a key and then as typed text. Together they must still click just once.
  if (GetParam().typed) scene_.SurfaceText(u" ", 0);
  EXPECT_EQ(clicks_, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeys,
                         ::testing::Values(KeyCase{"Enter", platform::kKeyEnter, false},
                                           KeyCase{"SpaceWithItsText", platform::kKeySpace, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DialogKeyCase {
  const char* name;
  bool is_default;
  uint16_t key;
};

void PrintTo(const DialogKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class DialogKeys : public Buttons, public ::testing::WithParamInterface<DialogKeyCase> {};

// The dialog key reaches the button before the focused control, which then hears nothing.
TEST_P(DialogKeys, ClickTheDefaultOrCancelButtonAndAreConsumed) {
  auto& button = Add<ToxButton>(kButtonBounds);
  int button_clicks = 0;
  button.OnClick = [&](ToxObject*) { ++button_clicks; };
  // The button is either the default, which takes Enter, or the cancel, which takes Escape. A
  // different button holds the focus.
  if (GetParam().is_default)
    button.SetDefault(true);
  else
    button.SetCancel(true);
  auto& focused = AddCounted<ToxButton>({20, 60, 100, 82});
  focused.SetFocus();
  int modal_results = 0;
  scene_.OnModalResult = [&](int) { ++modal_results; };

  Key(GetParam().key);
  EXPECT_EQ(button_clicks, 1);
  EXPECT_EQ(clicks_, 0);
  // The button's modal result is still 0, so Escape clicks it without ending the form.
  EXPECT_EQ(modal_results, 0);  // Escape went to the cancel button only

  // Without the flag the key passes by.
  button.SetDefault(false);
  button.SetCancel(false);
  Key(GetParam().key);
  EXPECT_EQ(button_clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeys,
                         ::testing::Values(DialogKeyCase{"DefaultEnter", true, platform::kKeyEnter},
                                           DialogKeyCase{"CancelEscape", false,
                                                         platform::kKeyEscape}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Buttons, AModalResultReachesTheFormBeforeOnClick) {
  auto& button = Add<ToxButton>(kButtonBounds);
  std::vector<std::string> events;
  scene_.OnModalResult = [&](int result) { events.push_back("result " + std::to_string(result)); };
  button.OnClick = [&](ToxObject*) { events.push_back("click"); };
  // With modal result 0 the click reports nothing to the form. Once it is 1, the form hears the
  // result before OnClick runs.
  Click(kOnButton);
  button.SetModalResult(1);
  Click(kOnButton);
  EXPECT_EQ(events, (std::vector<std::string>{"click", "result 1", "click"}));
}

TEST_F(Buttons, AFormThatClosesOnTheModalResultMayFreeTheButton) {
  auto* button = &Add<ToxButton>(kButtonBounds);
  button->SetModalResult(1);
  int clicks = 0;
  button->OnClick = [&](ToxObject*) { ++clicks; };
  // The form deletes the button when the result arrives. OnClick never runs, so the button must
  // not touch itself after reporting the result.
  scene_.OnModalResult = [&](int) { delete button; };
  Click(kOnButton);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, PopupButtonShowsItsMenuBelowItselfAndForgetsADeadMenu) {
  auto& button = AddCounted<ToxPopupButton>();
  auto menu = std::make_unique<ToxPopupMenu>(nullptr);
  menu->AddItem(u"one");
  button.SetPopupMenu(menu.get());
  std::vector<ToxPoint> shown;
  // Records where the menu was asked to open. Returning −1 chooses no item.
  SetMenuService([&](const std::vector<platform::MenuEntry>&, int x, int y) {
    shown.emplace_back(static_cast<float>(x), static_cast<float>(y));
    return -1;
  });
  Click(kOnButton);
  // The button's bottom-left corner, (20, 52) in the scene, on the screen.
  const ToxPoint expected{20.0f + surface_.screen_x, 52.0f + surface_.screen_y};
  EXPECT_EQ(shown, std::vector<ToxPoint>{expected});
  EXPECT_EQ(menu->PopupComponent(), &button);
  EXPECT_EQ(clicks_, 1);

  // Destroying the menu clears the button's link to it. A later click just clicks and opens no
  // menu.
  menu.reset();
  EXPECT_EQ(button.PopupMenu(), nullptr);
  Click(kOnButton);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(clicks_, 2);
  SetMenuService(nullptr);
}

struct GlyphCase {
  const char* name;
  ToxButtonLayout layout;
  ToxAlign align;
  // The glyph's padding as left, top, right and bottom: 2 all round, with the 5 of spacing on the
  // side facing the text. A left glyph has 5 on its right, and a centred one has 5 on every side.
  ToxRect padding;    // with size 20, spacing 5 and padding 2
  bool sized_across;  // the width (left, right, centre) is the size
  bool sized_down;    // the height (top, bottom, centre) is the size
};

void PrintTo(const GlyphCase& c, std::ostream* os) {
  *os << c.name;
}

class GlyphLayout : public Buttons, public ::testing::WithParamInterface<GlyphCase> {
 protected:
  // The glyph must have the layout's alignment and padding, and the requested size along the axis
  // it fills. The text part carries no padding of its own.
  void ExpectPlaced(ToxVisualObject* glyph, ToxObject* text) {
    const GlyphCase& c = GetParam();
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->Align(), c.align);
    EXPECT_EQ(glyph->Padding().Rect(), c.padding);
    if (c.sized_across) {
      EXPECT_FLOAT_EQ(glyph->Width(), 20);
    }
    if (c.sized_down) {
      EXPECT_FLOAT_EQ(glyph->Height(), 20);
    }
    auto* caption = dynamic_cast<ToxVisualObject*>(text);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Padding().Rect(), ToxRect{});
  }
};

TEST_P(GlyphLayout, BitmapButtonPlacesItsImagePart) {
  auto& button = Add<ToxBitmapButton>({10, 10, 110, 70});
  button.SetBitmapSize(20);
  button.SetBitmapSpacing(5);
  button.SetBitmapPadding(2);
  button.SetBitmapLayout(GetParam().layout);
  Give(button.Bitmap(), 16, 16);
  auto* image = dynamic_cast<ToxImage*>(button.FindResource("image"));
  ExpectPlaced(image, button.FindResource("text"));
  EXPECT_EQ(image->Bitmap().Width(), 16);
}

TEST_P(GlyphLayout, PathButtonPlacesItsPathOwnerPart) {
  auto& button = Add<ToxPathButton>({10, 10, 110, 70});
  button.SetPathSize(20);
  button.SetPathSpacing(5);
  button.SetPathPadding(2);
  button.SetPathLayout(GetParam().layout);
  button.Path().MoveTo({0, 0});
  button.Path().LineTo({10, 10});
  // Reports the path change so the button rebuilds its path part. MoveTo and LineTo give the two
  // points checked below.
  button.Path().OnChange(&button.Path());
  ExpectPlaced(dynamic_cast<ToxVisualObject*>(button.FindResource("pathowner")),
               button.FindResource("text"));
  auto* path = dynamic_cast<ToxPath*>(button.FindResource("path"));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->Data().PathData().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, GlyphLayout,
    ::testing::Values(GlyphCase{"Left", oxGlyphLeft, vaLeft, {2, 2, 5, 2}, true, false},
                      GlyphCase{"Right", oxGlyphRight, vaRight, {5, 2, 2, 2}, true, false},
                      GlyphCase{"Top", oxGlyphTop, vaTop, {2, 2, 2, 5}, false, true},
                      GlyphCase{"Bottom", oxGlyphBottom, vaBottom, {2, 5, 2, 2}, false, true},
                      GlyphCase{"Center", oxGlyphCenter, vaCenter, {5, 5, 5, 5}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Buttons, WithoutAPictureOrPathTheGlyphIsNotAligned) {
  auto& bitmap_button = Add<ToxBitmapButton>({10, 10, 110, 70});
  auto* image = static_cast<ToxVisualObject*>(bitmap_button.FindResource("image"));
  Give(bitmap_button.Bitmap(), 16, 16);
  // A 16×16 picture keeps the default left alignment. A 1×40 picture leaves the image part
  // unaligned, and so does a path button with an empty path.
  EXPECT_EQ(image->Align(), vaLeft);
  Give(bitmap_button.Bitmap(), 1, 40);
  EXPECT_EQ(image->Align(), vaNone);
  auto& path_button = Add<ToxPathButton>({10, 80, 110, 140});
  EXPECT_EQ(static_cast<ToxVisualObject*>(path_button.FindResource("pathowner"))->Align(), vaNone);
}

TEST_F(Buttons, ToolButtonsPutTheirGlyphOnTopAndTakeNoFocus) {
  auto& tool = Add<ToxToolButton>({10, 10, 60, 60});
  auto& path_tool = Add<ToxToolPathButton>({70, 10, 120, 60});
  // Tool buttons put their glyph on top, and clicking them moves the focus to nothing.
  EXPECT_EQ(tool.BitmapLayout(), oxGlyphTop);
  EXPECT_EQ(path_tool.PathLayout(), oxGlyphTop);
  Click({30, 30});
  Click({90, 30});
  EXPECT_EQ(scene_.Focused(), nullptr);
}

struct StateCase {
  const char* name;
  bool hover;
  bool press;
  bool has_hot;
  bool has_down;
  const char* expected;  // "Bitmap", "BitmapHot" or "BitmapDown"
};

void PrintTo(const StateCase& c, std::ostream* os) {
  *os << c.name;
}

class BitmapState : public Buttons, public ::testing::WithParamInterface<StateCase> {};

TEST_P(BitmapState, ChoosesThePictureOfTheState) {
  const StateCase& c = GetParam();
  auto& button = Add<ToxBitmapStateButton>(kButtonBounds);
  Give(button.Bitmap(), 8, 8);
  if (c.has_hot) Give(button.BitmapHot(), 8, 8);
  if (c.has_down) Give(button.BitmapDown(), 8, 8);
  if (c.hover) MoveTo(kOnButton);
  if (c.press) Press(kOnButton);
  // StateBitmap returns one of the three bitmaps, so comparing addresses tells which one it chose.
  // A missing hot or down picture falls back to the plain one.
  const std::string chosen = &button.StateBitmap() == &button.BitmapDown()  ? "BitmapDown"
                             : &button.StateBitmap() == &button.BitmapHot() ? "BitmapHot"
                                                                            : "Bitmap";
  EXPECT_EQ(chosen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    States, BitmapState,
    ::testing::Values(StateCase{"Rest", false, false, true, true, "Bitmap"},
                      StateCase{"Hover", true, false, true, true, "BitmapHot"},
                      StateCase{"HoverWithoutHotPicture", true, false, false, true, "Bitmap"},
                      StateCase{"Pressed", true, true, true, true, "BitmapDown"},
                      StateCase{"PressedWithoutDownPicture", true, true, true, false, "Bitmap"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Buttons, BitmapStateButtonCentresItsPictureAndShrinksOnlyWhatIsTooLarge) {
  auto& button = Add<ToxBitmapStateButton>({0, 0, 40, 30});
  Give(button.Bitmap(), 10, 10);
  // In a 40×30 button, a 10×10 picture sits centred at (15, 10)–(25, 20). An 80×20 picture is too
  // wide and shrinks to 40×10 keeping its shape. A 30×60 picture is too tall and shrinks to 15×30,
  // centred from 12.5 to 27.5.
  EXPECT_EQ(button.StateBitmapRect(), (ToxRect{15, 10, 25, 20}));
  Give(button.Bitmap(), 80, 20);
  EXPECT_EQ(button.StateBitmapRect(), (ToxRect{0, 10, 40, 20}));
  Give(button.Bitmap(), 30, 60);
  EXPECT_EQ(button.StateBitmapRect(), (ToxRect{12.5f, 0, 27.5f, 30}));

  // It draws the picture at its place.
  Give(button.Bitmap(), 10, 10);
  scene_.DrawAll();
  // DrawAll marks the whole scene dirty, and up to five more passes paint until nothing is left to
  // paint.
  for (int frame = 0; frame < 5 && scene_.Draw() > 0; ++frame) {
  }
  const uint32_t picture = button.Bitmap().Scanline(0)[0];
  // Scene pixel (20, 15) lies inside the picture's rectangle, and (5, 5) lies outside it. The
  // button sits at the origin, so scene and button coordinates agree.
  EXPECT_EQ(scene_.Bitmap().Scanline(15)[20], picture);
  EXPECT_NE(scene_.Bitmap().Scanline(5)[5], picture);
}

class ColorButtons : public Buttons {
 protected:
  ~ColorButtons() override { SetColorDialogService(nullptr); }

  // Reads the colour the look's fill part shows, or 0 when the look has no such part.
  static ToxColor FillColor(ToxColorButton& button) {
    auto* fill = dynamic_cast<ToxShape*>(button.FindResource("fill"));
    return fill ? fill->Fill().Color() : 0;
  }
};

TEST_F(ColorButtons, TheDialogOffersTheColourAndAnAcceptedOneIsShown) {
  auto& button = AddCounted<ToxColorButton>();
  int changes = 0;
  button.OnChange = [&](ToxObject*) { ++changes; };
  // SetColor shows the colour in the fill part and fires OnChange once.
  button.SetColor(0xFF102030);
  EXPECT_EQ(FillColor(button), 0xFF102030u);
  EXPECT_EQ(changes, 1);

  std::vector<ToxColor> offered;
  ToxColor answer = 0x80A0B0C0;
  bool accept = true;
  // The dialog service is given the current colour to offer. It writes the chosen colour back and
  // returns true for accept or false for cancel.
  SetColorDialogService([&](ToxColor& color) {
    offered.push_back(color);
    if (accept) color = answer;
    return accept;
  });
  Click(kOnButton);
  EXPECT_EQ(offered, std::vector<ToxColor>{0xFF102030});
  EXPECT_EQ(button.Color(), 0x80A0B0C0u);
  EXPECT_EQ(FillColor(button), 0x80A0B0C0u);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(clicks_, 1);

  // Cancelled: nothing changes. Without the standard dialog the standard one opens anyway.
  accept = false;
  button.SetUseStandardDialog(false);
  Click(kOnButton);
  EXPECT_EQ(offered.size(), 2u);
  EXPECT_EQ(button.Color(), 0x80A0B0C0u);
  EXPECT_EQ(changes, 2);
}

TEST_F(ColorButtons, WithoutADialogAClickIsJustAClick) {
  // With no dialog service a click changes nothing, and the colour stays opaque black.
  auto& button = AddCounted<ToxColorButton>();
  int changes = 0;
  button.OnChange = [&](ToxObject*) { ++changes; };
  Click(kOnButton);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(button.Color(), 0xFF000000u);
}

TEST_F(Buttons, CornerButtonShapesItsBackground) {
  auto& button = Add<ToxCornerButton>(kButtonBounds);
  button.SetXRadius(7);
  button.SetYRadius(4);
  // Only the top-left corner is bevelled, with radii 7 and 4.
  button.SetCorners(CornerBit(oxCornerTopLeft));
  button.SetCornerType(oxCornerBevel);
  const auto check = [&] {
    auto* background = dynamic_cast<ToxRectangle*>(button.FindResource("background"));
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->XRadius(), 7);
    EXPECT_FLOAT_EQ(background->YRadius(), 4);
    EXPECT_EQ(background->Corners(), CornerBit(oxCornerTopLeft));
    EXPECT_EQ(background->CornerType(), oxCornerBevel);
  };
  check();
  // A new look takes them too.
  button.SetResource("hudcornerbuttonstyle");
  check();
}

// The look each class finds in the default style, and the parts it fills there.
struct LookCase {
  const char* class_name;
  std::vector<const char*> parts;
  // The colour the look gives the "text" part. Classes without a text part use 0 to skip the
  // check.
  ToxColor text_color;  // of the "text" part; 0: none checked
};

void PrintTo(const LookCase& c, std::ostream* os) {
  *os << c.class_name;
}

constexpr ToxColor kPlainText = 0xFFE0E0E0;
constexpr ToxColor kHudText = 0xFFF4F6F8;

class DefaultLooks : public Buttons, public ::testing::WithParamInterface<LookCase> {};

TEST_P(DefaultLooks, HaveThePartsTheirControlFills) {
  // Creates the control by its class name and loads its look from the default style. It must find
  // the look and every listed part.
  const ToxClassInfo* info = FindClass(GetParam().class_name);
  ASSERT_NE(info, nullptr);
  auto* control = dynamic_cast<ToxControl*>(info->Create(nullptr));
  ASSERT_NE(control, nullptr);
  control->SetParent(root_);
  control->ApplyResource();
  ASSERT_NE(control->ResourceLink(), nullptr);
  for (const char* part : GetParam().parts) EXPECT_NE(control->FindResource(part), nullptr) << part;
  if (GetParam().text_color) {
    auto* text = dynamic_cast<ToxText*>(control->FindResource("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Fill().Color(), GetParam().text_color);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, DefaultLooks,
    ::testing::Values(
        LookCase{"ToxButton", {"background", "text"}, kPlainText},
        LookCase{"ToxRoundButton", {"background", "text"}, kPlainText},
        LookCase{"ToxCircleButton", {"background", "text"}, kPlainText},
        LookCase{"ToxPopupButton", {"background", "text", "path"}, kPlainText},
        LookCase{"ToxSpeedButton", {"background", "text"}, kPlainText},
        LookCase{"ToxBitmapButton", {"background", "image", "text"}, kPlainText},
        LookCase{"ToxToolButton", {"background", "image", "text"}, kPlainText},
        LookCase{"ToxPathButton", {"background", "pathowner", "path", "text"}, kPlainText},
        LookCase{"ToxToolPathButton", {"background", "pathowner", "path"}, 0},
        LookCase{"ToxColorButton", {"background", "fill"}, 0},
        LookCase{"ToxCornerButton", {"background", "text"}, kPlainText},
        LookCase{"ToxCheckBox", {"background", "checkmark", "text"}, kPlainText},
        LookCase{"ToxPathCheckBox", {"background", "checkmark", "text"}, kPlainText},
        LookCase{"ToxRadioButton", {"background", "checkmark", "text"}, kPlainText},
        LookCase{"ToxHudButton", {"background", "text"}, kHudText},
        LookCase{"ToxHudRoundButton", {"background", "text"}, kHudText},
        LookCase{"ToxHudCircleButton", {"background", "text"}, kHudText},
        LookCase{"ToxHudCornerButton", {"background", "text"}, kHudText},
        LookCase{"ToxHudSpeedButton", {"background", "text"}, kPlainText},  // the parent's look
        LookCase{"ToxHudCheckBox", {"background", "checkmark", "text"}, kHudText},
        LookCase{"ToxHudRadioButton", {"background", "checkmark", "text"}, kHudText}),
    [](const auto& info) { return std::string(info.param.class_name); });

class LookAnimations : public Buttons, public ::testing::WithParamInterface<const char*> {
 protected:
  static std::string BackgroundColor(ToxControl& control) {
    // Reads the background part's Fill.Color through its property path, as a string. Gives "none"
    // when there is no background part or no such property.
    ToxValue value;
    auto* background = dynamic_cast<ToxVisualObject*>(control.FindResource("background"));
    if (!background || !GetPropertyValue(*background, "Fill.Color", value)) return "none";
    return std::get<std::string>(value);
  }
};

// What the look shows follows the control: hovering, pressing and leaving each move the
// background's colour, and leaving brings back the colour it had at rest.
TEST_P(LookAnimations, HoverPressAndLeaveMoveTheBackground) {
  auto* control = dynamic_cast<ToxControl*>(FindClass(GetParam())->Create(nullptr));
  ASSERT_NE(control, nullptr);
  control->SetParent(root_);
  control->SetBounds(20, 30, 80, 22);
  control->ApplyResource();
  // Each half-second lets the look's animations finish before its colour is read.
  PlayFor(0.5);
  const std::string rest = BackgroundColor(*control);
  ASSERT_NE(rest, "none");
  MoveTo(kOnButton);
  PlayFor(0.5);
  const std::string hovered = BackgroundColor(*control);
  EXPECT_NE(hovered, rest);
  Press(kOnButton);
  PlayFor(0.5);
  EXPECT_NE(BackgroundColor(*control), hovered);
  // Dragging off and releasing ends the press without a click. Moving off ends the hover, so the
  // look has to return all the way to its resting colour.
  DragTo(kOffButton);
  Release(kOffButton);
  MoveTo(kOffButton);
  PlayFor(0.5);
  EXPECT_EQ(BackgroundColor(*control), rest);
}

INSTANTIATE_TEST_SUITE_P(Classes, LookAnimations,
                         ::testing::Values("ToxButton", "ToxSpeedButton", "ToxPathButton",
                                           "ToxToolButton", "ToxColorButton", "ToxPopupButton",
                                           "ToxCheckBox", "ToxRadioButton", "ToxHudButton",
                                           "ToxHudCheckBox"),
                         [](const auto& info) { return std::string(info.param); });

// Buttons and check boxes inside other controls' looks are the real controls, never focused.
struct InnerControlCase {
  const char* look;
  const char* part;
  const char* class_name;
};

void PrintTo(const InnerControlCase& c, std::ostream* os) {
  *os << c.look << "." << c.part;
}

class InnerControls : public Buttons, public ::testing::WithParamInterface<InnerControlCase> {};

TEST_P(InnerControls, AreRealControlsThatTakeNoFocus) {
  // Loads the default style and looks inside the named look. The part there must be an instance of
  // the named control class that cannot take the focus.
  LoadDefaultStyle();
  ASSERT_NE(DefaultStyleRoot(), nullptr);
  ToxObject* look = DefaultStyleRoot()->FindResource(GetParam().look);
  ASSERT_NE(look, nullptr);
  auto* part = dynamic_cast<ToxControl*>(look->FindResource(GetParam().part));
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->ClassInfo().Name(), GetParam().class_name);
  EXPECT_FALSE(part->CanFocused());
}

INSTANTIATE_TEST_SUITE_P(
    Looks, InnerControls,
    ::testing::Values(InnerControlCase{"expanderstyle", "checkbox", "ToxCheckBox"},
                      InnerControlCase{"listboxitemstyle", "check", "ToxCheckBox"},
                      InnerControlCase{"hudlistboxitemstyle", "check", "ToxCheckBox"},
                      InnerControlCase{"spinboxstyle", "minusbutton", "ToxCircleButton"},
                      InnerControlCase{"spinboxstyle", "plusbutton", "ToxCircleButton"},
                      InnerControlCase{"hudspinboxstyle", "plusbutton", "ToxCircleButton"}),
    [](const auto& info) {
      // Joins the look and the part with an underscore, because test names may hold only letters,
      // digits and underscores.
      return std::string(info.param.look) + "_" + std::string(info.param.part);
    });

}  // namespace
}  // namespace oxbow
