// The shared canvas code over a recording back end: state, save and restore, brush and stroke
// set-up, clips, figures handed to the back end, text placement, ClearRect and Bitmap.Canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "oxbow/drawing/ox_bitmap.h"
#include "recording_canvas.h"
#include "resource_fakes.h"

namespace oxbow::testing {
namespace {

// Each test gets a fresh 10 by 10 bitmap and a recording canvas over it; the tests check the
// canvas's strokes, fills, text and clips lists and its depth count of open saves.
class CanvasState : public ::testing::Test {
 protected:
  // Declared before the canvas on purpose: members are built in declaration order, so the bitmap
  // already exists when the canvas is constructed with a reference to it.
  ToxBitmap bitmap{10, 10};
  RecordingCanvas canvas{bitmap};
};

TEST_F(CanvasState, Defaults) {
  EXPECT_EQ(canvas.Fill().Style(), oxBrushSolid);
  EXPECT_EQ(canvas.Fill().Color(), 0xFFFFFFFFu);
  EXPECT_EQ(canvas.Stroke().Color(), 0xFF000000u);
  EXPECT_EQ(canvas.Matrix(), IdentityMatrix);
  EXPECT_EQ(canvas.StrokeDash(), oxDashSolid);
  EXPECT_TRUE(canvas.Dash().empty());
  EXPECT_EQ(canvas.Bitmap(), &bitmap);
  // Width comes from the bound bitmap, which is 10 pixels wide here.
  EXPECT_EQ(canvas.Width(), 10);
}

// A named dash style replaces the pattern with its own, and solid empties the pattern and resets
// the offset. Custom keeps whatever SetDash stored, which is why SetDash comes first.
TEST_F(CanvasState, StrokeDashSetterFillsPatterns) {
  canvas.SetStrokeDash(oxDashDashDot);
  EXPECT_EQ(canvas.Dash(), (std::vector<float>{3, 1, 1, 1}));
  canvas.SetDashOffset(2);
  canvas.SetStrokeDash(oxDashSolid);
  EXPECT_TRUE(canvas.Dash().empty());
  EXPECT_EQ(canvas.DashOffset(), 0);
  canvas.SetDash({5, 2});
  canvas.SetStrokeDash(oxDashCustom);
  EXPECT_EQ(canvas.Dash(), (std::vector<float>{5, 2}));
}

// The back end gets the dash lengths already in absolute units for thickness 2, giving 4 and 4,
// while the offset arrives as set, 1.5, unscaled.
TEST_F(CanvasState, StrokeSetUpHandsAbsoluteDashesAndOpacity) {
  canvas.SetStrokeThickness(2);
  canvas.SetStrokeCap(oxCapRound);
  canvas.SetStrokeJoin(oxJoinBevel);
  canvas.SetStrokeDash(oxDashDash);
  canvas.SetDashOffset(1.5f);
  canvas.DrawLine({0, 0}, {5, 5}, 0.5f);
  ASSERT_EQ(canvas.strokes.size(), 1u);
  const ToxStrokeStyle& s = canvas.strokes[0].style;
  EXPECT_EQ(s.dashes, (std::vector<float>{4, 4}));
  EXPECT_EQ(s.dash_offset, 1.5f);
  EXPECT_EQ(s.width, 2);
  EXPECT_EQ(s.cap, oxCapRound);
  EXPECT_EQ(s.join, oxJoinBevel);
  // The 0.5 opacity passed to DrawLine is folded into the stroke colour and is not sent as a
  // separate value.
  EXPECT_EQ(s.color, ColorWithOpacity(0xFF000000, 0.5f));
  // A closed two-point figure, so the ends take the join.
  const auto& f = canvas.strokes[0].figure;
  // The figure is move, line and close records, so three in all for the two points.
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[2].Kind, oxPathPointClose);
}

// With both brushes set to none, none of the three calls adds a record, text included.
TEST_F(CanvasState, BrushesOfStyleNoneDrawNothing) {
  canvas.Stroke().SetStyle(oxBrushNone);
  canvas.Fill().SetStyle(oxBrushNone);
  canvas.DrawRect({0, 0, 5, 5}, 0, 0, AllCorners, 1);
  canvas.FillRect({0, 0, 5, 5}, 0, 0, AllCorners, 1);
  canvas.FillText({0, 0, 50, 20}, {}, u"abc", false, 1, oxTextAlignNear, oxTextAlignNear);
  EXPECT_TRUE(canvas.strokes.empty());
  EXPECT_TRUE(canvas.fills.empty());
  EXPECT_TRUE(canvas.text.empty());
}

TEST_F(CanvasState, ResourceBrushIsPaintedAsACopyOfWhatItResolvesTo) {
  FakeStyle style;
  FakeResourceObject object("accent");
  object.Brush().SetSolidColor(0xFF112233);
  style.Add(object);
  canvas.Fill().SetStyle(oxBrushResource);
  canvas.Fill().Resource()->SetResourceName("accent");
  canvas.FillEllipse({0, 0, 4, 4}, 1);
  ASSERT_EQ(canvas.fills.size(), 1u);
  // The record holds a solid brush with the resolved colour and not a resource brush, so the back
  // end never has to resolve names.
  EXPECT_EQ(canvas.fills[0].style, oxBrushSolid);
  EXPECT_EQ(canvas.fills[0].color, 0xFF112233u);

  canvas.Fill().Resource()->SetResourceName("missing");
  // Both the name and the object are cleared so that nothing can resolve; the second FillEllipse
  // then leaves the fill count at 1.
  canvas.Fill().Resource()->SetResource(nullptr);
  canvas.FillEllipse({0, 0, 4, 4}, 1);
  EXPECT_EQ(canvas.fills.size(), 1u);  // an unresolved resource paints nothing
}

TEST_F(CanvasState, RectFigureIsPlainOnlyWhenBothRadiiAreZero) {
  auto has_curve = [](const std::vector<ToxPathPoint>& f) {
    return std::ranges::any_of(f,
                               [](const ToxPathPoint& p) { return p.Kind == oxPathPointCurveTo; });
  };
  canvas.DrawRect({0, 0, 50, 50}, 0, 0, AllCorners, 1);
  // One radius of 0 and the other of 5 is still drawn with curved corners.
  canvas.DrawRect({0, 0, 50, 50}, 0, 5, AllCorners, 1);
  ASSERT_EQ(canvas.strokes.size(), 2u);
  // Four corners plus a close record make 5 records when no corner is rounded.
  EXPECT_EQ(canvas.strokes[0].figure.size(), 5u);
  EXPECT_TRUE(has_curve(canvas.strokes[1].figure));
}

TEST_F(CanvasState, FillPathMapsIntoTheRectAndTheBrushIsLaidOverIt) {
  ToxPathData unit;
  unit.MoveTo({0, 0});
  unit.LineTo({1, 1});
  unit.LineTo({0, 1});
  unit.ClosePath();
  canvas.FillPath(unit, {10, 10, 110, 60}, 0.25f);
  ASSERT_EQ(canvas.fills.size(), 1u);
  // The unit point (1, 1) maps to the rectangle's far corner (110, 60), because the path's 0..1
  // bounds are stretched over the rectangle.
  EXPECT_EQ(canvas.fills[0].figure[1].Point, (ToxPoint{110, 60}));
  // The fill also carries the rectangle so the brush can be laid over the mapped area and not over
  // the path's own bounds.
  EXPECT_EQ(canvas.fills[0].rect, (ToxRect{10, 10, 110, 60}));
  EXPECT_EQ(canvas.fills[0].opacity, 0.25f);
  // An empty path adds no fill record.
  canvas.FillPath(ToxPathData(), {0, 0, 5, 5}, 1);
  EXPECT_EQ(canvas.fills.size(), 1u);
}

TEST_F(CanvasState, PtInPathUsesTheMappedFigureAndStrokeThickness) {
  ToxPathData unit;
  AddRectFigure(unit, {0, 0, 1, 1});
  canvas.SetStrokeThickness(4);
  EXPECT_TRUE(canvas.PtInPath({50, 30}, {10, 10, 110, 60}, unit));
  // Half the stroke thickness of 4 counts as inside: 111.5 is 1.5 past the right edge at 110 and
  // hits, while 112.5 is 2.5 past and misses.
  EXPECT_TRUE(canvas.PtInPath({111.5f, 30}, {10, 10, 110, 60}, unit));
  EXPECT_FALSE(canvas.PtInPath({112.5f, 30}, {10, 10, 110, 60}, unit));
}

TEST_F(CanvasState, TwoSavesRestoredInReverseGiveBackTheFirstState) {
  canvas.Fill().SetSolidColor(0xFF0000FF);
  canvas.SetStrokeThickness(3);
  canvas.Font().SetSize(20);
  // SaveCanvas returns an index that RestoreCanvas takes later; the state here holds thickness 3
  // and font size 20.
  const int first = canvas.SaveCanvas();
  canvas.Fill().SetSolidColor(0xFF00FF00);
  canvas.SetMatrix({2, 0, 0, 0, 2, 0, 0, 0, 1});
  const int second = canvas.SaveCanvas();
  canvas.SetStrokeThickness(9);
  canvas.Font().SetFamily("Other");
  EXPECT_EQ(canvas.depth, 2);
  canvas.RestoreCanvas(second);
  // Restoring the second save gives back the state at that call: the thickness set afterwards is
  // dropped, and the fill set between the saves is kept.
  EXPECT_EQ(canvas.StrokeThickness(), 3);
  EXPECT_EQ(canvas.Fill().Color(), 0xFF00FF00u);
  canvas.RestoreCanvas(first);
  EXPECT_EQ(canvas.depth, 0);
  EXPECT_EQ(canvas.Fill().Color(), 0xFF0000FFu);
  EXPECT_EQ(canvas.Matrix(), IdentityMatrix);
  // The font family set after the first save goes back to the default, while the size 20 set
  // before it remains.
  EXPECT_EQ(canvas.Font().Family(), "Tahoma");
  EXPECT_EQ(canvas.Font().Size(), 20);
  // Freed slots are taken again.
  EXPECT_EQ(canvas.SaveCanvas(), first);
}

TEST_F(CanvasState, UnknownOrFreedIndicesAreIgnored) {
  canvas.SetStrokeThickness(3);
  const int index = canvas.SaveCanvas();
  canvas.SetStrokeThickness(5);
  // Index 7 was never handed out and -1 is out of range, so neither restore changes anything.
  canvas.RestoreCanvas(7);
  canvas.RestoreCanvas(-1);
  EXPECT_EQ(canvas.StrokeThickness(), 5);
  canvas.RestoreCanvas(index);
  canvas.SetStrokeThickness(6);
  // The index was already used, so this second restore is ignored and the thickness stays 6.
  canvas.RestoreCanvas(index);
  EXPECT_EQ(canvas.StrokeThickness(), 6);
  EXPECT_EQ(canvas.depth, 0);
}

TEST_F(CanvasState, RestoringAnOuterStateUnwindsInnerOnes) {
  const int outer = canvas.SaveCanvas();
  const int inner = canvas.SaveCanvas();
  // Restoring the outer save also pops the inner one, which brings the depth straight to 0.
  canvas.RestoreCanvas(outer);
  EXPECT_EQ(canvas.depth, 0);
  canvas.RestoreCanvas(inner);  // already gone with the outer one
  EXPECT_EQ(canvas.depth, 0);
}

TEST_F(CanvasState, RestoringASolidStateDropsAPatternSetSince) {
  canvas.SaveCanvas();
  canvas.SetStrokeDash(oxDashDash);
  canvas.SetDashOffset(3);
  // Index 0 is the first save taken on a fresh canvas.
  canvas.RestoreCanvas(0);
  EXPECT_EQ(canvas.StrokeDash(), oxDashSolid);
  EXPECT_TRUE(canvas.Dash().empty());
  EXPECT_EQ(canvas.DashOffset(), 0);
  canvas.DrawLine({0, 0}, {1, 1}, 1);
  // The next line is handed no dash pattern, which shows the restore cleared the pattern itself
  // and not just the style value.
  EXPECT_TRUE(canvas.strokes.back().style.dashes.empty());
}

TEST_F(CanvasState, SaveGuardRestoresWhenAnErrorPassesThrough) {
  try {
    // The guard saves on construction and restores in its destructor, which also runs while the
    // exception unwinds the scope.
    ToxCanvasSaveGuard guard(canvas);
    canvas.SetStrokeThickness(8);
    throw std::runtime_error("paint failed");
  } catch (const std::runtime_error&) {
  }
  // The default thickness 1 is back, and no save is left open.
  EXPECT_EQ(canvas.StrokeThickness(), 1);
  EXPECT_EQ(canvas.depth, 0);
}

TEST_F(CanvasState, MultyMatrixAppliesTheScaleFirst) {
  canvas.SetMatrix({1, 0, 0, 0, 1, 0, 10, 20, 1});
  canvas.MultyMatrix({2, 0, 0, 0, 3, 0, 0, 0, 1});
  // The result is the scale times the old matrix: the translation row (10, 20) stays unscaled, so
  // points are scaled first and then moved.
  EXPECT_EQ(canvas.Matrix(), (ToxMatrix{2, 0, 0, 0, 3, 0, 10, 20, 1}));
}

// The strips reach past the canvas in every direction, so a moved matrix keeps the area left
// of and above R's origin.
TEST_F(CanvasState, ExcludeClipRectClipsToTheFourStripsAround) {
  // Each of the four rectangles in the record is an area where drawing is allowed, and together
  // they cover everything except the excluded rectangle.
  canvas.ExcludeClipRect({2, 3, 6, 7});
  ASSERT_EQ(canvas.clips.size(), 1u);
  const float far = 1e7f;
  const std::vector<ToxRect> strips = {
      {-far, -far, 2, far}, {6, -far, far, far}, {2, -far, 6, 3}, {2, 7, 6, far}};
  EXPECT_EQ(canvas.clips[0], strips);
}

TEST_F(CanvasState, ClearRectRoundsHalvesToEvenAndClamps) {
  bitmap.Clear(0xFFFFFFFF);
  // Halves round to even: left 0.5 becomes 0, top 1.5 becomes 2 and right 2.5 becomes 2, while
  // bottom 99 is clamped to 10. That clears columns 0 and 1 of rows 2 to 9.
  canvas.ClearRect({0.5f, 1.5f, 2.5f, 99}, 0x80402010);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool cleared = x < 2 && y >= 2;
      EXPECT_EQ(bitmap.Scanline(y)[x], cleared ? 0x80402010u : 0xFFFFFFFFu) << x << "," << y;
    }
  }
  // A NaN edge still clears the whole bitmap, so pixel (9, 9) becomes 0.
  canvas.ClearRect({NAN, 0, 100, 100}, 0);  // whole bitmap, no crash
  EXPECT_EQ(bitmap.Scanline(9)[9], 0u);
}

