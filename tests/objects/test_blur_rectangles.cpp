// Blurred rectangles: soft edges inside the object, and a cache that is rendered again only
// when the figure or the size changes.
#include "oxbow/objects/ox_blur_rectangles.h"
#include "shape_scene.h"

namespace oxbow::testing {
namespace {

// The shape covers pixels 10 through 49 on both axes of the transparent scene, filled with red.
class BlurRectangles : public ShapeScene {
 protected:
  template <class T>
  T& AddBlurred(float softness) {
    T& shape = Add<T>(10, 10, 40, 40);
    SetSolid(shape.Fill(), kRed);
    shape.SetSoftness(softness);
    return shape;
  }
};

TEST_F(BlurRectangles, EdgesFadeInsideTheObject) {
  AddBlurred<ToxBlurRectangle>(0.3f);  // a blur radius of 4
  const ToxBitmap& pixels = Draw();
  EXPECT_EQ(PixelAt(pixels, 30, 30), kRedPixel);
  EXPECT_LT(Channel(PixelAt(pixels, 10, 30), 3), 0x80) << "faint at the edge";
  // Alpha must not drop anywhere along row 30 from the left edge inward.
  int previous = 0;
  for (int x = 10; x < 20; ++x) {
    const int alpha = Channel(PixelAt(pixels, x, 30), 3);
    EXPECT_GE(alpha, previous) << "rising towards the centre at " << x;
    previous = alpha;
  }
  // By x = 19, the tenth pixel in from the edge, the shape must be fully opaque.
  EXPECT_EQ(previous, 0xFF);
  // The pixels just outside both edges stay clear, so the softening keeps within the object's
  // bounds.
  EXPECT_EQ(PixelAt(pixels, 9, 30), kClearPixel);
  EXPECT_EQ(PixelAt(pixels, 50, 30), kClearPixel);
}

TEST_F(BlurRectangles, WithoutSoftnessTheEdgeIsSharp) {
  AddBlurred<ToxBlurRectangle>(0);
  const ToxBitmap& pixels = Draw();
  EXPECT_EQ(PixelAt(pixels, 10, 10), kRedPixel);
  EXPECT_EQ(PixelAt(pixels, 49, 49), kRedPixel);
}

TEST_F(BlurRectangles, RoundRectLeavesItsCornersClear) {
  AddBlurred<ToxBlurRoundRect>(0.1f);
  const ToxBitmap& pixels = Draw();
  EXPECT_EQ(PixelAt(pixels, 30, 30), kRedPixel);
  // (12, 12) lies two pixels in from the corner, and the rounding must leave it nearly
  // transparent.
  EXPECT_LT(Channel(PixelAt(pixels, 12, 12), 3), 0x10);
  EXPECT_GT(Channel(PixelAt(pixels, 30, 12), 3), 0x80) << "middle of the top edge";
}

TEST_F(BlurRectangles, DrawNoStroke) {
  // These objects live outside any scene, so this checks only the stroke their constructors set.
  EXPECT_EQ(ToxBlurRectangle(nullptr).Stroke().Style(), oxBrushNone);
  EXPECT_EQ(ToxBlurRoundRect(nullptr).Stroke().Style(), oxBrushNone);
}

TEST_F(BlurRectangles, CacheIsRenderedAgainOnlyForANewFigureOrSize) {
  auto& rect = AddBlurred<ToxBlurRectangle>(0.3f);
  Draw();
  ASSERT_EQ(rect.Cache().RenderCount(), 1);
  Draw();
  EXPECT_EQ(rect.Cache().RenderCount(), 1) << "nothing changed";

  // An opacity change must not render the cache again.
  rect.SetOpacity(0.5f);
  const ToxBitmap& dimmed = Draw();
  EXPECT_EQ(rect.Cache().RenderCount(), 1) << "opacity is applied when drawing the cache";
  // At half opacity, alpha and the premultiplied red byte both fall to about half. A distance of 2
  // allows for rounding.
  EXPECT_LE(PixelDistance(PixelAt(dimmed, 30, 30), 0x8000007F), 2);

  // The changes are applied one after another to the same shape, and each one must render the
  // cache exactly once more.
  const struct {
    const char* change;
    void (*apply)(ToxBlurRectangle&);
  } changes[] = {
      {"fill", [](ToxBlurRectangle& r) { r.Fill().SetColor(kBlue); }},
      {"softness", [](ToxBlurRectangle& r) { r.SetSoftness(0.5f); }},
      {"radius", [](ToxBlurRectangle& r) { r.SetXRadius(5); }},
      {"corner type", [](ToxBlurRectangle& r) { r.SetCornerType(oxCornerBevel); }},
      {"stroke thickness", [](ToxBlurRectangle& r) { r.SetStrokeThickness(3); }},
      {"size", [](ToxBlurRectangle& r) { r.SetWidth(30); }},
  };
  int renders = rect.Cache().RenderCount();
  for (const auto& c : changes) {
    c.apply(rect);
    Draw();
    EXPECT_EQ(rect.Cache().RenderCount(), ++renders) << c.change;
  }
}

}  // namespace
}  // namespace oxbow::testing
