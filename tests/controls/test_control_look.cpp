// Styled controls: where a control finds its look, how the clone is put in, parts that take the
// control's state, restyling, data binding and translation of texts.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "canvas_pixels.h"
#include "control_test_classes.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/classes/ox_raw_data.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/controls/ox_background.h"
#include "oxbow/controls/ox_content.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/objects/ox_effect.h"
#include "oxbow/objects/ox_text.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_default_style.h"
#include "oxbow/scene/ox_resources.h"
#include "oxbow/scene/ox_translation.h"
#include "test_application.h"

namespace oxbow {
namespace {

using testing::kRedPixel;
using testing::PixelAt;
using testing::ToxHudSampleBox;
using testing::ToxSampleBox;

// A look: a layout named Name holding a text part whose colour tells the looks apart.
std::string Look(const std::string& name, const std::string& color, const std::string& extra = "") {
  // Builds the text-form lines of one look: a 73 by 26 layout with the given name, hidden at
  // design time. It holds a locked, non-hit-testing, client-aligned part named "text" filled with
  // the given colour. Extra lines go inside the layout, after that part.
  return "  object : ToxLayout\n"
         "    ResourceName = '" +
         name +
         "'\n"
         "    Width = 73\n"
         "    Height = 26\n"
         "    DesignHide = True\n"
         "    object : ToxText\n"
         "      ResourceName = 'text'\n"
         "      Align = vaClient\n"
         "      Locked = True\n"
         "      HitTest = False\n"
         "      Fill.Color = '" +
         color +
         "'\n"
         "    end\n" +
         extra + "  end\n";
}

// Wraps the looks in a root layout, the shape a style container's text takes.
std::string Tree(const std::string& looks) {
  return "object : ToxLayout\n" + looks + "end\n";
}

// Sets the text into the container as a list of lines, the form a style file is given in.
void SetStyleText(ToxResources& resources, const std::string& text) {
  ToxWideStringList lines;
  lines.SetTextStr(Utf8ToUtf16(text));
  resources.SetResource(lines);
}

// The default style is this program's raw data; the tests give it its own.
std::vector<uint8_t> BinaryStyle(const std::string& text) {
  // Reads the text into a throwaway container and saves its root in the binary form, the shape
  // registered as the default style's raw data.
  ToxResources resources(nullptr);
  SetStyleText(resources, text);
  ToxMemoryStream binary;
  resources.Root()->SaveToBinStream(binary);
  return binary.Bytes();
}

// Colour of the look's "text" part, or 0 when the control has none. A missing look then fails the
// colour checks instead of dereferencing null.
ToxColor TextColor(const ToxControl& control) {
  auto* text = dynamic_cast<ToxText*>(control.FindResource("text"));
  return text ? text->Fill().Color() : 0;
}

class ControlLook : public ::testing::Test {
 protected:
  // Registers the two sample classes alongside the controls, then swaps the default style for
  // three looks whose text colours end in 01, 02 and 03. The style bytes live in a function-local
  // static for the rest of the run. Any style already loaded is unloaded before the new bytes are
  // registered.
  static void SetUpTestSuite() {
    InstallBackend();
    InitializeControls();
    RegisterClass(ToxSampleBox::StaticClass());
    RegisterClass(ToxHudSampleBox::StaticClass());
    app_ = testing::MakeTestApplication<QGuiApplication>("tests_controls");
    static const std::vector<uint8_t> style =
        BinaryStyle(Tree(Look("sampleboxstyle", "#FF000001") + Look("hudstyle", "#FF000002") +
                         Look("otherstyle", "#FF000003")));
    UnloadDefaultStyle();
    RegisterRawData(kDefaultStyleResourceName, style);
  }
  // Unloads the test style and registers empty data, so later suites do not inherit these three
  // looks.
  static void TearDownTestSuite() {
    UnloadDefaultStyle();
    RegisterRawData(kDefaultStyleResourceName, {});
    delete app_;
    app_ = nullptr;
  }

  // Each test gets a fresh layout root in the fixture's scene.
  void SetUp() override {
    root_ = new ToxLayout(nullptr);
    scene_.AddRootObject(root_);
  }
  // Resets any applied language so translated texts do not carry into the next test.
  void TearDown() override { ResetLanguage(); }

  // Creates a control of class T with no owner, adds it under the root and returns it by
  // reference.
  template <class T>
  T& Add() {
    auto* control = new T(nullptr);
    root_->AddObject(control);
    return *control;
  }

