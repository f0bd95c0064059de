// Which points hit a shape: ellipses by their equation, pies and paths by their figure while a
// canvas can test it, everything else by its rectangle.
#include <functional>
#include <string>
#include <vector>

#include "oxbow/objects/ox_ellipse.h"
#include "oxbow/objects/ox_path_shape.h"
#include "oxbow/objects/ox_rectangle.h"
#include "shape_scene.h"

namespace oxbow::testing {
namespace {

// One probe point: its coordinates, whether PointInObject must report a hit there, and a label
// that is printed when the check fails.
struct Hit {
  float x;
  float y;
  bool inside;
  const char* what;
};

struct HitCase {
  std::string name;
  // Without a scene the object has no canvas.
  bool in_scene;
  // Creates the shape under the parent it is given and returns it. That parent is either the
  // fixture's root or a detached object, as in_scene chooses.
  std::function<ToxVisualObject&(ToxVisualObject& parent)> build;
  std::vector<Hit> hits;
};

// The object spans 10..50 on both axes. Its path is a right triangle in a 10 by 10 box, and under
// the default stretch wrap mode it is scaled four times to fill the object. The brush is none, so
// the stroke does not shrink the area the path is fitted into.
ToxPath& TrianglePath(ToxVisualObject& parent) {
  auto& path = AddChild<ToxPath>(parent, 10, 10, 40, 40);
  path.Stroke().SetStyle(oxBrushNone);
  path.Data().SetData("M 0,0 L 10,0 L 0,10 Z");
  return path;
}

std::vector<HitCase> HitCases() {
  // The ellipse's rectangle is 10..50 by 10..30, so its centre is (30, 20) and its semi-axes are
  // 20 and 10. Take (12, 12): (18/20)^2 + (8/10)^2 = 0.81 + 0.64 = 1.45, which is above 1, so it
  // misses. Take (11, 20): (19/20)^2 = 0.9025, which is below 1, so it hits.
  const std::vector<Hit> ellipse_hits = {{30, 20, true, "exact centre"},
                                         {10.5f, 10.5f, false, "corner of its rectangle"},
                                         {11, 20, true, "near the middle of the left side"},
                                         {30, 10.5f, true, "near the middle of the top"},
                                         {12, 12, false, "inside the rectangle, off the ellipse"},
                                         {55, 20, false, "outside the rectangle"}};
  auto ellipse = [](ToxVisualObject& parent) -> ToxVisualObject& {
    return AddChild<ToxEllipse>(parent, 10, 10, 40, 20);
  };
  // Same rectangle as the ellipse, and the same probes apply: the arc's angles play no part in its
  // hit test.
  auto arc = [](ToxVisualObject& parent) -> ToxVisualObject& {
    return AddChild<ToxArc>(parent, 10, 10, 40, 20);
  };
  auto pie = [](ToxVisualObject& parent) -> ToxVisualObject& {
    // The square spans 10..50 with its centre at (30, 30). The default angles cover the quarter
    // towards the top right, so only (40, 20) lies inside the sector.
    return AddChild<ToxPie>(parent, 10, 10, 40, 40);
  };
  auto triangle = [](ToxVisualObject& parent) -> ToxVisualObject& { return TrianglePath(parent); };
  return {
      {"EllipseInScene", true, ellipse, ellipse_hits},
      {"EllipseWithoutCanvas", false, ellipse, ellipse_hits},
      {"ArcCoversItsWholeEllipse", true, arc, ellipse_hits},
      {"EllipseWithoutWidthIsNeverHit",
       true,
       [](ToxVisualObject& parent) -> ToxVisualObject& {
         // Zero width leaves no area, so a point on the degenerate line still misses.
         return AddChild<ToxEllipse>(parent, 10, 10, 0, 20);
       },
       {{10, 20, false, "on its line"}}},
      {"PieIsHitInsideItsSector",
       true,
       pie,
       {{40, 20, true, "top-right quarter"},
        {20, 20, false, "top-left quarter"},
        {40, 40, false, "bottom-right quarter"}}},
      {"PieWithoutCanvasIsHitLikeAnEllipse",
       false,
       pie,
       {{40, 20, true, "top-right quarter"},
        {20, 20, true, "top-left quarter"},
        {11, 11, false, "corner"}}},
      {"PathIsHitInsideItsFigure",
       true,
       triangle,
       {{15, 15, true, "near the right angle"}, {45, 45, false, "beyond the hypotenuse"}}},
      {"PathIsHitAsStretchedWhateverItsWrapMode",
       true,
       [](ToxVisualObject& parent) -> ToxVisualObject& {
         // Original mode changes only how the path is painted. In object coordinates (45, 12)
         // becomes (35, 2), which scales to (8.75, 0.5) in the 10-unit triangle. Their sum is
         // below 10, so the point is inside the stretched hypotenuse.
         auto& path = TrianglePath(parent);
         path.SetWrapMode(oxPathOriginal);
         return path;
       },
       {{45, 12, true, "drawn only at its own size, hit stretched"},
        {45, 45, false, "beyond the stretched hypotenuse"}}},
      {"PathWithoutCanvasIsHitInItsRectangle",
       false,
       triangle,
       {{45, 45, true, "beyond the hypotenuse"}, {55, 45, false, "outside the object"}}},
      {"PathWithOneRecordIsHitInItsRectangle",
       true,
       [](ToxVisualObject& parent) -> ToxVisualObject& {
         // A lone move record makes no figure, so the test falls back to the object's rectangle.
         auto& path = AddChild<ToxPath>(parent, 10, 10, 40, 40);
         path.Data().SetData("M 5,5");
         return path;
       },
       {{45, 45, true, "anywhere inside"}}},
      {"RectangleIsHitInItsRectangle",
       true,
       [](ToxVisualObject& parent) -> ToxVisualObject& {
         // The radii round only the painted corners. Hit testing keeps the full rectangle, so
         // (10.5, 10.5) still hits.
         auto& rect = AddChild<ToxRectangle>(parent, 10, 10, 40, 20);
         rect.SetXRadius(10);
         rect.SetYRadius(10);
         return rect;
       },
       {{10.5f, 10.5f, true, "in a rounded corner"}, {9, 20, false, "left of the object"}}},
  };
}

// ShapeScene supplies root_, which hangs in a scene whose canvas the shapes can use.
class ShapeHitTest : public ShapeScene, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ShapeHitTest, PointInObject) {
  // A parent built with nullptr belongs to no scene, so a child added to it has no canvas and
  // falls back to the canvas-free tests.
  ToxVisualObject without_scene(nullptr);
  ToxVisualObject& shape = GetParam().build(GetParam().in_scene ? *root_ : without_scene);
  // Checks the case's premise first, so that a wrong setup is not read as a wrong hit result.
  ASSERT_EQ(shape.Canvas() != nullptr, GetParam().in_scene);
  for (const Hit& hit : GetParam().hits)
    EXPECT_EQ(shape.PointInObject(hit.x, hit.y), hit.inside)
        << hit.what << " (" << hit.x << ", " << hit.y << ")";
}

// Each instance is named by its case's name field, so the names must be unique and valid as test
// names.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeHitTest, ::testing::ValuesIn(HitCases()),
                         [](const ::testing::TestParamInfo<HitCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace oxbow::testing
