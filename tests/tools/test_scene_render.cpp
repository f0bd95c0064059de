// Scenes kept as small text files, rendered the way oxrender renders them, checked at chosen
// pixels; and the tool itself, whose PNG Qt's own reader opens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/scene/ox_resources.h"
#include "scene_render.h"
#include "test_application.h"

namespace oxbow::testing {
namespace {

// Pixel words are 0xAABBGGRR, premultiplied.
uint32_t PixelAt(const ToxBitmap& bitmap, int x, int y) {
  // Scanline(y) gives row y's pixel words, indexed by x; nothing here checks the range, so callers
  // keep x and y inside the bitmap.
  return bitmap.Scanline(y)[x];
}

int Alpha(uint32_t pixel) {
  // The top byte of a 0xAABBGGRR word is alpha: 0x40FF0000 gives 64.
  return static_cast<int>(pixel >> 24);
}

// A scene file that cannot be opened yields an empty vector rather than an exception, so the
// failure shows up in the render result.
std::vector<uint8_t> ReadScene(const std::string& name) {
  std::ifstream file(std::filesystem::path(OX_SCENES_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Copies the characters byte for byte, so scenes written inline reach RenderSceneStream exactly as
// file contents do.
std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Each suite built on this fixture, the parameterised ones included, creates its application
// before its first test and deletes it after its last.
class SceneRender : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app_ = MakeTestApplication<QGuiApplication>("tests_tools"); }
  // Deleting the application frees the font system's caches.
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }

  // Width and height 0 leave the picture at the root's own size; a missing bitmap or any skipped
  // property is recorded without stopping the test.
  static ToxSceneRenderResult Render(const std::string& name, int width = 0, int height = 0) {
    ToxSceneRenderResult result = RenderSceneStream(ReadScene(name), width, height);
    EXPECT_TRUE(result.bitmap) << result.error;
    // front() is evaluated only when the expectation fails, because gtest streams the message only
    // then, so an empty list is never read.
    EXPECT_TRUE(result.skipped.empty()) << name << ": " << result.skipped.front();
    return result;
  }

 private:
  // Inline static, so the pointer needs no definition outside the class; it is null between
  // suites.
  static inline QGuiApplication* app_ = nullptr;
};

TEST_F(SceneRender, NestedOpacityIsTheProduct) {
  const ToxSceneRenderResult r = Render("nested_opacity.txt");
  ASSERT_TRUE(r.bitmap);
  EXPECT_EQ(r.bitmap->Width(), 100) << "the root's own size";
  const uint32_t inner = PixelAt(*r.bitmap, 30, 30);
  // 64 is about a quarter of 255, so the nested opacities must multiply to roughly 0.25 rather
  // than take only one of them.
  EXPECT_NEAR(Alpha(inner), 64, 1);
  // Premultiplied, so full red at alpha 64 stores 64 in the low byte.
  EXPECT_NEAR(static_cast<int>(inner & 0xFF), 64, 1) << "red, premultiplied";
  EXPECT_EQ(PixelAt(*r.bitmap, 80, 80), 0u) << "transparent outside the shapes";
}

TEST_F(SceneRender, ClippedChildIsCutAtItsParentsEdge) {
  const ToxSceneRenderResult r = Render("clipped_child.txt");
  ASSERT_TRUE(r.bitmap);
  // In this byte order 0xFF00FF00 is opaque green and 0xFFFF0000 is opaque blue.
  EXPECT_EQ(PixelAt(*r.bitmap, 55, 55), 0xFF00FF00u) << "inside both";
  EXPECT_EQ(PixelAt(*r.bitmap, 15, 15), 0xFFFF0000u) << "the parent's blue";
  EXPECT_EQ(PixelAt(*r.bitmap, 65, 65), 0u) << "the ellipse beyond the parent is cut";
}

TEST_F(SceneRender, EveryShapeOfTheSampleSceneReadsAndPaints) {
  const ToxSceneRenderResult r = Render("shapes.txt", 400, 300);
  ASSERT_TRUE(r.bitmap);
  // Read as 0xAABBGGRR: red 0xE0, green 0xA0, blue 0x30, fully opaque.
  EXPECT_EQ(PixelAt(*r.bitmap, 270, 70), 0xFF30A0E0u) << "the circle's orange";
  EXPECT_EQ(PixelAt(*r.bitmap, 390, 290), 0xFF282420u) << "the root's background";
  const uint32_t under_card = PixelAt(*r.bitmap, 100, 123);
  // The background's red byte is 0x20, as the word 0xFF282420 above shows, so a red byte below
  // 0x20 here means something darkened it.
  EXPECT_LT(under_card & 0xFF, 0x20u) << "the card's shadow darkens the background";
}

// The same scene is converted to binary in memory and both forms are rendered at 200 x 150; memcmp
// over 200*150*4 bytes, four per pixel, demands identical pixels.
TEST_F(SceneRender, BinaryFormRendersTheSamePixels) {
  ToxMemoryStream text(ReadScene("shapes.txt"));
  ToxMemoryStream binary;
  ObjectTextToBinary(text, binary);
  // Only the text render goes through Render, so only its skipped list is checked; the binary
  // render is compared by its pixels alone.
  const ToxSceneRenderResult from_text = Render("shapes.txt", 200, 150);
  const ToxSceneRenderResult from_binary = RenderSceneStream(binary.Bytes(), 200, 150);
  ASSERT_TRUE(from_text.bitmap && from_binary.bitmap);
  EXPECT_EQ(0, std::memcmp(from_text.bitmap->Bits(), from_binary.bitmap->Bits(), 200 * 150 * 4));
}

// Pictures go into the image list box of the given name and show with their thumbnails.
TEST_F(SceneRender, PicturesShowInTheirImageListWithTheirThumbnails) {
  const std::string scene =
      "object Root: ToxLayout\n  Width = 120\n  Height = 100\n"
      "  object Pictures: ToxImageListBox\n    Width = 120\n    Height = 100\n  end\nend\n";
  // The sample picture lies in the parent of the forms directory.
  const std::u16string picture =
      (std::filesystem::path(OX_FORMS_DIR).parent_path() / "sample-picture.png").u16string();
  // Rendering the same scene with and without the picture leaves the thumbnail as the only source
  // of differing pixels.
  const ToxSceneRenderResult empty = RenderSceneStream(Bytes(scene));
  const ToxSceneRenderResult shown = RenderSceneStream(Bytes(scene), 0, 0, {{"Pictures", picture}});
  ASSERT_TRUE(empty.bitmap && shown.bitmap) << shown.error;
  int changed = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 120; ++x)
      if (PixelAt(*empty.bitmap, x, y) != PixelAt(*shown.bitmap, x, y)) ++changed;
  // 120*100/3 is 4000 of the 12000 pixels that must differ.
  EXPECT_GT(changed, 120 * 100 / 3) << "the thumbnail fills most of its item";

