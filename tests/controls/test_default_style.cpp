// The built-in default style: every look the controls ask for is there, reads without a skip,
// clones and paints; controls pick their looks from it, and its state animations run.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../ani/animation_scene.h"
#include "control_test_classes.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/classes/ox_raw_data.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/controls/ox_button.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/controls/ox_default_style_data.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/drawing/ox_gradient.h"
#include "oxbow/objects/ox_effect.h"
#include "oxbow/objects/ox_rectangle.h"
#include "oxbow/objects/ox_text.h"
#include "oxbow/scene/ox_bitmap_scene.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_default_style.h"
#include "oxbow/scene/ox_resource_objects.h"
#include "oxbow/scene/ox_resources.h"
#include "test_application.h"
#include "tools/look_states.h"

namespace oxbow {
namespace {

using testing::PlayFrames;
using testing::TestClock;

// The looks in the order the style holds them; "droptargetstyle" twice (the second is never
// found by name).
const std::vector<std::string> kLookNames = {"thumbbarstyle",
                                             "scrollbarvtrackstyle",
                                             "scrollbarhtrackstyle",
                                             "scrollbarleftbutton",
                                             "scrollbarrightbutton",
                                             "scrollbartopbutton",
                                             "scrollbarbottombutton",
                                             "hthumbstyle",
                                             "vthumbstyle",
                                             "trackstyle",
                                             "trackbarstyle",
                                             "scrollbarstyle",
                                             "smallscrollbarhtrackstyle",
                                             "smallscrollbarvtrackstyle",
                                             "smallscrollbarstyle",
                                             "scrollboxstyle",
                                             "framedscrollboxstyle",
                                             "messagepopupstyle",
                                             "toolbuttonstyle",
                                             "toolpathbuttonstyle",
                                             "backgroundstyle",
                                             "panelstyle",
                                             "statusbarstyle",
                                             "toolbarstyle",
                                             "expandercheckboxstyle",
                                             "expanderstyle",
                                             "groupboxstyle",
                                             "imagecontrolstyle",
                                             "buttonstyle",
                                             "popupbuttonstyle",
                                             "roundbuttonstyle",
                                             "circlebuttonstyle",
                                             "colorbuttonstyle",
                                             "cornerbuttonstyle",
                                             "bitmapbuttonstyle",
                                             "pathbuttonstyle",
                                             "speedbuttonstyle",
                                             "anglebuttonstyle",
                                             "splitterstyle",
                                             "textboxstyle",
                                             "roundtextboxstyle",
                                             "spinboxstyle",
                                             "popupboxstyle",
                                             "memostyle",
                                             "numberboxstyle",
                                             "labelstyle",
                                             "valuelabelstyle",
                                             "listboxstyle",
                                             "listboxitemstyle",
                                             "imagelistboxitemstyle",
                                             "tabitemstyle",
                                             "checkboxstyle",
                                             "pathcheckboxstyle",
                                             "radiobuttonstyle",
                                             "progressbarstyle",
                                             "sizegripstyle",
                                             "combolistboxstyle",
                                             "comboboxstyle",
                                             "CloseButtonStyle",
                                             "expanderbuttonstyle",
                                             "treeviewstyle",
                                             "treeviewitemstyle",
                                             "treeviewexpanderbuttonstyle",
                                             "gridstyle",
                                             "tabcontrolstyle",
                                             "droptargetstyle",
                                             "hudtrackbarstyle",
                                             "hudnumberboxstyle",
                                             "hudtextboxstyle",
                                             "hudroundtextboxstyle",
                                             "hudspinboxstyle",
                                             "hudmemostyle",
                                             "hudscrollbarstyle",
                                             "hudwindowstyle",
                                             "hudSizeGripStyle",
                                             "hudCloseButtonStyle",
                                             "hudlabelstyle",
                                             "hudbuttonstyle",
                                             "hudroundbuttonstyle",
                                             "hudcirclebuttonstyle",
                                             "hudcornerbuttonstyle",
                                             "hudcheckboxstyle",
                                             "hudradiobuttonstyle",
                                             "hudgroupboxstyle",
                                             "hudpopupboxstyle",
                                             "hudanglebuttonstyle",
                                             "hudthumbbarstyle",
                                             "hudscrollbarvtrackstyle",
                                             "hudscrollbarhtrackstyle",
                                             "hudscrollbarleftbutton",
                                             "hudscrollbarrightbutton",
                                             "hudscrollbartopbutton",
                                             "hudscrollbarbottombutton",
                                             "grad",
                                             "hudhthumbstyle",
                                             "hudvthumbstyle",
                                             "hudcomboboxstyle",
                                             "hudcombolistboxstyle",
                                             "hudtrackstyle",
                                             "hudtabcontrolstyle",
                                             "hudtabitemstyle",
                                             "hudstatusbarstyle",
                                             "hudpanelstyle",
                                             "hudlistboxstyle",
                                             "hudlistboxitemstyle",
                                             "droptargetstyle",
                                             "iconconfirmation",
                                             "iconinformation",
                                             "iconwarning",
                                             "iconerror"};

// Every look name once, for the per-look tables.
std::vector<std::string> DistinctLookNames() {
  // Keeps the first occurrence of each name in order, so the second "droptargetstyle" is dropped
  // and every test gets a unique name.
  std::vector<std::string> names;
  for (const std::string& name : kLookNames)
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  return names;
}

class DefaultStyle : public ::testing::Test {
 protected:
  // ToxLookState is registered besides the controls, for the state helper the LookStates tests
  // drive.
  static void SetUpTestSuite() {
    InstallBackend();
    InitializeControls();
    RegisterClass(ToxLookState::StaticClass());
    app_ = testing::MakeTestApplication<QGuiApplication>("tests_controls");
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }
  // Other suites of this program give the controls a style of their own. Loaded once per suite
  // (reading it under the sanitizers takes seconds).
  static void UseTheDefaultStyle() {
    // Skips the reload when two things hold: the registered raw data is this program's own style
    // bytes, compared by data pointer, and a root is loaded. Otherwise it unloads whatever style
    // is present and loads the built-in one.
    if (FindRawData(kDefaultStyleResourceName) &&
        FindRawData(kDefaultStyleResourceName)->data() == DefaultStyleData().data() &&
        DefaultStyleRoot())
      return;
    UnloadDefaultStyle();
    RegisterRawData(kDefaultStyleResourceName, DefaultStyleData());
    LoadDefaultStyle();
  }
  // Every test starts with the built-in style loaded and collects style diagnostics into
  // diagnostics_. TearDown removes the listener, so the lambda cannot outlive the fixture it
  // captures.
  void SetUp() override {
    UseTheDefaultStyle();
    ASSERT_NE(DefaultStyleRoot(), nullptr);
    SetStyleDiagnostics([this](const std::string& m) { diagnostics_.push_back(m); });
  }
  void TearDown() override { SetStyleDiagnostics(nullptr); }

