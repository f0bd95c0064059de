// Text on the Qt canvas: font fallback, widths, where FillText inks, outlines and wrapping.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include "canvas_pixels.h"
#include "oxbow/backend/ox_qt_canvas.h"
#include "oxbow/backend/ox_qt_text.h"
#include "test_application.h"

namespace oxbow::testing {
namespace {

// Qt's font system needs a GUI application; the offscreen platform needs no display.
class QtCanvasText : public ::testing::Test {
 protected:
  // The suite owns the application that MakeTestApplication returns; TearDownTestSuite deletes it
  // once every test in the suite has run.
  static void SetUpTestSuite() { app_ = MakeTestApplication<QGuiApplication>("tests_backend"); }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }

  // Bounds of the pixels with any ink: left, top, right, bottom (exclusive); empty when none.
  static ToxRect InkBox(const ToxBitmap& bitmap) {
    // Starting left and top at the far edges and right and bottom at zero means any inked pixel
    // pulls them inward. For example, a single inked pixel at (5, 7) gives {5, 7, 6, 8}.
    int left = bitmap.Width(), top = bitmap.Height(), right = 0, bottom = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x)
        if (Channel(PixelAt(bitmap, x, y), 3) > 0) {
          left = std::min(left, x);
          top = std::min(top, y);
          right = std::max(right, x + 1);
          bottom = std::max(bottom, y + 1);
        }
    // With no inked pixel, right stays 0 and left stays at the width, so the test fails and the
    // empty rect is returned.
    return right > left ? ToxRect{float(left), float(top), float(right), float(bottom)} : ToxRect{};
  }

  // gtest builds a new fixture for every test, so each test starts with a fresh bitmap and canvas.
  // The bitmap is declared first because members are built in declaration order and the canvas is
  // built on it.
  ToxBitmap bitmap{200, 100};
  ToxQtCanvas canvas{bitmap};

 private:
  static inline QGuiApplication* app_ = nullptr;
};

TEST_F(QtCanvasText, MissingFamilyFallsBackToAnInstalledOne) {
  ToxFont font;  // "Tahoma"
  const auto resolved = ResolveFont(font);
  ASSERT_TRUE(resolved.has_value());
  const QString family = QFontInfo(*resolved).family();
  EXPECT_FALSE(family.isEmpty());
  // A family that QFontDatabase lists shows the fallback landed on a real font, not just an empty
  // or unknown name.
  EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
  EXPECT_GT(canvas.TextWidth(u"Tahoma"), 10);
}

TEST_F(QtCanvasText, UnusableSizesGiveNoFont) {
  ToxFont font;
  // Zero, negative and NaN sizes must each leave the font unresolved.
  for (float size : {0.0f, -3.0f, NAN}) {
    font.SetSize(size);
    EXPECT_FALSE(ResolveFont(font).has_value()) << size;
  }
  canvas.Font().SetSize(0);
  EXPECT_EQ(canvas.TextWidth(u"abc"), 0);
  canvas.FillText({0, 0, 100, 50}, {}, u"abc", false, 1, oxTextAlignNear, oxTextAlignNear);
  // With a zero size, FillText draws nothing and returns without failing, so no pixel gets ink.
  EXPECT_TRUE(IsRectEmpty(InkBox(bitmap)));
}

TEST_F(QtCanvasText, WidthGrowsWithTheText) {
  EXPECT_EQ(canvas.TextWidth(u""), 0);
  const float one = canvas.TextWidth(u"W");
  const float two = canvas.TextWidth(u"WW");
  EXPECT_GT(one, 3);
  // Two glyphs of the same letter should be twice as wide as one, with a pixel of slack for
  // rounding.
  EXPECT_NEAR(two, 2 * one, 1);
  EXPECT_GT(canvas.TextWidth(u"WWW and more"), two);
  canvas.Font().SetSize(22);  // the cached font follows the change
  // Doubling the width at 22 shows the width scales with the size. It also implies the canvas
  // starts at 11, which the wrapping test relies on.
  EXPECT_NEAR(canvas.TextWidth(u"W"), 2 * one, 1);
}