  // Naming an object that is not an image list box fails the whole render with exactly this
  // message.
  const ToxSceneRenderResult wrong = RenderSceneStream(Bytes(scene), 0, 0, {{"Root", picture}});
  EXPECT_FALSE(wrong.bitmap);
  EXPECT_EQ(wrong.error, "no image list box is named Root");
}

// A stream that must fail to render, with the width and height asked of the renderer; name labels
// the test case.
struct BadScene {
  const char* name;
  const char* stream;
  int width, height;
};

// Lets gtest print a failing parameter by its name instead of dumping its raw bytes.
void PrintTo(const BadScene& scene, std::ostream* os) {
  *os << scene.name;
}

class SceneRenderRefuses : public SceneRender, public ::testing::WithParamInterface<BadScene> {};

// Only that rendering fails with some reason is checked, not the wording of that reason.
TEST_P(SceneRenderRefuses, WithAReason) {
  const ToxSceneRenderResult r =
      RenderSceneStream(Bytes(GetParam().stream), GetParam().width, GetParam().height);
  EXPECT_FALSE(r.bitmap);
  EXPECT_FALSE(r.error.empty());
}

// Each case is named after BadScene::name by the lambda, so those names must stay unique and valid
// as test names. NoSizeAnywhere gives zero in both the stream and the request, so no size is left
// to render at.
INSTANTIATE_TEST_SUITE_P(
    Streams, SceneRenderRefuses,
    ::testing::Values(BadScene{"NotAStream", "hello", 10, 10},
                      BadScene{"TruncatedBinary", "TPF0\x08", 10, 10},
                      BadScene{"RootNotVisual", "object A: ToxObject\nend\n", 10, 10},
                      BadScene{"UnknownRootClass", "object A: NoSuchThing\nend\n", 10, 10},
                      BadScene{"NoSizeAnywhere",
                               "object A: ToxVisualObject\n  Width = 0\n  Height = 0\nend\n", 0, 0},
                      BadScene{"AbsurdSize", "object A: ToxVisualObject\nend\n", 60000, 60000}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks that lead back to the control that would wear them: cloning one would clone the
// control again, without end. Each is refused with a reason, and the scene still renders.
struct LoopingLook {
  const char* name;
  const char* children;  // of a 200 x 100 layout
};

void PrintTo(const LoopingLook& look, std::ostream* os) {
  *os << look.name;
}

// The destructor clears the diagnostics callback, which captures the test's local vector by
// reference and would otherwise dangle after the test.
class SceneRenderLoopingLook : public SceneRender,
                               public ::testing::WithParamInterface<LoopingLook> {
 protected:
  ~SceneRenderLoopingLook() override { SetStyleDiagnostics(nullptr); }
};

TEST_P(SceneRenderLoopingLook, IsRefusedWithAReason) {
  std::vector<std::string> problems;
  // Gathers every problem the styles report during this render.
  SetStyleDiagnostics([&](const std::string& problem) { problems.push_back(problem); });
  const std::string scene = std::string("object Root: ToxLayout\n  Width = 200\n  Height = 100\n") +
                            GetParam().children + "end\n";
  const ToxSceneRenderResult r = RenderSceneStream(Bytes(scene));
  // A refused look must not stop the scene from rendering; only the loop is refused.
  EXPECT_TRUE(r.bitmap) << r.error;
  ASSERT_FALSE(problems.empty());
  // Only the first problem reported is checked for the phrase.
  EXPECT_NE(problems.front().find("contains the control itself"), std::string::npos)
      << problems.front();
}

INSTANTIATE_TEST_SUITE_P(
    Looks, SceneRenderLoopingLook,
    ::testing::Values(
        LoopingLook{"ItsOwnResourceName",
                    "  object Button1: ToxButton\n    ResourceName = 'selfish'\n"
                    "    Resource = 'selfish'\n    Width = 80\n    Height = 23\n  end\n"},
        LoopingLook{"ALayoutItLiesIn",
                    "  object Look1: ToxLayout\n    ResourceName = 'nest'\n    Width = 90\n"
                    "    Height = 40\n    object Button1: ToxButton\n      Resource = 'nest'\n"
                    "      Width = 80\n      Height = 23\n    end\n  end\n"},
        LoopingLook{"EachOther",
                    "  object Button1: ToxButton\n    ResourceName = 'ping'\n"
                    "    Resource = 'pong'\n    Width = 80\n    Height = 23\n  end\n"
                    "  object Button2: ToxButton\n    ResourceName = 'pong'\n"
                    "    Resource = 'ping'\n    Position.Point = '(0,40)'\n    Width = 80\n    "
                    "Height = 23\n"
                    "  end\n"},
        LoopingLook{
            "ALookHoldingAControlOfThatLook",
            "  object Look1: ToxLayout\n    ResourceName = 'holder'\n    Width = 90\n"
            "    Height = 40\n    Visible = False\n    object Inner: ToxButton\n"
            "      Resource = 'holder'\n    end\n  end\n"
            "  object Button1: ToxButton\n    Resource = 'holder'\n    Position.Point = '(0,50)'\n"
            "    Width = 80\n    Height = 23\n  end\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs the built oxrender through the shell; the process id in the file name keeps concurrent runs
// from writing to the same output file.
TEST(OxRender, WritesAPngOfTheAskedSize) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                    ("oxrender_test_" + std::to_string(getpid()) + ".png");
  const std::string command = std::string(OXRENDER) + " " + OX_SCENES_DIR + "/shapes.txt " +
                              out.string() + " --size 200x150";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const QImage image(QString::fromStdString(out.string()));
  // Removed right after loading, so a failing assertion below leaves no file behind.
  std::filesystem::remove(out);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 200);
  EXPECT_EQ(image.height(), 150);
  // Compared as straight colour, since QImage hands back an unpremultiplied QColor.
  EXPECT_EQ(image.pixelColor(25, 60), QColor(0x3A, 0x6E, 0xA5)) << "the card";
}

// oxrender checks --size before it reads the scene, so the 0x5 case fails on the size even though
// x.txt need not exist; standard error is discarded.
TEST(OxRender, RefusesABadSizeAndAMissingFile) {
  EXPECT_NE(std::system((std::string(OXRENDER) + " x.txt y.png --size 0x5 2>/dev/null").c_str()),
            0);
  EXPECT_NE(std::system((std::string(OXRENDER) + " /no/such.txt /tmp/y.png 2>/dev/null").c_str()),
            0);
}

}  // namespace
}  // namespace oxbow::testing
