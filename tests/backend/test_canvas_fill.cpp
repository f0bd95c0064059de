// The Qt canvas on bitmaps: exact fills, clips, save and restore, ClearRect, strokes, dashes and
// the three kinds of painted brushes.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "canvas_pixels.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/backend/ox_qt_canvas.h"

namespace oxbow::testing {
namespace {

// A 10 × 10 bitmap with a canvas drawing into it; the tests that need other sizes build their own.
class QtCanvasFill : public ::testing::Test {
 protected:
  ToxBitmap bitmap{10, 10};
  // Declared after bitmap, so member initialisation order constructs the bitmap before the canvas
  // is built on it.
  ToxQtCanvas canvas{bitmap};

  // Pixels equal to Inside where the predicate holds and transparent elsewhere.
  void ExpectArea(const std::function<bool(int, int)>& inside, uint32_t color) {
    // ASSERT stops at the first wrong pixel, so a broken fill reports one coordinate instead of a
    // hundred.
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x)
        ASSERT_EQ(PixelAt(bitmap, x, y), inside(x, y) ? color : 0u) << x << "," << y;
  }
};

TEST_F(QtCanvasFill, OpaqueRectangleChangesExactlyItsPixels) {
  canvas.Fill().SetSolidColor(kRed);
  // The zeros, AllCorners and opacity 1 recur in almost every FillRect here. Only opacity is
  // varied, in OpacityScalesTheBrushAlpha.
  canvas.FillRect({0, 0, 5, 5}, 0, 0, AllCorners, 1);
  ExpectArea([](int x, int y) { return x < 5 && y < 5; }, kRedPixel);
  // Bytes 0 and 3 of the first pixel are both full after a red fill, consistent with the RGBA byte
  // order that DrawsStraightIntoTheBitmapsPixels checks.
  EXPECT_EQ(bitmap.Bits()[0], 0xFF);
  EXPECT_EQ(bitmap.Bits()[3], 0xFF);
}

TEST_F(QtCanvasFill, DrawsStraightIntoTheBitmapsPixels) {
  // Draws once before Handle is read, so the handle is inspected after the canvas has painted.
  canvas.FillRect({0, 0, 1, 1}, 0, 0, AllCorners, 1);
  const auto* image = static_cast<const QImage*>(bitmap.Handle());
  ASSERT_NE(image, nullptr);
  // The same address means the canvas paints into the bitmap's own memory rather than into a
  // separate image.
  EXPECT_EQ(image->constBits(), bitmap.Bits());
  EXPECT_EQ(image->format(), QImage::Format_RGBA8888_Premultiplied);
}

TEST_F(QtCanvasFill, MatrixMapsDrawingCoordinatesToPixels) {
  canvas.Fill().SetSolidColor(kGreen);
  // The translation is held in the seventh and eighth entries. Scale 2 with offset (3, 4) maps the
  // rectangle 0..2 onto pixels x 3..6 and y 4..7.
  canvas.SetMatrix({2, 0, 0, 0, 2, 0, 3, 4, 1});
  canvas.FillRect({0, 0, 2, 2}, 0, 0, AllCorners, 1);
  ExpectArea([](int x, int y) { return x >= 3 && x < 7 && y >= 4 && y < 8; }, kGreenPixel);
}

// Each case pairs a clip with the predicate of the pixels that a full-canvas fill may then reach.
struct ClipCase {
  const char* name;
  std::function<void(ToxCanvas&)> clip;
  std::function<bool(int, int)> inside;
};

// Reuses the 10 × 10 fixture and ExpectArea, with the clip supplied by the parameter.
class QtCanvasClip : public QtCanvasFill, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(QtCanvasClip, LimitsAFillOfTheWholeCanvas) {
  GetParam().clip(canvas);
  canvas.Fill().SetSolidColor(kGreen);
  canvas.FillRect({0, 0, 10, 10}, 0, 0, AllCorners, 1);
  ExpectArea(GetParam().inside, kGreenPixel);
}

bool InMiddle(int x, int y) {
  return x >= 2 && x < 8 && y >= 3 && y < 7;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtCanvasClip,
    ::testing::Values(ClipCase{"Intersect",
                               [](ToxCanvas& c) {
                                 // Right and bottom edges are exclusive: {2, 3, 8, 7} covers x
                                 // 2..7 and y 3..6, exactly as InMiddle says.
                                 c.IntersectClipRect({2, 3, 8, 7});
                               },
                               InMiddle},
                      ClipCase{"IntersectTwice",
                               [](ToxCanvas& c) {
                                 c.IntersectClipRect({2, 3, 8, 7});
                                 // The second intersect narrows the first instead of replacing it,
                                 // leaving x 5..7 of the middle.
                                 c.IntersectClipRect({5, 0, 10, 10});
                               },
                               [](int x, int y) { return InMiddle(x, y) && x >= 5; }},
                      ClipCase{"Exclude",
                               [](ToxCanvas& c) {
                                 // Excluding punches a hole, so everything except the middle is
                                 // filled.
                                 c.ExcludeClipRect({2, 3, 8, 7});
                               },
                               [](int x, int y) { return !InMiddle(x, y); }},
                      ClipCase{"ExcludeBeyondTheCanvas",
                               [](ToxCanvas& c) {
                                 // Part of the excluded rectangle lies beyond the canvas. Only x
                                 // 5..9 is removed, and the left half is still filled.
                                 c.ExcludeClipRect({5, -5, 20, 20});
                               },
                               [](int x, int) { return x < 5; }},
                      ClipCase{"SetUnion",
                               [](ToxCanvas& c) {
                                 const ToxRect rects[] = {{0, 0, 3, 3}, {2, 2, 5, 5}};
                                 // SetClipRects takes the union of the rectangles, and their
                                 // overlap at x, y 2 is included.
                                 c.SetClipRects(rects);
                               },
                               [](int x, int y) {
                                 return (x < 3 && y < 3) || (x >= 2 && x < 5 && y >= 2 && y < 5);
                               }},
                      ClipCase{"InvertedIsEmpty",
                               [](ToxCanvas& c) {
                                 // Left beyond right and top below bottom makes an empty clip
                                 // rather than being normalised to {2, 2, 8, 8}.
                                 c.IntersectClipRect({8, 8, 2, 2});
                               },
                               [](int, int) { return false; }},
                      ClipCase{"Reset",
                               [](ToxCanvas& c) {
                                 c.IntersectClipRect({2, 3, 8, 7});
                                 // Reset lifts the earlier intersect, so the whole canvas is
                                 // filled.
                                 c.ResetClipRect();
                               },
                               [](int, int) { return true; }},
                      ClipCase{"ThroughTheMatrix",
                               [](ToxCanvas& c) {
                                 // The clip is given in drawing coordinates. Shifted by (1, 1),
                                 // {1, 2, 7, 6} lands on InMiddle's pixels, and restoring the
                                 // identity afterwards must not move the clip already set.
                                 c.SetMatrix({1, 0, 0, 0, 1, 0, 1, 1, 1});
                                 c.IntersectClipRect({1, 2, 7, 6});
                                 c.SetMatrix(IdentityMatrix);
                               },
                               InMiddle},
                      ClipCase{"RestoredAfterSave",
                               [](ToxCanvas& c) {
                                 c.IntersectClipRect({2, 3, 8, 7});
                                 // SaveCanvas returns an int level. Restoring inner and then outer
                                 // must undo both the 1 × 1 intersect and the full exclude,
                                 // leaving only the first intersect.
                                 const int outer = c.SaveCanvas();
                                 c.IntersectClipRect({0, 0, 1, 1});
                                 const int inner = c.SaveCanvas();
                                 c.ExcludeClipRect({0, 0, 10, 10});
                                 c.RestoreCanvas(inner);
                                 c.RestoreCanvas(outer);
                               },
                               InMiddle}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtCanvasFill, ClearRectWritesRawPixelsIgnoringClipAndMatrix) {
  canvas.Fill().SetSolidColor(kRed);
  canvas.FillRect({0, 0, 10, 10}, 0, 0, AllCorners, 1);
  canvas.IntersectClipRect({0, 0, 1, 1});
  canvas.SetMatrix({3, 0, 0, 0, 3, 0, 0, 0, 1});
  // ClearRect stores the value as raw pixel bytes in pixel coordinates. The 3× matrix and the 1 ×
  // 1 clip are both ignored, so exactly x and y 2..3 change.
  canvas.ClearRect({2, 2, 4, 4}, 0x04030201);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool cleared = x >= 2 && x < 4 && y >= 2 && y < 4;
      ASSERT_EQ(PixelAt(bitmap, x, y), cleared ? 0x04030201u : kRedPixel) << x << "," << y;
    }
}

TEST_F(QtCanvasFill, OpacityScalesTheBrushAlpha) {
  canvas.Fill().SetSolidColor(kRed);
  canvas.FillRect({0, 0, 10, 10}, 0, 0, AllCorners, 0.5f);
  // Opacity 0.5 halves every premultiplied channel of opaque red; a distance of 1 allows either
  // rounding.
  EXPECT_LE(PixelDistance(PixelAt(bitmap, 4, 4), 0x7F00007F), 1);
}

TEST_F(QtCanvasFill, EllipseCoversItsMiddleNotTheCorners) {
  canvas.Fill().SetSolidColor(kRed);
  canvas.FillEllipse({0, 0, 10, 10}, 1);
  EXPECT_EQ(PixelAt(bitmap, 5, 5), kRedPixel);
  EXPECT_EQ(PixelAt(bitmap, 0, 0), 0u);
  EXPECT_EQ(PixelAt(bitmap, 9, 9), 0u);
  // The outer corner (1, 2) of this pixel lies exactly on the radius-5 circle round (5, 5), while
  // its other corners lie inside, so the pixel is partly covered.
  const int edge = Channel(PixelAt(bitmap, 1, 2), 3);
  EXPECT_GT(edge, 0);  // antialiased rim
  EXPECT_LT(edge, 255);
}

TEST_F(QtCanvasFill, StrokeCentresOnTheOutline) {
  canvas.SetStrokeThickness(2);
  // Thickness 2 centred on the edge at x = 2 covers x 1..2, so pixels 1 and 2 are inked, while 0
  // outside and 5 inside stay clear.
  canvas.DrawRect({2, 2, 8, 8}, 0, 0, AllCorners, 1);
  EXPECT_EQ(PixelAt(bitmap, 2, 5), 0xFF000000u);
  EXPECT_EQ(PixelAt(bitmap, 1, 5), 0xFF000000u);
  EXPECT_EQ(PixelAt(bitmap, 0, 5), 0u);
  EXPECT_EQ(PixelAt(bitmap, 5, 5), 0u);
}

// A line is a closed two-point figure: with miter joins its ends are bevelled flat, not drawn
// out into spikes.
TEST_F(QtCanvasFill, LineEndsStayAtItsPointsWithMiterJoins) {
  canvas.SetStrokeThickness(2);
  canvas.SetStrokeJoin(oxJoinMiter);
  // The 2-thick line from (3, 5) to (7, 5) must cover only x 3..6 on rows 4 and 5; a spike at
  // either end would reach x 2 or x 7.
  canvas.DrawLine({3, 5}, {7, 5}, 1);
  ExpectArea([](int x, int y) { return x >= 3 && x < 7 && (y == 4 || y == 5); }, 0xFF000000u);
}

TEST(QtCanvasDash, GapsStayEmptyWithFlatAndRoundCaps) {
  struct Case {
    ToxStrokeCap cap;
    std::vector<int> inked, empty;
  };
  // Thickness 2, dash (3, 1): flat → 6 on, 2 off; round → 4 on with caps, 4 off less the caps.
  const Case cases[] = {{oxCapFlat, {1, 4, 9, 12}, {6, 7, 14, 15}},
                        {oxCapRound, {0, 2, 4, 9}, {6, 14}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.cap));
    ToxBitmap bitmap(40, 10);
    ToxQtCanvas canvas(bitmap);
    canvas.SetStrokeThickness(2);
    canvas.SetStrokeCap(c.cap);
    canvas.SetStrokeDash(oxDashDash);
    const ToxPoint line[] = {{0, 5}, {40, 5}};
    // A two-point polygon traces the dashed line, and row 4 is the upper half of the 2-thick
    // stroke checked below.
    canvas.DrawPolygon(line, 1);
    // An alpha above 200 tolerates antialiased dash ends, while the gaps must be exactly clear.
    for (int x : c.inked) EXPECT_GT(Channel(PixelAt(bitmap, x, 4), 3), 200) << x;
    for (int x : c.empty) EXPECT_EQ(PixelAt(bitmap, x, 4), 0u) << x;
  }
}