  // Looks up a look by name among the loaded root's resources.
  static ToxObject* Look(const std::string& name) { return DefaultStyleRoot()->FindResource(name); }

  static inline QGuiApplication* app_ = nullptr;
  std::vector<std::string> diagnostics_;
};

// The root is a ToxBackground. Its children's names must equal kLookNames in order, the duplicate
// included.
TEST_F(DefaultStyle, RootHoldsEveryLookInOrderAndReadsWithoutASkip) {
  ToxObject* root = DefaultStyleRoot();
  EXPECT_EQ(root->ClassInfo().Name(), "ToxBackground");
  std::vector<std::string> names;
  for (int i = 0; i < root->ChildrenCount(); ++i)
    names.push_back(root->Children(i)->ResourceName());
  EXPECT_EQ(names, kLookNames);

  // The program's own load reports nothing.
  UnloadDefaultStyle();
  LoadDefaultStyle();
  EXPECT_TRUE(diagnostics_.empty()) << diagnostics_.front();

  // Read again with a listener of its own: not one property or class is skipped.
  std::vector<std::string> skips;
  ToxReadOptions options;
  options.on_skip = [&](const ToxReadSkip& skip) {
    skips.push_back(skip.class_name + "." + skip.property + ": " + skip.reason);
  };
  // Reads the program's style bytes where they are, without copying them first.
  ToxReadOnlyMemoryStream stream(DefaultStyleData().data(), DefaultStyleData().size());
  std::unique_ptr<ToxObject> copy(CreateObjectFromBinStream(nullptr, stream, options));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(skips.empty()) << skips.size() << " skipped, first: " << skips.front();
}

// "grad" is a brush resource with a gradient style. Each of the four message icons is drawn from
// more than one child.
TEST_F(DefaultStyle, GradIsABrushAndTheMessageIconsAreDrawings) {
  auto* grad = dynamic_cast<ToxBrushObject*>(Look("grad"));
  ASSERT_NE(grad, nullptr);
  EXPECT_EQ(grad->Brush()->Style(), oxBrushGradient);
  for (const char* icon : {"iconconfirmation", "iconinformation", "iconwarning", "iconerror"}) {
    auto* look = dynamic_cast<ToxVisualObject*>(Look(icon));
    ASSERT_NE(look, nullptr) << icon;
    EXPECT_GT(look->ChildrenCount(), 1) << icon;
  }
}

class EveryLook : public DefaultStyle, public ::testing::WithParamInterface<std::string> {};

// Asking for the name in capitals must find the look with its stored spelling. "grad" is the only
// entry that is not visual. Each visual look must be shown at design time and have a positive
// size. A clone painted into a scene of exactly that size must leave at least one pixel whose top
// byte is non-zero, and painting must report no diagnostics.
TEST_P(EveryLook, IsFoundIgnoringCaseClonesAndPaintsAtItsNaturalSize) {
  const std::string& name = GetParam();
  std::string shouted = name;
  std::transform(shouted.begin(), shouted.end(), shouted.begin(), ::toupper);
  ToxObject* look = Look(shouted);
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->ResourceName(), name);
  auto* visual = dynamic_cast<ToxVisualObject*>(look);
  if (!visual) {
    EXPECT_EQ(name, "grad");  // the one brush resource among the looks
    return;
  }
  EXPECT_FALSE(visual->DesignHide());
  const int width = static_cast<int>(visual->Width());
  const int height = static_cast<int>(visual->Height());
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 0);