TEST_F(QtCanvasText, FillTextInksInsideItsBoxOnTheBaseline) {
  canvas.Fill().SetSolidColor(0xFF000000);
  canvas.Font().SetSize(20);
  const ToxRect box{10, 10, 190, 60};
  canvas.FillText(box, box, u"HHH", false, 1, oxTextAlignNear, oxTextAlignNear);
  const ToxRect ink = InkBox(bitmap);
  ASSERT_FALSE(IsRectEmpty(ink));
  // Worked value: 10 + 0.75 * 20 * 1.33 = 29.95. The bottom of capitals without descenders must
  // sit within 1.5 pixels of it.
  const float baseline = 10 + 0.75f * 20 * 1.33f;
  EXPECT_NEAR(ink.Bottom, baseline, 1.5f);
  // A point is a pixel: capitals are about three quarters of the size high.
  EXPECT_NEAR(ink.Bottom - ink.Top, 0.73f * 20, 2.5f);
  EXPECT_NEAR(ink.Left, 10, 3);
  // The right edge of the ink is tied to TextWidth, so drawing and measuring must agree.
  EXPECT_NEAR(ink.Right, 10 + canvas.TextWidth(u"HHH"), 3);
}

TEST_F(QtCanvasText, FillTextIsClippedToItsBox) {
  canvas.Font().SetSize(40);
  canvas.Fill().SetSolidColor(0xFF000000);
  const ToxRect box{20, 20, 60, 30};
  // A 40-pixel font is far taller than this 10-pixel box, so unclipped glyphs would spill well
  // past it.
  canvas.FillText(box, box, u"WWWWW", false, 1, oxTextAlignNear, oxTextAlignCenter);
  const ToxRect ink = InkBox(bitmap);
  ASSERT_FALSE(IsRectEmpty(ink));
  EXPECT_GE(ink.Left, 19);
  EXPECT_GE(ink.Top, 19);
  EXPECT_LE(ink.Right, 61);
  // The bottom is allowed 3 pixels past the box's 30 but the sides only 1 pixel, a looser bound
  // below.
  EXPECT_LE(ink.Bottom, 33);
}

TEST_F(QtCanvasText, FarAlignmentEndsAtTheRightEdge) {
  canvas.Fill().SetSolidColor(0xFF000000);
  const ToxRect box{0, 0, 150, 40};
  canvas.FillText(box, box, u"HH", false, 1, oxTextAlignFar, oxTextAlignNear);
  // Far alignment at the default size puts the last glyph's ink within 2 pixels of the box's right
  // edge.
  EXPECT_NEAR(InkBox(bitmap).Right, 150, 2);
}

TEST_F(QtCanvasText, OutlineMatchesWhereTextIsDrawn) {
  canvas.Font().SetSize(20);
  ToxPathData path;
  const ToxRect box{10, 10, 190, 60};
  // The outline is built with the same box, text and alignment as the FillText call, so the bounds
  // of the two can be compared directly.
  ASSERT_TRUE(canvas.TextToPath(path, box, u"HHH", false, oxTextAlignNear, oxTextAlignNear));
  canvas.Fill().SetSolidColor(0xFF000000);
  canvas.FillText(box, box, u"HHH", false, 1, oxTextAlignNear, oxTextAlignNear);
  const ToxRect outline = path.GetBounds();
  const ToxRect ink = InkBox(bitmap);
  EXPECT_NEAR(outline.Left, ink.Left, 1.5f);
  EXPECT_NEAR(outline.Right, ink.Right, 1.5f);
  EXPECT_NEAR(outline.Top, ink.Top, 1.5f);
  EXPECT_NEAR(outline.Bottom, ink.Bottom, 1.5f);
  // The outline must end with a close point.
  EXPECT_EQ(path.PathData().back().Kind, oxPathPointClose);
}

TEST_F(QtCanvasText, WrappingBreaksAtWordsAndLinesStackByTheLineHeight) {
  ToxRect r{0, 0, 60, 200};
  // MeasureText writes the measured extent back into r, which the lines below read.
  canvas.MeasureText(r, r, u"one two three four", true, oxTextAlignNear, oxTextAlignNear);
  const float h = 11 * 1.33f;
  const float lines = std::round((r.Bottom - r.Top) / h);
  EXPECT_GE(lines, 2);
  // The height must be a whole number of line heights. With h = 14.63, three lines would give
  // 43.89.
  EXPECT_NEAR(r.Bottom - r.Top, lines * h, 1e-3);
  EXPECT_LE(r.Right - r.Left, 60);

  ToxRect single{0, 0, 60, 200};
  canvas.MeasureText(single, single, u"one two three four", false, oxTextAlignNear,
                     oxTextAlignNear);
  EXPECT_NEAR(single.Bottom - single.Top, h, 1e-3);
  // Without wrapping the text stays on one line and may grow wider than the 60-pixel box.
  EXPECT_GT(single.Right - single.Left, 60);
}

}  // namespace
}  // namespace oxbow::testing