TEST(QtCanvasGradient, EndColoursExtendBeyondStartAndStop) {
  ToxBitmap bitmap(40, 2);
  ToxQtCanvas canvas(bitmap);
  ToxBrush& fill = canvas.Fill();
  fill.SetStyle(oxBrushGradient);
  ToxGradient& gradient = *fill.Gradient();
  gradient.Points()->Clear();
  gradient.Points()->AddPoint(kRed, 0);
  gradient.Points()->AddPoint(kBlue, 1);
  // Positions are fractions of the filled rectangle: 0.25 and 0.75 of 40 pixels are x 10 and 30,
  // so x 0..9 and 31..39 take the end colours.
  gradient.StartPosition()->SetPoint({0.25f, 0});
  gradient.StopPosition()->SetPoint({0.75f, 0});
  canvas.FillRect({0, 0, 40, 2}, 0, 0, AllCorners, 1);
  for (int x : {0, 5, 9}) EXPECT_LE(PixelDistance(PixelAt(bitmap, x, 0), kRedPixel), 1) << x;
  for (int x : {31, 35, 39}) EXPECT_LE(PixelDistance(PixelAt(bitmap, x, 0), 0xFFFF0000), 1) << x;
  // x = 20 lies halfway between start and stop, so the two end colours' channels each come out
  // near 127 while alpha stays full.
  const uint32_t middle = PixelAt(bitmap, 20, 0);
  EXPECT_NEAR(Channel(middle, 0), 127, 8);
  EXPECT_NEAR(Channel(middle, 2), 127, 8);
  EXPECT_EQ(Channel(middle, 3), 255);
}