TEST_F(CanvasState, ClearRectWritesOnlyPremultipliedPixels) {
  // A colour with alpha 0 clears to transparent black; colour bytes above alpha are cut.
  const struct {
    uint32_t value, pixel;
  } cases[] = {
      {0x00FFFFFF, 0}, {0x00123456, 0}, {0x10FF2005, 0x10101005}, {0xFF123456, 0xFF123456}};
  for (const auto& c : cases) {
    canvas.ClearRect({0, 0, 10, 10}, c.value);
    EXPECT_EQ(bitmap.Scanline(5)[5], c.pixel) << std::hex << c.value;
  }
}

// One parameter set: the two alignments, the wrap flag, and the expected baseline origin of each
// drawn line in order.
struct TextCase {
  ToxTextAlign horz;
  ToxTextAlign vert;
  bool wrap;
  std::vector<ToxPoint> origins;
};

class TextPlacement : public ::testing::TestWithParam<TextCase> {};

// Font size 10: line height 13.3. Rectangle (100, 200, 160, 300): 60 wide, 100 high.
TEST_P(TextPlacement, BaselinesAndLineStarts) {
  const TextCase& c = GetParam();
  ToxBitmap bitmap(4, 4);
  RecordingCanvas canvas(bitmap);
  canvas.Font().SetSize(10);
  canvas.FillText({100, 200, 160, 300}, {}, u"abcdefgh\nxy", c.wrap, 1, c.horz, c.vert);
  // FillText adds one text record per laid-out line, so this count checks line breaking as well as
  // position.
  ASSERT_EQ(canvas.text.size(), c.origins.size());
  for (size_t i = 0; i < c.origins.size(); ++i) {
    EXPECT_NEAR(canvas.text[i].origin.X, c.origins[i].X, 1e-3) << i;
    EXPECT_NEAR(canvas.text[i].origin.Y, c.origins[i].Y, 1e-3) << i;
  }
  // Drawn within the box enlarged by 1 and 3 at the bottom.
  ASSERT_EQ(canvas.clips.size(), 1u);
  // The clip is the text rectangle widened by 1 on the left, top and right and by 3 at the bottom;
  // depth 0 shows FillText restored the state it saved around the clip.
  EXPECT_EQ(canvas.clips[0][0], (ToxRect{99, 199, 161, 303}));
  EXPECT_EQ(canvas.depth, 0);
}