  ToxBitmapScene scene(width, height);
  ToxObject* clone = look->Clone(nullptr);
  ASSERT_NE(clone, nullptr);
  scene.AddRootObject(clone);
  scene.DrawAll();
  scene.Draw();
  const ToxBitmap& bitmap = scene.Bitmap();
  bool drew = false;
  for (int y = 0; y < bitmap.Height() && !drew; ++y)
    for (int x = 0; x < bitmap.Width() && !drew; ++x) drew = bitmap.Scanline(y)[x] >> 24 != 0;
  EXPECT_TRUE(drew) << name << " paints nothing";
  EXPECT_TRUE(diagnostics_.empty());
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryLook, ::testing::ValuesIn(DistinctLookNames()),
                         [](const auto& info) { return info.param; });

// Colour of the look's "text" part, or 0 when the control has none.
ToxColor TextColor(const ToxControl& control) {
  auto* text = dynamic_cast<ToxText*>(control.FindResource("text"));
  return text ? text->Fill().Color() : 0;
}

// A button applied with no resource name gets a look whose text colour is 0xFFE0E0E0, with its
// caption copied onto the part. Setting "hudbuttonstyle" switches to the hud look's colour and
// keeps the caption on the new text part.
TEST_F(DefaultStyle, ButtonGetsTheButtonLookByDefaultAndTheHudLookWhenAsked) {
  ToxCustomScene scene(nullptr);
  auto* root = new ToxLayout(nullptr);
  scene.AddRootObject(root);
  auto* button = new ToxButton(nullptr);
  root->AddObject(button);
  button->SetBounds(0, 0, 73, 26);
  button->SetText(u"OK");
  button->ApplyResource();
  ASSERT_NE(button->ResourceLink(), nullptr);
  EXPECT_EQ(TextColor(*button), 0xFFE0E0E0u);
  auto* caption = dynamic_cast<ToxText*>(button->FindResource("text"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->Text(), u"OK");

  button->SetResource("hudbuttonstyle");
  EXPECT_EQ(TextColor(*button), 0xFFF4F6F8u);
  EXPECT_EQ(dynamic_cast<ToxText*>(button->FindResource("text"))->Text(), u"OK");
}

// Looks as a control drives them: triggers fired with a state instance, frames on a test clock.
class LookStates : public DefaultStyle {
 protected:
  // Animations in these tests read the test clock instead of real time.
  static void SetUpTestSuite() {
    DefaultStyle::SetUpTestSuite();
    SetAnimationClock([] { return TestClock(); });
    // Ahead of the frames other suites of the program played on their clocks.
    if (TAniThread* thread = AniThread())
      TestClock() = std::max(TestClock(), thread->StartTime() + thread->CurrentTime() + 1);
  }
  // Restores the real clock before the base teardown deletes the application.
  static void TearDownTestSuite() {
    SetAnimationClock(nullptr);
    DefaultStyle::TearDownTestSuite();
  }
  // A clone of the look Name shown in the scene.
  ToxVisualObject& Show(const std::string& name) {
    // Clones the look with no owner and shows it as a root object of the 200 by 200 scene.
    auto* clone = static_cast<ToxVisualObject*>(Look(name)->Clone(nullptr));
    scene_.AddRootObject(clone);
    return *clone;
  }
  template <class T>
  static T& Part(ToxObject& look, const std::string& name) {
    auto* part = dynamic_cast<T*>(look.FindResource(name));
    if (!part) throw std::runtime_error("no part " + name);
    return *part;
  }

  ToxBitmapScene scene_{200, 200};
  // The state instance passed to every trigger the tests fire.
  ToxLookState state_{nullptr};
};

// The first gradient point starts at 0xFF505050. Hovering with the last argument false plays an
// animation: after 3 frames of 0.033 s the colour has moved, and after 10 more its low byte is
// higher still. Calls with the last argument true are checked at once. Pressing gives a lower low
// byte than normal, and releasing then leaving returns exactly to the normal colour.
TEST_F(LookStates, HoverAndPressAnimateTheButtonBackgroundAndLeavingReturns) {
  ToxVisualObject& look = Show("buttonstyle");
  auto& background = Part<ToxRectangle>(look, "background");
  // A colour animation of a gradient fill moves its first point.
  const ToxGradientPoint& top = *background.Fill().Gradient()->Points()->Point(0);
  const ToxColor normal = top.Color();
  EXPECT_EQ(normal, 0xFF505050u);

  ShowLookState(look, state_, "IsMouseOver", true, false);
  PlayFrames(3, 0.033);  // part way
  const ToxColor between = top.Color();
  EXPECT_NE(between, normal);
  PlayFrames(10, 0.033);
  const ToxColor hovered = top.Color();
  EXPECT_GT(hovered & 0xFF, between & 0xFF);  // brighter still

  ShowLookState(look, state_, "IsPressed", true, true);
  EXPECT_LT(top.Color() & 0xFF, normal & 0xFF);  // pressed is darker

  ShowLookState(look, state_, "IsPressed", false, true);
  ShowLookState(look, state_, "IsMouseOver", false, true);
  EXPECT_EQ(top.Color(), normal);
}

// The button's glow is found among its direct children, and focus turns its Enabled on and off.
// For each of the three check looks, IsChecked moves the "checkmark" part's opacity between 0 and
// 1.
TEST_F(LookStates, FocusSwitchesTheGlowAndCheckingShowsTheMark) {
  ToxVisualObject& button = Show("buttonstyle");
  ToxEffect* glow = nullptr;
  for (int i = 0; i < button.ChildrenCount(); ++i)
    if (auto* effect = dynamic_cast<ToxEffect*>(button.Children(i))) glow = effect;
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->Enabled());
  ShowLookState(button, state_, "IsFocused", true, true);
  EXPECT_TRUE(glow->Enabled());
  ShowLookState(button, state_, "IsFocused", false, true);
  EXPECT_FALSE(glow->Enabled());

  for (const char* name : {"checkboxstyle", "radiobuttonstyle", "hudcheckboxstyle"}) {
    ToxVisualObject& box = Show(name);
    auto& mark = Part<ToxVisualObject>(box, "checkmark");
    EXPECT_FLOAT_EQ(mark.Opacity(), 0) << name;
    ShowLookState(box, state_, "IsChecked", true, true);
    EXPECT_FLOAT_EQ(mark.Opacity(), 1) << name;
    ShowLookState(box, state_, "IsChecked", false, true);
    EXPECT_FLOAT_EQ(mark.Opacity(), 0) << name;
  }
}

