// What each shape paints: colour inside, nothing outside, the stroke within the object, and
// the geometry of each kind, read from the pixels of a bitmap scene.
#include <functional>
#include <string>
#include <vector>

#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/objects/ox_ellipse.h"
#include "oxbow/objects/ox_line.h"
#include "oxbow/objects/ox_paint_box.h"
#include "oxbow/objects/ox_path_shape.h"
#include "oxbow/objects/ox_rectangle.h"
#include "oxbow/objects/ox_round_rect.h"
#include "oxbow/scene/ox_resource_objects.h"
#include "oxbow/scene/ox_scene_classes.h"
#include "shape_scene.h"

namespace oxbow::testing {
namespace {

// A stroke that is drawn (so the shape keeps clear of it) but leaves no ink.
constexpr ToxColor kInvisible = 0x00000000;

// The pixel the probe expects at (x, y) in the drawn bitmap. PixelDistance must not exceed the
// tolerance.
struct Probe {
  int x;
  int y;
  uint32_t pixel;
  const char* what;
  // Edges that do not fall on pixel borders are smoothed.
  int tolerance = 2;
};

struct PaintCase {
  std::string name;
  std::function<void(ToxVisualObject& root)> build;
  std::vector<Probe> probes;
};

// Adds a T at the given rectangle with a solid red fill and leaves the stroke at its default.
// Callers change the stroke afterwards.
template <class T>
T& FilledRed(ToxVisualObject& root, float x, float y, float w, float h) {
  T& shape = AddChild<T>(root, x, y, w, h);
  SetSolid(shape.Fill(), kRed);
  return shape;
}

// Sets a solid stroke colour and thickness. The thickness also decides how far the fill is inset
// while the stroke brush is not none.
void Stroke(ToxShape& shape, ToxColor color, float thickness) {
  SetSolid(shape.Stroke(), color);
  shape.SetStrokeThickness(thickness);
}

// A none brush stops the shape from being inset by half its stroke thickness, so the fill reaches
// the object's edges.
void NoStroke(ToxShape& shape) {
  shape.Stroke().SetStyle(oxBrushNone);
}

// A 10 by 10 square in path units.
const char* const kSquarePath = "M 0,0 L 10,0 L 10,10 L 0,10 Z";

// Each case builds shapes under the root. Its probes are bitmap pixels in the root's coordinates.
std::vector<PaintCase> PaintCases() {
  return {
      {"RectangleStrokeLiesInsideAroundTheFill",
       [](ToxVisualObject& root) {
         // The object covers pixels 10..49 by 10..39. The 4-wide stroke is centred on a rectangle
         // inset by 2, so it covers pixels 10..13 and the fill starts at 14.
         Stroke(FilledRed<ToxRectangle>(root, 10, 10, 40, 30), kBlue, 4);
       },
       {{10, 20, kBluePixel, "stroke at the left edge"},
        {13, 20, kBluePixel, "stroke 4 wide"},
        {14, 20, kRedPixel, "fill next to it"},
        {30, 25, kRedPixel, "centre"},
        {49, 20, kBluePixel, "stroke at the right edge"},
        {30, 39, kBluePixel, "stroke at the bottom edge"},
        {9, 20, kClearPixel, "left of the object"},
        {50, 20, kClearPixel, "right of the object"},
        {30, 40, kClearPixel, "below the object"}}},
      {"RectangleFillKeepsHalfAStrokeFromTheEdge",
       [](ToxVisualObject& root) {
         // A transparent stroke still insets the fill by half its 4-unit thickness, so pixels 10
         // and 11 stay clear and the fill starts at 12.
         Stroke(FilledRed<ToxRectangle>(root, 10, 10, 40, 30), kInvisible, 4);
       },
       {{11, 20, kClearPixel, "within 2 of the left edge"},
        {12, 20, kRedPixel, "2 from the left edge"},
        {47, 20, kRedPixel, "2 from the right edge"},
        {48, 20, kClearPixel, "within 2 of the right edge"},
        {30, 11, kClearPixel, "within 2 of the top"},
        {30, 12, kRedPixel, "2 from the top"}}},
      {"RectangleWithoutStrokeFillsTheObject",
       [](ToxVisualObject& root) {
         // The thickness stays 4, but with a none brush nothing is inset, and the fill covers
         // every pixel from 10,10 to 49,39.
         auto& rect = FilledRed<ToxRectangle>(root, 10, 10, 40, 30);
         rect.SetStrokeThickness(4);
         NoStroke(rect);
       },
       {{10, 10, kRedPixel, "top-left pixel"},
        {49, 39, kRedPixel, "bottom-right pixel"},
        {9, 10, kClearPixel, "left of the object"},
        {50, 39, kClearPixel, "right of the object"}}},
      {"RectangleRadiiRoundOnlyTheChosenCorners",
       [](ToxVisualObject& root) {
         // Radii of 10 with only the top-left corner chosen: pixel (10, 10) falls outside that
         // corner's arc.
         auto& rect = FilledRed<ToxRectangle>(root, 10, 10, 40, 30);
         NoStroke(rect);
         rect.SetXRadius(10);
         rect.SetYRadius(10);
         // Only the top-left bit is set, so the other three corners stay square even though both
         // radii are 10.
         rect.SetCorners(CornerBit(oxCornerTopLeft));
       },
       {{10, 10, kClearPixel, "rounded top-left corner"},
        {49, 10, kRedPixel, "square top-right corner"},
        {10, 39, kRedPixel, "square bottom-left corner"}}},
      {"SidesRectangleFillReachesTheEdgesWithoutStroke",
       [](ToxVisualObject& root) {
         auto& rect = FilledRed<ToxSidesRectangle>(root, 10, 10, 40, 30);
         Stroke(rect, kBlue, 4);
         // Only the top side is stroked. The fill reaches the left, right and bottom edges, so it
         // is not inset on the unstroked sides.
         rect.SetSides(SideBit(oxSideTop));
       },
       {{30, 10, kBluePixel, "stroked top"},
        {30, 13, kBluePixel, "stroked top, 4 wide"},
        {10, 25, kRedPixel, "fill at the unstroked left edge"},
        {49, 25, kRedPixel, "fill at the unstroked right edge"},
        {30, 39, kRedPixel, "fill at the unstroked bottom edge"},
        {30, 40, kClearPixel, "below the object"}}},
      {"RoundRectRoundsByHalfTheShorterSide",
       [](ToxVisualObject& root) { NoStroke(FilledRed<ToxRoundRect>(root, 10, 10, 40, 20)); },
       {{10, 10, kClearPixel, "corner"},
        {11, 11, kClearPixel, "inside the corner's square, outside the arc"},
        {10, 20, kRedPixel, "middle of the left side", 16},
        {30, 10, kRedPixel, "middle of the top"},
        {30, 20, kRedPixel, "centre"}}},
      {"EllipseLeavesTheCornersOfItsRectangle",
       [](ToxVisualObject& root) { NoStroke(FilledRed<ToxEllipse>(root, 10, 10, 40, 30)); },
       {{30, 25, kRedPixel, "centre"},
        {10, 25, kRedPixel, "middle of the left side", 40},
        {10, 10, kClearPixel, "top-left corner"},
        {48, 38, kClearPixel, "near the bottom-right corner"}}},
      {"CircleIsTheLargestCentredCircle",
       [](ToxVisualObject& root) { NoStroke(FilledRed<ToxCircle>(root, 0, 30, 100, 40)); },
       {{50, 50, kRedPixel, "centre"},
        {32, 50, kRedPixel, "inside the left of the circle"},
        {67, 50, kRedPixel, "inside the right of the circle"},
        {27, 50, kClearPixel, "left of the circle"},
        {72, 50, kClearPixel, "right of the circle"},
        {35, 33, kClearPixel, "inside the ellipse but outside the circle"}}},
      {"DefaultPieIsTheQuarterTowardsTheTopRight",
       [](ToxVisualObject& root) { NoStroke(FilledRed<ToxPie>(root, 10, 10, 40, 40)); },
       {{40, 20, kRedPixel, "top-right quarter"},
        {20, 20, kClearPixel, "top-left quarter"},
        {20, 40, kClearPixel, "bottom-left quarter"},
        {40, 40, kClearPixel, "bottom-right quarter"}}},
      {"PieWithoutStrokeLeavesRoomForItsThickness",
       [](ToxVisualObject& root) {
         auto& pie = FilledRed<ToxPie>(root, 10, 10, 40, 40);
         NoStroke(pie);
         // (42, 28) is about 12.2 from the centre, inside radius 15. (47, 28) is about 17.1 away
         // and (32, 14) about 16.1, both outside.
         pie.SetStrokeThickness(10);  // radius (40 - 10) / 2 = 15 about (30, 30)
       },
       {{42, 28, kRedPixel, "12 from the centre"},
        {47, 28, kClearPixel, "17 from the centre"},
        {32, 14, kClearPixel, "16 above the centre"}}},
      {"PieStrokesItsTwoRadii",
       [](ToxVisualObject& root) {
         // Without fill only the stroke shows: both radii plus the arc. The arc sits 19 from (30,
         // 30), the radius of 20 less half the 2-unit stroke. At -45 degrees that gives about
         // (43.4, 16.6), an anti-aliased pixel with a wide tolerance.
         auto& pie = AddChild<ToxPie>(root, 10, 10, 40, 40);
         pie.Fill().SetStyle(oxBrushNone);
         Stroke(pie, kBlue, 2);
       },
       {{40, 29, kBluePixel, "radius towards 0 degrees"},
        {29, 20, kBluePixel, "radius towards -90 degrees"},
        {43, 16, kBluePixel, "the arc at -45 degrees", 64},
        {20, 29, kClearPixel, "no line towards 180 degrees"}}},
      {"DefaultArcDrawsOnlyTheQuarterOutline",
       [](ToxVisualObject& root) { Stroke(AddChild<ToxArc>(root, 10, 10, 40, 40), kBlue, 2); },
       {{43, 16, kBluePixel, "the arc at -45 degrees", 64},
        {40, 29, kClearPixel, "no radius towards 0 degrees"},
        {29, 20, kClearPixel, "no radius towards -90 degrees"},
        {39, 20, kClearPixel, "no chord and no fill"},
        {16, 43, kClearPixel, "no arc in the opposite quarter"}}},
      {"LineRunsCornerToCorner",
       [](ToxVisualObject& root) { Stroke(AddChild<ToxLine>(root, 10, 10, 40, 40), kBlue, 2); },
       {{30, 30, kBluePixel, "on the diagonal", 64},
        {40, 20, kClearPixel, "above the diagonal"},
        {20, 40, kClearPixel, "below the diagonal"}}},
      {"HorizontalLineRunsAlongTheTop",
       [](ToxVisualObject& root) {
         auto& line = AddChild<ToxLine>(root, 10, 10, 40, 40);
         Stroke(line, kBlue, 2);
         // The 2-wide stroke is centred one unit below the top, so it covers rows 10 and 11 only.
         line.SetLineType(oxLineHorizontal);
       },
       {{30, 10, kBluePixel, "top row"},
        {30, 11, kBluePixel, "second row"},
        {30, 12, kClearPixel, "below the stroke"},
        {30, 30, kClearPixel, "centre"}}},
      {"VerticalLineRunsDownTheLeft",
       [](ToxVisualObject& root) {
         auto& line = AddChild<ToxLine>(root, 10, 10, 40, 40);
         Stroke(line, kBlue, 2);
         // The 2-wide stroke is centred one unit right of the left edge, so it covers columns 10
         // and 11 only.
         line.SetLineType(oxLineVertical);
       },
       {{10, 30, kBluePixel, "left column"},
        {11, 30, kBluePixel, "second column"},
        {12, 30, kClearPixel, "right of the stroke"},
        {30, 30, kClearPixel, "centre"}}},
      {"PathStretchesIntoTheShape",
       [](ToxVisualObject& root) {
         auto& path = FilledRed<ToxPath>(root, 10, 10, 40, 40);
         NoStroke(path);
         // The 10-unit triangle is stretched fourfold over 10..50, so its legs reach almost to x =
         // 50 and y = 50.
         path.Data().SetData("M 0,0 L 10,0 L 0,10 Z");
       },
       {{12, 12, kRedPixel, "near the right angle"},
        {45, 12, kRedPixel, "near the far end of the top side"},
        {12, 45, kRedPixel, "near the far end of the left side"},
        {40, 40, kClearPixel, "beyond the hypotenuse"}}},
      {"PathFitShrinksKeepingItsProportionsCentred",
       [](ToxVisualObject& root) {
         auto& path = FilledRed<ToxPath>(root, 10, 10, 60, 20);
         NoStroke(path);
         path.Data().SetData("M 0,0 L 100,0 L 100,100 L 0,100 Z");
         // The 100-unit square is scaled by 20/100 to fit the 20-unit height. The resulting 20 by
         // 20 square is centred in the 60-unit width at x 30..49 and y 10..29.
         path.SetWrapMode(oxPathFit);
       },
       {{40, 20, kRedPixel, "centre"},
        {30, 10, kRedPixel, "top-left of the centred square"},
        {49, 29, kRedPixel, "bottom-right of the centred square"},
        {29, 20, kClearPixel, "left of the square"},
        {50, 20, kClearPixel, "right of the square"}}},
      {"PathOriginalKeepsItsSizeClippedToTheObject",
       [](ToxVisualObject& root) {
         auto& path = FilledRed<ToxPath>(root, 10, 10, 30, 30);
         NoStroke(path);
         path.Data().SetData("M 0,0 L 100,0 L 100,100 L 0,100 Z");
         // The square is drawn at scale 1, 100 units wide, and clipped to the object's 30 by 30
         // area at pixels 10..39.
         path.SetWrapMode(oxPathOriginal);
       },
       {{39, 39, kRedPixel, "last pixel of the object"},
        {40, 39, kClearPixel, "right of the object"},
        {39, 40, kClearPixel, "below the object"}}},
      {"PathTilesRepeatAStrokeApart",
       [](ToxVisualObject& root) {
         auto& path = FilledRed<ToxPath>(root, 10, 10, 40, 20);
         Stroke(path, kInvisible, 2);
         path.Data().SetData(kSquarePath);
         // Copies of the 10 by 10 square repeat with a gap equal to the 2-unit stroke, which
         // leaves no ink. The fourth copy in a row runs past x = 50 and is cut off there. The
         // second row ends at the object's bottom edge.
         path.SetWrapMode(oxPathTile);
       },
       {{15, 15, kRedPixel, "first copy"},
        {22, 15, kClearPixel, "gap after the first copy"},
        {24, 15, kRedPixel, "second copy"},
        {48, 15, kRedPixel, "fourth copy, cut by the object"},
        {50, 15, kClearPixel, "right of the object"},
        {15, 22, kClearPixel, "gap below the first row"},
        {15, 25, kRedPixel, "second row"},
        {15, 30, kClearPixel, "below the object"}}},
  };
}

class ShapePainting : public ShapeScene, public ::testing::WithParamInterface<PaintCase> {};

// Draw renders the whole scene into a bitmap. Each probe is checked with a tolerance, and the
// actual pixel is printed in hex on failure.
TEST_P(ShapePainting, InksWhereTheShapeLies) {
  GetParam().build(*root_);
  const ToxBitmap& pixels = Draw();
  for (const Probe& probe : GetParam().probes) {
    const uint32_t pixel = PixelAt(pixels, probe.x, probe.y);
    EXPECT_LE(PixelDistance(pixel, probe.pixel), probe.tolerance)
        << probe.what << " (" << probe.x << ", " << probe.y << "): 0x" << std::hex << pixel;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapePainting, ::testing::ValuesIn(PaintCases()),
                         [](const ::testing::TestParamInfo<PaintCase>& info) {
                           return info.param.name;
                         });

using ShapePaintingDetails = ShapeScene;

// The object's 0.5 and the root's 0.5 multiply to 0.25. Full red therefore lands at about a
// quarter, 0x40 or 0x3F of 255, in the two channels the expected value sets.
TEST_F(ShapePaintingDetails, OpacityOfTheObjectAndItsParentScalesTheInk) {
  root_->SetOpacity(0.5f);
  auto& rect = Add<ToxRectangle>(10, 10, 20, 20);
  SetSolid(rect.Fill(), kRed);
  NoStroke(rect);
  rect.SetOpacity(0.5f);
  // A quarter of red, premultiplied.
  EXPECT_LE(PixelDistance(PixelAt(Draw(), 20, 20), 0x4000003F), 2);
}

// Drawing the stroke with thickness 6 and a dot dash must restore the scene canvas to unit
// thickness and a solid dash, or later drawing would inherit them.
TEST_F(ShapePaintingDetails, CanvasIsLeftWithASolidDashAndUnitThickness) {
  auto& rect = Add<ToxRectangle>(10, 10, 20, 20);
  rect.SetStrokeThickness(6);
  rect.SetStrokeDash(oxDashDot);
  Draw();
  ToxCanvas* canvas = scene_->Canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->StrokeThickness(), 1);
  EXPECT_EQ(canvas->StrokeDash(), oxDashSolid);
}

// The handler records which object called it and fills a 10 by 10 square at the canvas origin.
// That square lands at 20..29 by 30..39, the box's own top-left.
TEST_F(ShapePaintingDetails, PaintBoxHandsItsCanvasToOnPaintInItsOwnCoordinates) {
  auto& box = Add<ToxPaintBox>(20, 30, 40, 40);
  ToxObject* sender = nullptr;
  box.OnPaint = [&](ToxObject* from, ToxCanvas* canvas) {
    sender = from;
    canvas->Fill().SetStyle(oxBrushSolid);
    canvas->Fill().SetColor(kRed);
    canvas->FillRect({0, 0, 10, 10}, 0, 0, AllCorners, 1);
  };
  const ToxBitmap& pixels = Draw();
  EXPECT_EQ(sender, &box);
  EXPECT_EQ(PixelAt(pixels, 20, 30), kRedPixel);
  EXPECT_EQ(PixelAt(pixels, 29, 39), kRedPixel);
  EXPECT_EQ(PixelAt(pixels, 30, 40), kClearPixel);
  EXPECT_EQ(PixelAt(pixels, 19, 29), kClearPixel);
}

// The resource is declared before Draw and lives until the test ends, so its name can be resolved
// while drawing. The filled upper right at (45, 15) and the empty lower left at (15, 45) show that
// the named resource wins over the object's own data.
TEST_F(ShapePaintingDetails, PathDrawsTheStyleResourceItNames) {
  InitializeScene();  // resource names resolve through the style search
  ToxPathObject resource(nullptr);
  resource.SetResourceName("shapetestpath");
  resource.Path()->SetData("M 0,0 L 10,0 L 10,10 Z");  // the upper-right half of a square
  auto& path = Add<ToxPath>(10, 10, 40, 40);
  SetSolid(path.Fill(), kRed);
  NoStroke(path);
  path.Data().SetData("M 0,0 L 10,10 L 0,10 Z");  // its own path: the lower-left half
  path.Data().SetResourceName("shapetestpath");
  const ToxBitmap& pixels = Draw();
  EXPECT_EQ(PixelAt(pixels, 45, 15), kRedPixel);
  EXPECT_EQ(PixelAt(pixels, 15, 45), kClearPixel);
}

// With a 4-unit stroke the rectangle shrinks by 2 on each side, giving 2, 2, 38, 28 from 0, 0, 40,
// 30. With a none brush it keeps the full bounds.
TEST_F(ShapePaintingDetails, ShapeRectIsInsetByHalfAStrokeOnlyWhileOneIsDrawn) {
  ToxRectangle rect(nullptr);
  rect.SetBounds(0, 0, 40, 30);
  rect.SetStrokeThickness(4);
  EXPECT_EQ(rect.ShapeRect(), MakeRect(2, 2, 38, 28));
  rect.Stroke().SetStyle(oxBrushNone);
  EXPECT_EQ(rect.ShapeRect(), MakeRect(0, 0, 40, 30));
}

// The 2-unit stroke insets the bounds to 1..99 by 1..39. The shorter side, 38, becomes the
// diameter, centred at x = 50, so it spans 31..69.
TEST_F(ShapePaintingDetails, CircleRectIsTheSmallerSideCentred) {
  ToxCircle circle(nullptr);
  circle.SetBounds(0, 0, 100, 40);
  circle.SetStrokeThickness(2);
  EXPECT_EQ(circle.CircleRect(), MakeRect(31, 1, 69, 39));
}

}  // namespace
}  // namespace oxbow::testing