// Each baseline lies 0.75 h below the top of its line. For example, centred vertically, the two
// lines span 250 - h to 250 + h, so the first baseline sits at 250 - 0.25 h.
constexpr float h = 13.3f;
INSTANTIATE_TEST_SUITE_P(
    Rules, TextPlacement,
    ::testing::Values(
        // Unwrapped: two lines, 80 and 20 wide.
        TextCase{oxTextAlignNear,
                 oxTextAlignNear,
                 false,
                 {{100, 200 + 0.75f * h}, {100, 200 + 1.75f * h}}},
        TextCase{
            oxTextAlignFar, oxTextAlignFar, false, {{80, 300 - 1.25f * h}, {140, 300 - 0.25f * h}}},
        TextCase{oxTextAlignCenter,
                 oxTextAlignCenter,
                 false,
                 {{90, 250 + (0 - 0.5f + 0.25f) * h}, {120, 250 + (1 - 0.5f + 0.25f) * h}}},
        // Wrapped at 60: "abcdef", "gh", "xy".
        TextCase{oxTextAlignFar,
                 oxTextAlignNear,
                 true,
                 {{100, 200 + 0.75f * h}, {140, 200 + 1.75f * h}, {140, 200 + 2.75f * h}}}));

TEST(TextMeasure, BoxOfTheLinesPlacedByTheAlignments) {
  ToxBitmap bitmap(4, 4);
  RecordingCanvas canvas(bitmap);
  canvas.Font().SetSize(10);
  ToxRect r{100, 200, 161, 301};
  // The rectangle is the input and also receives the result. The text is 80 wide and 2 h high;
  // centring gives trunc(-9.5) = -9 and a left edge of 91, and the far alignment gives a top of
  // 200 + trunc(74.4) = 274.
  canvas.MeasureText(r, r, u"abcdefgh\nxy", false, oxTextAlignCenter, oxTextAlignFar);
  // 80 × 26.6, centred horizontally with a truncated offset, bottom on the rectangle's bottom
  // less the truncation.
  EXPECT_FLOAT_EQ(r.Left, 100 + std::trunc((61 - 80) / 2.0f));
  EXPECT_FLOAT_EQ(r.Right - r.Left, 80);
  EXPECT_FLOAT_EQ(r.Top, 200 + std::trunc(101 - 2 * h));
  EXPECT_NEAR(r.Bottom - r.Top, 2 * h, 1e-4);

  EXPECT_EQ(canvas.TextWidth(u""), 0);
  // Each character is 10 wide at size 10.
  EXPECT_EQ(canvas.TextWidth(u"abc"), 30);
  // A multi-line string measures as its widest line, here "abcdef" at 60; the CR LF pair adds no
  // width.
  EXPECT_EQ(canvas.TextWidth(u"abc\r\nabcdef"), 60);
}