// A style file from disk, as a scene's container reads it: broken ones leave it empty. The
// texts are made when the test runs, once the classes are registered.
struct BrokenStyle {
  const char* name;
  std::string (*text)();
};

void PrintTo(const BrokenStyle& c, std::ostream* os) {
  *os << c.name;
}

// The whole default style in the text form.
std::string StyleFileText() {
  // Reads the built-in binary style and saves its root in the text form. Throws when the bytes
  // cannot be read, so the test fails instead of getting an empty text.
  const auto data = DefaultStyleData();
  ToxReadOnlyMemoryStream binary(data.data(), data.size());
  std::unique_ptr<ToxObject> root(CreateObjectFromBinStream(nullptr, binary));
  if (!root) throw std::runtime_error("the default style cannot be read");
  ToxMemoryStream text;
  root->SaveToStream(text);
  return std::string(text.Bytes().begin(), text.Bytes().end());
}

std::string CutInTheMiddle() {
  // Keeps only the first 40000 characters of the style's text.
  return StyleFileText().substr(0, 40000);
}

std::string MissingFinalEnd() {
  // Cuts the text just before its last "end", which drops the final closing line.
  const std::string text = StyleFileText();
  return text.substr(0, text.rfind("end"));
}

std::string GarbageAfterAProperty() {
  // A property line with a doubled equals sign and stray braces inside an otherwise closed object.
  return "object : ToxBackground\n  Width = = }{\nend\n";
}