  static inline QGuiApplication* app_ = nullptr;
  ToxCustomScene scene_{nullptr};
  ToxLayout* root_ = nullptr;
};

// A search case: the resource name set on the control (empty to use the name derived from its
// class), whether the control is the hud class, whether the scene gets its own style, and the text
// colour expected.
struct LookCase {
  const char* name;
  const char* resource;
  bool hud_class;
  bool scene_style;  // the scene's container holds "sampleboxstyle" and "hudstyle" too
  ToxColor expected;
};

void PrintTo(const LookCase& c, std::ostream* os) {
  *os << c.name;
}

class LookSearch : public ControlLook, public ::testing::WithParamInterface<LookCase> {};

// The local container holds the same two names as the default style, but with colours ending A1
// and A2, so the colour tells which container answered. The scene's style is cleared at the end
// because the container dies with the test.
TEST_P(LookSearch, FindsTheLookInTheGivenOrder) {
  const LookCase& c = GetParam();
  ToxResources container(nullptr);
  SetStyleText(container,
               Tree(Look("sampleboxstyle", "#FF0000A1") + Look("hudstyle", "#FF0000A2")));
  if (c.scene_style) scene_.SetStyle(&container);
  ToxSampleBox& box = c.hud_class ? Add<ToxHudSampleBox>() : Add<ToxSampleBox>();
  box.SetResource(c.resource);
  EXPECT_EQ(TextColor(box), c.expected);
  scene_.SetStyle(nullptr);
}

// Trace of the rows: an empty name on the sample class gives the default style's 01, and
// "HudStyle" matches "hudstyle" ignoring case. An unknown name falls back to the derived look. The
// hud class, whose own look is absent, falls back to its parent class's. With a scene style its A1
// and A2 win, and "otherstyle", found only in the default style, is still found there.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookSearch,
    ::testing::Values(LookCase{"DerivedNameInDefaultStyle", "", false, false, 0xFF000001},
                      LookCase{"ExplicitNameIgnoringCase", "HudStyle", false, false, 0xFF000002},
                      LookCase{"UnknownNameFallsBackToDerived", "nowhere", false, false,
                               0xFF000001},
                      LookCase{"MissingHudLookFallsBackToParentClass", "", true, false, 0xFF000001},
                      LookCase{"SceneStyleBeforeDefault", "", false, true, 0xFF0000A1},
                      LookCase{"ExplicitNameInSceneStyle", "hudstyle", false, true, 0xFF0000A2},
                      LookCase{"ExplicitNameOnlyInDefault", "otherstyle", false, true, 0xFF000003}),
    [](const auto& info) { return std::string(info.param.name); });

// The control's own child is added before any look, to show that the clone goes in at index 0
// ahead of it. Replacing the resource frees the old clone at once and counts one free_style_calls.
// The new clone is aligned vaContents at the box's width, locked, not stored, not design-hidden
// and nameless. Its parts are locked and not stored either.
TEST_F(ControlLook, NewResourceReplacesTheLookAtOnceAsAHiddenLockedFirstChild) {
  ToxSampleBox& box = Add<ToxSampleBox>();
  auto* own_child = new ToxLayout(nullptr);
  box.AddObject(own_child);
  box.SetResource("sampleboxstyle");
  // The weak reference turns false once the clone it points at is destroyed.
  ToxWeakRef<ToxObject> first(box.ResourceLink());
  ASSERT_TRUE(first);
  box.SetResource("hudstyle");
  EXPECT_FALSE(first);  // the old clone is freed
  EXPECT_EQ(box.free_style_calls, 1);

  auto* look = static_cast<ToxVisualObject*>(box.ResourceLink());
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(box.Children(0), look);
  EXPECT_EQ(look->Align(), vaContents);
  EXPECT_FALSE(look->Stored());
  EXPECT_TRUE(look->Locked());
  EXPECT_FALSE(look->DesignHide());
  EXPECT_EQ(look->ResourceName(), "");
  EXPECT_FLOAT_EQ(look->Width(), box.Width());
  auto* part = static_cast<ToxVisualObject*>(look->FindResource("text"));
  EXPECT_FALSE(part->Stored());
  EXPECT_TRUE(part->Locked());

  // The look is never written with the form; the control's own child is.
  ToxMemoryStream saved;
  box.SaveToStream(saved);
  const std::string text(saved.Bytes().begin(), saved.Bytes().end());
  EXPECT_EQ(text.find("ToxText"), std::string::npos) << text;
  EXPECT_NE(text.find("ToxLayout"), std::string::npos) << text;
}

// A new control has no look until it is painted. DrawAll links one and clears NeedResource.
TEST_F(ControlLook, LookIsAppliedLazilyAtFirstPaintOrFocus) {
  ToxSampleBox& painted = Add<ToxSampleBox>();
  EXPECT_EQ(painted.ResourceLink(), nullptr);
  scene_.DrawAll();
  EXPECT_NE(painted.ResourceLink(), nullptr);
  EXPECT_FALSE(painted.NeedResource());

  // Outside the painted area: only the focus brings its look.
  ToxSampleBox& focused = Add<ToxSampleBox>();
  focused.SetBounds(500, 500, 10, 10);
  scene_.DrawAll();

  // A second paint still gives the off-screen control no look.
  EXPECT_EQ(focused.ResourceLink(), nullptr);
  scene_.SetFocused(&focused);
  EXPECT_NE(focused.ResourceLink(), nullptr);
}

// New text set on the scene's container restyles a control already linked, so B1 replaces A1.
// Emptying the container falls back to the default style.
TEST_F(ControlLook, ReplacingTheContainerTreeRestylesAndClearingItFallsBack) {
  ToxResources container(nullptr);
  SetStyleText(container, Tree(Look("sampleboxstyle", "#FF0000A1")));
  scene_.SetStyle(&container);
  ToxSampleBox& box = Add<ToxSampleBox>();
  box.SetResource("");
  EXPECT_EQ(TextColor(box), 0xFF0000A1u);

  SetStyleText(container, Tree(Look("sampleboxstyle", "#FF0000B1")));
  EXPECT_EQ(TextColor(box), 0xFF0000B1u);
  SetStyleText(container, "");
  EXPECT_EQ(TextColor(box), 0xFF000001u);  // the default style's
}

// The text, alignment and font size set before the look exists are copied onto the text part when
// the look is applied. A "foreground" brush inside the look sets both the part's fill and the
// control's FontFill to its colour. Later changes to the text or to FontFill reach the part
// directly.
TEST_F(ControlLook, TextPartTakesTextAlignmentFontAndForegroundColour) {
  ToxResources container(nullptr);
  SetStyleText(container, Tree(Look("sampleboxstyle", "#FF0000A1",
                                    "    object : ToxBrushObject\n"
                                    "      ResourceName = 'foreground'\n"
                                    "      Brush.Color = '#FF123456'\n"
                                    "    end\n")));
  scene_.SetStyle(&container);
  ToxSampleBox& box = Add<ToxSampleBox>();
  box.SetText(u"before the look");
  box.SetTextAlign(oxTextAlignNear);
  box.Font().SetSize(17);
  box.SetResource("");
  auto* text = dynamic_cast<ToxText*>(box.FindResource("text"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), u"before the look");
  EXPECT_EQ(text->HorzTextAlign(), oxTextAlignNear);
  EXPECT_FLOAT_EQ(text->Font().Size(), 17);
  EXPECT_EQ(text->Fill().Color(), 0xFF123456u);
  EXPECT_EQ(box.FontFill().Color(), 0xFF123456u);

  box.SetText(u"after");
  EXPECT_EQ(text->Text(), u"after");
  box.FontFill().SetColor(0xFF00FF00);
  EXPECT_EQ(text->Fill().Color(), 0xFF00FF00u);
}

// A look without a "text" part still links. Setting text and painting both work without the part.
TEST_F(ControlLook, ControlWithoutLookOrTextPartStillWorks) {
  ToxResources container(nullptr);
  SetStyleText(container, Tree("  object : ToxLayout\n    ResourceName = 'bare'\n  end\n"));
  scene_.SetStyle(&container);
  ToxSampleBox& box = Add<ToxSampleBox>();
  box.SetResource("bare");
  ASSERT_NE(box.ResourceLink(), nullptr);
  box.SetText(u"no part");
  EXPECT_EQ(box.Text(), u"no part");
  scene_.DrawAll();
}

// The style's glow starts disabled and triggers on IsFocused=true. A focused control has it on
// when the look is applied, and again after the container is replaced and the look rebuilt.
TEST_F(ControlLook, FocusedControlShowsFocusInANewLook) {
  const std::string glow =
      "    object : ToxGlowEffect\n"
      "      Trigger = 'IsFocused=true'\n"
      "      Enabled = False\n"
      "    end\n";
  ToxResources container(nullptr);
  SetStyleText(container, Tree(Look("sampleboxstyle", "#FF0000A1", glow)));
  scene_.SetStyle(&container);
  ToxSampleBox& box = Add<ToxSampleBox>();
  box.SetFocus();
  // Searches the current look on every call, since restyling replaces the clone and its children.
  auto glow_of = [&box] {
    for (ToxObject* o : box.ResourceLink()->ChildList())
      if (auto* effect = dynamic_cast<ToxEffect*>(o)) return effect;
    return static_cast<ToxEffect*>(nullptr);
  };
  ASSERT_NE(glow_of(), nullptr);
  EXPECT_TRUE(glow_of()->Enabled());
  SetStyleText(container, Tree(Look("sampleboxstyle", "#FF0000B1", glow)));
  ASSERT_NE(glow_of(), nullptr);
  EXPECT_TRUE(glow_of()->Enabled());
}

// The bound control takes the source's text when bound and again after NotifyBindings. Deleting
// the source clears the binding without any call on the bound control.
TEST_F(ControlLook, BoundControlShowsItsSourceUntilTheSourceDies) {
  auto* source = &Add<ToxSampleBox>();
  ToxSampleBox& label = Add<ToxSampleBox>();
  source->SetText(u"first");
  label.SetBindingSource(source);
  EXPECT_EQ(label.Text(), u"first");
  source->SetText(u"second");
  source->NotifyBindings();
  EXPECT_EQ(label.Text(), u"second");

  delete source;
  EXPECT_EQ(label.BindingSource(), nullptr);
  // Clearing a binding that is already null must be accepted.
  label.SetBindingSource(nullptr);
}

// The controls are painted first so their looks exist before the table maps Open to Öffnen.
// Applying it changes the auto-translating control and its text part but leaves the one with
// AutoTranslate off. ResetLanguage restores the original text.
TEST_F(ControlLook, TextsAreTranslatedWithTheLanguageAndRestored) {
  ToxSampleBox& box = Add<ToxSampleBox>();
  ToxSampleBox& fixed = Add<ToxSampleBox>();
  box.SetText(u"Open");
  fixed.SetText(u"Open");
  fixed.SetAutoTranslate(false);
  scene_.DrawAll();
  std::unique_ptr<ToxWideStringList> german(NewTranslationTable());
  german->Add(u"Open=Öffnen");
  ApplyLanguage(german.get());
  EXPECT_EQ(box.Text(), u"Öffnen");
  EXPECT_EQ(dynamic_cast<ToxText*>(box.FindResource("text"))->Text(), u"Öffnen");
  EXPECT_EQ(fixed.Text(), u"Open");
  ResetLanguage();
  EXPECT_EQ(box.Text(), u"Open");
}

// At first the pixel in the middle carries the look's kRedPixel. Once the control's own fill is
// made solid, the pixel must carry the fill's colour. The look must still be linked and visible.
TEST_F(ControlLook, BackgroundFillReplacesItsLook) {
  ToxResources container(nullptr);
  SetStyleText(container, Tree("  object : ToxRectangle\n"
                               "    ResourceName = 'backgroundstyle'\n"
                               "    Fill.Color = '#FFFF0000'\n"
                               "    Stroke.Style = oxBrushNone\n"
                               "  end\n"));
  scene_.SetStyle(&container);
  auto& background = Add<ToxBackground>();
  background.SetBounds(0, 0, 40, 40);
  scene_.DrawAll();
  EXPECT_EQ(PixelAt(scene_.Bitmap(), 20, 20), kRedPixel);  // the look's

  background.Fill().SetStyle(oxBrushSolid);
  background.Fill().SetColor(0xFF0000FF);
  scene_.DrawAll();
  EXPECT_EQ(PixelAt(scene_.Bitmap(), 20, 20), 0xFFFF0000u);  // the fill's blue, no look over it
  ASSERT_NE(background.ResourceLink(), nullptr);
  EXPECT_TRUE(static_cast<ToxVisualObject*>(background.ResourceLink())->Visible());
}

// Realigning a ToxContent must realign its parent once. The subclass counts each call and passes
// it on to ToxLayout::Realign, so layout still runs.
TEST_F(ControlLook, ContentRealignsItsParentWhenItRealigns) {
  struct CountingLayout : ToxLayout {
    using ToxLayout::ToxLayout;
    void Realign() override {
      ++realigns;
      ToxLayout::Realign();
    }
    int realigns = 0;
  };
  auto* parent = new CountingLayout(nullptr);
  root_->AddObject(parent);
  auto* content = new ToxContent(nullptr);
  parent->AddObject(content);
  const int before = parent->realigns;
  content->Realign();
  EXPECT_EQ(parent->realigns, before + 1);
}

}  // namespace
}  // namespace oxbow