TEST(TextOutline, LinesPlacedAsFillTextPlacesThem) {
  ToxBitmap bitmap(4, 4);
  RecordingCanvas canvas(bitmap);
  canvas.Font().SetSize(10);
  ToxPathData path;
  EXPECT_FALSE(
      canvas.TextToPath(path, {0, 0, 100, 100}, u"", false, oxTextAlignNear, oxTextAlignNear));
  EXPECT_TRUE(
      canvas.TextToPath(path, {0, 0, 100, 100}, u"ab", false, oxTextAlignNear, oxTextAlignNear));
  // The outline's bottom lies on the first baseline, 0.75 h below the top, and its right edge is
  // 20 for two 10-wide characters.
  EXPECT_NEAR(path.GetBounds().Bottom, 0.75f * h, 1e-4);
  EXPECT_EQ(path.GetBounds().Right, 20);
}

TEST(BitmapCanvas, MadeOnceFromTheDefaultClassAndFreedWithThePixels) {
  // Static because a local class cannot use the test's automatic variables; the constructor and
  // destructor count the live canvases.
  static int alive = 0;
  struct Counted : RecordingCanvas {
    explicit Counted(ToxBitmap& b) : RecordingCanvas(b) { ++alive; }
    ~Counted() override { --alive; }
  };
  ToxBitmap empty(2, 2);
  // With no factory installed, Canvas() has nothing to build and returns null.
  EXPECT_EQ(empty.Canvas(), nullptr);  // no class installed
  SetDefaultCanvasClass([](ToxBitmap& b) { return std::make_unique<Counted>(b); });
  {
    ToxBitmap bitmap(3, 3);
    ToxCanvas* canvas = bitmap.Canvas();
    ASSERT_NE(canvas, nullptr);
    // A second call returns the same object, so the canvas is built once per bitmap.
    EXPECT_EQ(bitmap.Canvas(), canvas);
    EXPECT_EQ(canvas->Bitmap(), &bitmap);
    EXPECT_EQ(canvas->Matrix(), IdentityMatrix);
    EXPECT_EQ(alive, 1);
    bitmap.SetSize(5, 5);
    // Resizing frees the canvas, and the next Canvas() call builds a new one for the 5-pixel
    // bitmap.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(bitmap.Canvas()->Width(), 5);
    EXPECT_EQ(alive, 1);
  }
  // Destroying the bitmap frees its canvas too.
  EXPECT_EQ(alive, 0);
  // The factory is global, so it is removed for the tests that follow.
  SetDefaultCanvasClass(nullptr);
}

}  // namespace
}  // namespace oxbow::testing