struct RampCase {
  const char* name;
  std::vector<std::pair<ToxColor, float>> points;  // in the order given
  friend void PrintTo(const RampCase& c, std::ostream* os) { *os << c.name; }
};

class QtCanvasGradientRamp : public ::testing::TestWithParam<RampCase> {};

// The gradient paints its own colour function: points stay in their order and a later point at
// the same offset does not replace an earlier one.
TEST_P(QtCanvasGradientRamp, EveryPixelHasTheColourAtItsCentre) {
  ToxBitmap bitmap(100, 2);
  ToxQtCanvas canvas(bitmap);
  canvas.Fill().SetStyle(oxBrushGradient);
  ToxGradient& gradient = *canvas.Fill().Gradient();
  gradient.Points()->Clear();
  // Points are added exactly as listed, so Unsorted adds blue before green and HardEdge keeps both
  // points at 0.5.
  for (const auto& [color, offset] : GetParam().points) gradient.Points()->AddPoint(color, offset);
  gradient.StartPosition()->SetPoint({0, 0});
  // Start 0 and stop 1 span the 100 pixels, so pixel x samples offset (x + 0.5) / 100; for
  // example, x = 49 samples 0.495.
  gradient.StopPosition()->SetPoint({1, 0});
  canvas.FillRect({0, 0, 100, 2}, 0, 0, AllCorners, 1);
  for (int x = 0; x < 100; ++x) {
    // InterpolateColor is the reference. The canvas must paint the same colour function,
    // premultiplied and in the bitmap's channel order, to within 2.
    const ToxColor expected = gradient.InterpolateColor((x + 0.5f) / 100);
    EXPECT_LE(PixelDistance(PixelAt(bitmap, x, 1), SwapRedBlue(PremultiplyColor(expected))), 2)
        << "x = " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stops, QtCanvasGradientRamp,
    ::testing::Values(RampCase{"Plain", {{kRed, 0}, {kGreen, 0.5f}, {kBlue, 1}}},
                      RampCase{"HardEdge",
                               {{kRed, 0}, {kGreen, 0.5f}, {kBlue, 0.5f}, {0xFFFFFFFF, 1}}},
                      RampCase{"Unsorted", {{kRed, 0}, {kBlue, 1}, {kGreen, 0.5f}}},
                      RampCase{"HalfTransparent", {{0x80FF0000, 0.2f}, {0x000000FF, 0.8f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtCanvasGradient, FewerThanTwoStopsPaintNothing) {
  ToxBitmap bitmap(4, 4);
  ToxQtCanvas canvas(bitmap);
  canvas.Fill().SetStyle(oxBrushGradient);
  canvas.Fill().Gradient()->Points()->Clear();
  canvas.Fill().Gradient()->Points()->AddPoint(kRed, 0);
  // A single point is not a gradient, so the fill must leave the pixels clear instead of painting
  // flat red.
  canvas.FillRect({0, 0, 4, 4}, 0, 0, AllCorners, 1);
  EXPECT_EQ(PixelAt(bitmap, 2, 2), 0u);
}

// A 2 × 2 brush picture: A B / C D.
constexpr uint32_t kA = 0xFF0000FF, kB = 0xFF00FF00, kC = 0xFFFF0000, kD = 0xFFFFFFFF;

struct WrapCase {
  ToxWrapMode mode;
  std::function<uint32_t(int, int)> expected;  // for the figure (1, 1, 6, 6)
};

class QtCanvasBitmapBrush : public ::testing::TestWithParam<WrapCase> {};

TEST_P(QtCanvasBitmapBrush, PaintsTheFigureAsItsWrapModeSays) {
  ToxBitmap bitmap(8, 8);
  ToxQtCanvas canvas(bitmap);
  ToxBrush& fill = canvas.Fill();
  fill.SetStyle(oxBrushBitmap);
  fill.Bitmap()->SetWrapMode(GetParam().mode);
  ToxBitmap& picture = *fill.Bitmap()->Bitmap();
  // The brush's own bitmap is resized and painted before the fill, and the fill uses these pixels.
  picture.SetSize(2, 2);
  picture.Scanline(0)[0] = kA;
  picture.Scanline(0)[1] = kB;
  picture.Scanline(1)[0] = kC;
  picture.Scanline(1)[1] = kD;
  // The figure covers x and y 1..5. Expected colours are indexed from its corner, so the brush
  // picture is anchored at (1, 1), not at the canvas origin.
  canvas.FillRect({1, 1, 6, 6}, 0, 0, AllCorners, 1);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool in_figure = x >= 1 && x < 6 && y >= 1 && y < 6;
      // Outside the figure nothing is painted, so 0 means a clear pixel.
      const uint32_t want = in_figure ? GetParam().expected(x - 1, y - 1) : 0;
      EXPECT_EQ(PixelAt(bitmap, x, y), want) << x << "," << y;
    }
}

// Repeats the 2 × 2 picture endlessly: figure pixel (3, 2) gives t[0][1], which is kB.
uint32_t Tile(int x, int y) {
  const uint32_t t[2][2] = {{kA, kB}, {kC, kD}};
  return t[y % 2][x % 2];
}

INSTANTIATE_TEST_SUITE_P(Modes, QtCanvasBitmapBrush,
                         ::testing::Values(WrapCase{oxWrapTile, Tile},
                                           WrapCase{oxWrapTileOriginal, [](int x, int y) {
                                                      // TileOriginal paints the picture once at the
                                                      // figure's corner and leaves the rest of the figure
                                                      // clear.
                                                      return x < 2 && y < 2 ? Tile(x, y) : 0u;
                                                    }}));

TEST(QtCanvasBitmapBrush, StretchCoversTheRectangle) {
  ToxBitmap bitmap(8, 8);
  ToxQtCanvas canvas(bitmap);
  ToxBrush& fill = canvas.Fill();
  fill.SetStyle(oxBrushBitmap);
  fill.Bitmap()->SetWrapMode(oxWrapTileStretch);
  ToxBitmap& picture = *fill.Bitmap()->Bitmap();
  // A 2 × 1 picture stretched over 8 × 8: column 0 must be kA and column 7 kC on both the top and
  // the bottom row.
  picture.SetSize(2, 1);
  picture.Scanline(0)[0] = kA;
  picture.Scanline(0)[1] = kC;
  canvas.FillRect({0, 0, 8, 8}, 0, 0, AllCorners, 1);
  for (int y : {0, 7}) {
    EXPECT_EQ(PixelAt(bitmap, 0, y), kA);
    EXPECT_EQ(PixelAt(bitmap, 7, y), kC);
  }
}

TEST(QtCanvasBackend, InstalledAsTheDefaultCanvasClass) {
  // InstallBackend runs before Canvas(), so the bitmap's canvas is expected to be a ToxQtCanvas,
  // which the dynamic_cast checks.
  InstallBackend();
  ToxBitmap bitmap(4, 4);
  ToxCanvas* canvas = bitmap.Canvas();
  ASSERT_NE(dynamic_cast<ToxQtCanvas*>(canvas), nullptr);
  canvas->Fill().SetSolidColor(kRed);
  canvas->FillRect({0, 0, 4, 4}, 0, 0, AllCorners, 1);
  EXPECT_EQ(PixelAt(bitmap, 3, 3), kRedPixel);
}

TEST(QtCanvasBackend, KeepsDrawingIntoReallocatedPixels) {
  ToxBitmap bitmap(4, 4);
  ToxQtCanvas canvas(bitmap);
  canvas.FillRect({0, 0, 4, 4}, 0, 0, AllCorners, 1);
  // Resizing leaves Handle null. The existing canvas must still draw into the new 6 × 6 pixels,
  // reaching the corner at (5, 5) that the old 4 × 4 bitmap lacked.
  bitmap.SetSize(6, 6);
  EXPECT_EQ(bitmap.Handle(), nullptr);
  canvas.Fill().SetSolidColor(kRed);
  canvas.FillRect({0, 0, 6, 6}, 0, 0, AllCorners, 1);
  EXPECT_EQ(PixelAt(bitmap, 5, 5), kRedPixel);
}

}  // namespace
}  // namespace oxbow::testing
