// Effects drawn by the painting walk: where they lie, that their bitmap is reused while nothing
// changed, and effects that replace the object's painting or lie over it.
#include <gtest/gtest.h>

#include "oxbow/objects/ox_blur_effect.h"
#include "oxbow/objects/ox_inner_glow_effect.h"
#include "oxbow/objects/ox_shadow_effect.h"
#include "oxbow/scene/ox_bitmap_scene.h"
#include "paint_test_objects.h"

namespace oxbow::testing {
namespace {

class EffectPainting : public ::testing::Test {
 protected:
  // Runs before each test. It installs the backend and places a red box with edges at x 40..80 and
  // y 20..60 under the root.
  void SetUp() override {
    InstallBackend();
    root = new ToxVisualObject(nullptr);
    scene.AddRootObject(root);
    box = new ColorBox(kRed, root, {40, 20, 80, 60});
  }

  // A shadow straight down by Distance, fully opaque black, without blur.
  ToxShadowEffect* AddShadow(float distance) {
    auto* shadow = new ToxShadowEffect(nullptr);
    // The effect's geometry is set in full, so a test does not depend on the shadow's defaults.
    shadow->SetDirection(90);
    shadow->SetDistance(distance);
    shadow->SetSoftness(0);
    shadow->SetOpacity(1);
    shadow->SetShadowColor(0xFF000000);
    box->AddObject(shadow);
    return shadow;
  }

  // Draws until no dirty area is left (the first frame computes matrices, which dirties).
  void Settle() {
    scene.DrawAll();
    // Draw is called until it reports nothing left to draw, so no test reads a frame that is half
    // updated.
    while (scene.Draw() > 0) {
    }
  }

  ToxBitmapScene scene{160, 120};
  ToxVisualObject* root = nullptr;
  ColorBox* box = nullptr;
};

TEST_F(EffectPainting, ShadowLiesUnderTheObjectAndWidensItsUpdateRect) {
  AddShadow(10);
  Settle();
  EXPECT_EQ(PixelAt(scene.Bitmap(), 60, 40), OpaquePixel(kRed)) << "object over its shadow";
  // A 10-pixel shadow spans y 30..70. (60, 65) lies below the box's bottom at 60 but inside the
  // shadow.
  EXPECT_EQ(PixelAt(scene.Bitmap(), 60, 65), 0xFF000000u) << "shadow below the object";
  EXPECT_EQ(AlphaAt(scene.Bitmap(), 60, 15), 0) << "nothing above it";
  // The update rect must grow to take in the shadow's lower edge.
  EXPECT_GE(box->UpdateRect().Bottom, 70);

  box->SetClipChildren(true);
  // Turning on child clipping shrinks the update rect back to the box's own bottom edge.
  EXPECT_EQ(box->UpdateRect().Bottom, 60) << "a clipping object keeps to its own area";
}

TEST_F(EffectPainting, UnchangedObjectReusesItsEffectBitmap) {
  AddShadow(6);
  Settle();
  const int rendered = box->EffectRenderCount();
  EXPECT_GE(rendered, 1);
  // Two more full draws with nothing changed must reuse the cached effect bitmap.
  scene.DrawAll();
  scene.DrawAll();
  EXPECT_EQ(box->EffectRenderCount(), rendered);
  EXPECT_EQ(PixelAt(scene.Bitmap(), 60, 63), 0xFF000000u) << "drawn from the cache";

  // Moving the box from x 40 to x 50 must render the effect once more.
  box->Position().SetPoint({50, 20});
  Settle();
  EXPECT_EQ(box->EffectRenderCount(), rendered + 1) << "moved: rendered again";
}

TEST_F(EffectPainting, EffectChangeRendersAgainAndSwitchedOffEffectIsGone) {
  ToxShadowEffect* shadow = AddShadow(6);
  Settle();
  const int rendered = box->EffectRenderCount();
  // Changing an effect property must render the bitmap again, this time with the shadow reaching y
  // 72.
  shadow->SetDistance(12);
  Settle();
  EXPECT_EQ(box->EffectRenderCount(), rendered + 1);
  EXPECT_EQ(PixelAt(scene.Bitmap(), 60, 70), 0xFF000000u);

  shadow->SetEnabled(false);
  Settle();
  EXPECT_EQ(AlphaAt(scene.Bitmap(), 60, 70), 0);
}

TEST_F(EffectPainting, BlurReplacesTheObjectsOwnPainting) {
  auto* blur = new ToxBlurEffect(nullptr);
  box->AddObject(blur);
  Settle();
  ASSERT_TRUE(blur->Enabled());
  // The blur disables the box's own painting, so every paint of the box went into the effect
  // bitmap.
  EXPECT_EQ(box->paint_count, box->EffectRenderCount()) << "painted only into the effect bitmap";
  EXPECT_GT(AlphaAt(scene.Bitmap(), 60, 40), 0);
}

TEST_F(EffectPainting, PaintAfterEffectIsDrawnOverTheObject) {
  auto* glow = new ToxInnerGlowEffect(nullptr);
  box->AddObject(glow);
  ASSERT_TRUE(box->HasAfterPaintEffect());
  Settle();
  EXPECT_GE(box->EffectRenderCount(), 1);
  // (41, 40) lies one pixel inside the box's left edge, where the glow drawn after the box must
  // change the red.
  EXPECT_NE(PixelAt(scene.Bitmap(), 41, 40), OpaquePixel(kRed)) << "the glow tints the edge";
}

TEST_F(EffectPainting, DisableEffectHidesEveryEffect) {
  AddShadow(10);
  // Switching effects off before the first draw must mean the shadow is never rendered at all.
  box->SetDisableEffect(true);
  Settle();
  EXPECT_FALSE(box->HasEffect());
  EXPECT_EQ(AlphaAt(scene.Bitmap(), 60, 65), 0);
  EXPECT_EQ(box->EffectRenderCount(), 0);
}

}  // namespace
}  // namespace oxbow::testing