std::string AMillionLinesNeverClosed() {
  // A root with a million property lines and no closing line. The reader must run out of input and
  // report it rather than produce a root.
  std::string text = "object : ToxBackground\n";
  for (int i = 0; i < 1000000; ++i) text += "  Width = 1\n";
  return text;
}

class BrokenStyleFile : public DefaultStyle, public ::testing::WithParamInterface<BrokenStyle> {};

// Any broken text must leave the container's root null and send at least one diagnostic to the
// fixture's listener.
TEST_P(BrokenStyleFile, LeavesTheContainerEmptyAndReportsIt) {
  ToxResources resources(nullptr);
  ToxWideStringList lines;
  lines.SetTextStr(Utf8ToUtf16(GetParam().text()));
  resources.SetResource(lines);
  EXPECT_EQ(resources.Root(), nullptr);
  EXPECT_FALSE(diagnostics_.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenStyleFile,
    ::testing::Values(BrokenStyle{"CutInTheMiddle", CutInTheMiddle},
                      BrokenStyle{"MissingFinalEnd", MissingFinalEnd},
                      BrokenStyle{"GarbageAfterAProperty", GarbageAfterAProperty},
                      BrokenStyle{"AMillionLinesNeverClosed", AMillionLinesNeverClosed}),
    [](const auto& info) { return std::string(info.param.name); });

// The built-in style taken from binary to text and set into a container must keep every child of
// the root, the duplicate included, and report nothing.
TEST_F(DefaultStyle, SavedAsTextTheStyleReadsBackWhole) {
  ToxResources resources(nullptr);
  ToxWideStringList lines;
  lines.SetTextStr(Utf8ToUtf16(StyleFileText()));
  resources.SetResource(lines);
  ASSERT_NE(resources.Root(), nullptr);
  EXPECT_EQ(resources.Root()->ChildrenCount(), static_cast<int>(kLookNames.size()));
  EXPECT_TRUE(diagnostics_.empty());
}

}  // namespace
}  // namespace oxbow
