// Style containers: the tree read from text or binary, the looks shown, the scenes that use the
// container told of every new tree, and the default style read once from the program's data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "oxbow/classes/ox_raw_data.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_default_style.h"
#include "oxbow/scene/ox_resources.h"
#include "oxbow/scene/ox_scene_classes.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

// The style tree is a root holding one look, "buttonstyle", 73 wide. That look in turn holds a
// part, "background". Both are marked DesignHide in the text.
constexpr const char* kStyleText =
    "object : ToxVisualObject\n"
    "  object : ToxVisualObject\n"
    "    ResourceName = 'buttonstyle'\n"
    "    DesignHide = True\n"
    "    Width = 73\n"
    "    object : ToxVisualObject\n"
    "      ResourceName = 'background'\n"
    "      DesignHide = True\n"
    "    end\n"
    "  end\n"
    "end\n";

// The UTF-8 text is split into UTF-16 lines, and SetResource parses them into the container's
// tree.
void SetText(ToxResources& resources, const std::string& text) {
  ToxWideStringList lines;
  lines.SetTextStr(Utf8ToUtf16(text));
  resources.SetResource(lines);
}

// Counts how often a scene restyles.
class CountingScene : public ToxCustomScene {
 public:
  using ToxCustomScene::ToxCustomScene;
  // Each restyle is counted, then the base restyle still runs.
  void UpdateStyle() override {
    ++restyles;
    ToxCustomScene::UpdateStyle();
  }
  int restyles = 0;
};

class StyleContainer : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializeScene();
    // Style diagnostics go to a process-wide hook. The hook captures this fixture, so TearDown
    // removes it.
    SetStyleDiagnostics([this](const std::string& m) { diagnostics.push_back(m); });
  }
  void TearDown() override { SetStyleDiagnostics(nullptr); }

  std::vector<std::string> diagnostics;
};

TEST_F(StyleContainer, TextBuildsTheTreeWithItsLooksShown) {
  ToxResources resources(nullptr);
  SetText(resources, kStyleText);
  ASSERT_NE(resources.Root(), nullptr);
  // The tree names the look "buttonstyle", so this lookup succeeds only because resource names
  // match regardless of case.
  auto* look = dynamic_cast<ToxVisualObject*>(resources.Root()->FindResource("ButtonStyle"));
  ASSERT_NE(look, nullptr);
  EXPECT_FLOAT_EQ(look->Width(), 73);
  // DesignHide is True in the text but false once loaded.
  EXPECT_FALSE(look->DesignHide());
  auto* part = dynamic_cast<ToxVisualObject*>(look->FindResource("background"));
  ASSERT_NE(part, nullptr);
  EXPECT_FALSE(part->DesignHide());
  EXPECT_TRUE(diagnostics.empty());
}

TEST_F(StyleContainer, ScenesHearOfEveryNewTreeAlsoAnEmptyOneUntilTheyLeave) {
  ToxResources resources(nullptr);
  CountingScene first(nullptr), second(nullptr);
  first.SetStyle(&resources);
  second.SetStyle(&resources);
  // The counters are zeroed after SetStyle, so that only the restyles caused by SetText are
  // counted.
  first.restyles = second.restyles = 0;

  SetText(resources, kStyleText);
  EXPECT_EQ(first.restyles, 1);
  EXPECT_EQ(second.restyles, 1);

  // An empty text leaves no tree. The scenes are still told about it.
  SetText(resources, "");  // cleared: no tree, the scenes still restyle (and fall back)
  EXPECT_EQ(resources.Root(), nullptr);
  EXPECT_EQ(first.restyles, 2);

  // A scene detached with SetStyle(nullptr) is no longer notified.
  second.SetStyle(nullptr);
  second.restyles = 0;
  SetText(resources, kStyleText);
  EXPECT_EQ(first.restyles, 3);
  EXPECT_EQ(second.restyles, 0);
}

TEST_F(StyleContainer, EitherSideMayDieFirst) {
  auto resources = std::make_unique<ToxResources>(nullptr);
  auto scene = std::make_unique<CountingScene>(nullptr);
  scene->SetStyle(resources.get());
  resources.reset();
  // When the container dies first, the scene's Style reference is cleared.
  EXPECT_EQ(scene->Style(), nullptr);

  resources = std::make_unique<ToxResources>(nullptr);
  scene->SetStyle(resources.get());
  scene.reset();
  // When the scene dies first, the container must not notify it. AddressSanitizer would catch any
  // use of the freed scene.
  SetText(*resources, kStyleText);  // must not reach the dead scene (ASan)
  EXPECT_NE(resources->Root(), nullptr);
}

TEST_F(StyleContainer, BinaryPropertyRoundTripsAndABrokenOneLeavesItEmptyUnannounced) {
  ToxResources source(nullptr);
  SetText(source, kStyleText);
  ToxMemoryStream saved;
  source.Root()->SaveToBinStream(saved);

  ToxResources copy(nullptr);
  CountingScene scene(nullptr);
  scene.SetStyle(&copy);
  scene.restyles = 0;
  // The container reads the payload through its defined property.
  struct Reader : ToxFiler {
    ToxStream* payload = nullptr;
    void DefineProperty(const std::string&, const ReadProc&, const WriteProc&, bool) override {}
    void DefineBinaryProperty(const std::string& name, const StreamProc& read, const StreamProc&,
                              bool) override {
      if (name == "ResourcesBin") read(*payload);
    }
  } reader;
  saved.SetPosition(0);
  reader.payload = &saved;
  copy.DefineProperties(reader);
  ASSERT_NE(copy.Root(), nullptr);
  EXPECT_NE(copy.Root()->FindResource("background"), nullptr);
  EXPECT_EQ(scene.restyles, 1);

  // These bytes do not form a readable tree.
  ToxMemoryStream garbage(std::vector<uint8_t>{'T', 'P', 'F', '0', 9, 'N', 'o', 'S', 'u', 'c'});
  reader.payload = &garbage;
  copy.DefineProperties(reader);
  EXPECT_EQ(copy.Root(), nullptr);
  // A failed read clears the tree without a restyle, so the count stays at 1, but it still leaves
  // a diagnostic.
  EXPECT_EQ(scene.restyles, 1);
  EXPECT_FALSE(diagnostics.empty());
}

TEST_F(StyleContainer, MalformedOrHugeTextIsReportedAndLeavesNoTree) {
  ToxResources resources(nullptr);
  // The Width value is missing and the object is never closed with "end".
  SetText(resources, "object : ToxVisualObject\n  Width = \n");
  EXPECT_EQ(resources.Root(), nullptr);
  ASSERT_FALSE(diagnostics.empty());

  // Two hundred thousand lines of one unterminated object: read in linear time and refused
  // (a million take about a second in an optimised build).
  std::string huge = "object : ToxVisualObject\n";
  // Each appended line "  Width = 1\n" is 12 characters, so this reserves the exact final size.
  huge.reserve(huge.size() + 200'000 * 12);
  for (int i = 0; i < 200'000; ++i) huge += "  Width = 1\n";
  SetText(resources, huge);
  EXPECT_EQ(resources.Root(), nullptr);
}

TEST_F(StyleContainer, UnknownPropertiesAreSkippedWithADiagnostic) {
  ToxResources resources(nullptr);
  SetText(resources,
          "object : ToxVisualObject\n"
          "  object : ToxVisualObject\n"
          "    ResourceName = 'x'\n"
          "    Wdth = 3\n"
          "  end\n"
          "end\n");
  ASSERT_NE(resources.Root(), nullptr);
  EXPECT_NE(resources.Root()->FindResource("x"), nullptr);
  // The misspelt property is skipped with exactly one diagnostic, and the diagnostic names it,
  // while the object is still built.
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics[0].find("Wdth"), std::string::npos) << diagnostics[0];
}

TEST_F(StyleContainer, DefaultStyleIsReadOnceFromTheProgramData) {
  UnloadDefaultStyle();
  ToxResources source(nullptr);
  SetText(source, kStyleText);
  ToxMemoryStream saved;
  source.Root()->SaveToBinStream(saved);
  static std::vector<uint8_t> bytes;
  bytes = saved.Bytes();
  RegisterRawData("DefaultOxStyle", bytes);

  // The default style is loaded lazily, so nothing is read at registration.
  EXPECT_EQ(DefaultStyleRoot(), nullptr);  // not before the first need
  LoadDefaultStyle();
  ToxObject* root = DefaultStyleRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->FindResource("buttonstyle"), nullptr);
  LoadDefaultStyle();
  // A second LoadDefaultStyle keeps the same root instead of reading the data again.
  EXPECT_EQ(DefaultStyleRoot(), root);

  // A broken resource is reported once and leaves no style.
  UnloadDefaultStyle();
  static const std::vector<uint8_t> broken{'T', 'P', 'F', '0'};
  // The lowercase name replaces the earlier "DefaultOxStyle" registration, which shows that
  // registration names match regardless of case.
  RegisterRawData("defaultoxstyle", broken);
  LoadDefaultStyle();
  // A failed load is not retried, so two calls still give one diagnostic.
  LoadDefaultStyle();
  EXPECT_EQ(DefaultStyleRoot(), nullptr);
  EXPECT_EQ(diagnostics.size(), 1u);
  UnloadDefaultStyle();
  // Registering empty data leaves no default style for later tests.
  RegisterRawData("defaultoxstyle", {});
}

}  // namespace
}  // namespace oxbow
