// ToxText: where it inks, stretching, and sizing itself to its text.
#include <algorithm>
#include <cmath>

#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/objects/ox_text.h"
#include "shape_scene.h"

namespace oxbow::testing {
namespace {

// Bounds of the pixels with any ink: left, top, right, bottom (exclusive); empty when none.
ToxRect InkBox(const ToxBitmap& bitmap) {
  // Left and top start at the far edges and right and bottom at zero, so the first inked pixel
  // sets all four; if no pixel has ink, right stays 0, is not greater than left, and an empty rect
  // is returned.
  int left = bitmap.Width(), top = bitmap.Height(), right = 0, bottom = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (Channel(PixelAt(bitmap, x, y), 3) > 0) {
        left = std::min(left, x);
        top = std::min(top, y);
        // Right and bottom are one past the last inked column and row, so a single inked pixel at
        // (3, 4) gives {3, 4, 4, 5}.
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
      }
  return right > left ? ToxRect{float(left), float(top), float(right), float(bottom)} : ToxRect{};
}

class Text : public ShapeScene {
 protected:
  // Adds a text object with the given rect and text, and returns it by reference so a test can
  // change its other properties afterwards.
  ToxText& AddText(const char16_t* text, float x, float y, float w, float h) {
    ToxText& shape = Add<ToxText>(x, y, w, h);
    shape.SetText(text);
    return shape;
  }

  // The width the scene's canvas gives Text in Font.
  float MeasuredWidth(const ToxFont& font, std::u16string_view text) {
    // Assigning the font changes the scene canvas's current font, and the width is measured with
    // that state.
    ToxCanvas& canvas = *scene_->Canvas();
    canvas.Font().Assign(font);
    return canvas.TextWidth(text);
  }
};

TEST_F(Text, InksInItsFillColourInsideTheObjectOnly) {
  AddText(u"Hello", 10, 30, 80, 40);
  const ToxBitmap& pixels = Draw();
  const ToxRect ink = InkBox(pixels);
  ASSERT_FALSE(IsRectEmpty(ink));
  EXPECT_GE(ink.Left, 10);
  EXPECT_LE(ink.Right, 90);
  EXPECT_GE(ink.Top, 30);
  EXPECT_LE(ink.Bottom, 70);
  // Centred both ways by default.
  EXPECT_NEAR((ink.Left + ink.Right) / 2, 50, 3);
  // The vertical tolerance is a pixel wider than the horizontal one.
  EXPECT_NEAR((ink.Top + ink.Bottom) / 2, 50, 4);
  int darkest = 0;
  for (int y = 30; y < 70; ++y)
    for (int x = 10; x < 90; ++x) {
      const uint32_t pixel = PixelAt(pixels, x, y);
      if (Channel(pixel, 3) == 0) continue;
      // Every pixel with ink must have its low three bytes at zero, which this test treats as
      // black; channel 3 is the ink measure also used by InkBox.
      ASSERT_EQ(pixel & 0x00FFFFFF, 0u) << "not black at " << x << ", " << y;
      darkest = std::max(darkest, Channel(pixel, 3));
    }
  // At least one pixel must have channel 3 above 0xC0, so the glyphs are not only faint edges.
  EXPECT_GT(darkest, 0xC0) << "some glyph pixels nearly opaque";
}

TEST_F(Text, StretchScalesTheTextToFillTheObject) {
  ToxText& text = AddText(u"Hi", 10, 10, 80, 60);
  const ToxRect plain = InkBox(Draw());
  text.SetStretch(true);
  const ToxRect stretched = InkBox(Draw());
  // The same object is drawn twice, so only the stretch flag differs between the two ink boxes.
  EXPECT_GT(RectWidth(stretched), 2 * RectWidth(plain));
  EXPECT_GT(RectHeight(stretched), 2 * RectHeight(plain));
  EXPECT_GE(stretched.Left, 10);
  EXPECT_LE(stretched.Right, 90);
}

TEST_F(Text, AutoSizeWithoutWrappingTakesTheTextWidthAndHalfTheFontSize) {
  ToxText& text = AddText(u"Some words", 10, 10, 20, 30);
  text.SetWordWrap(false);
  text.SetAutoSize(true);
  const float width = MeasuredWidth(text.Font(), u"Some words");
  ASSERT_GT(width, 20);
  // The width becomes the measured text width plus half the font size; 11 is taken as the default
  // size here, as the later check with size 22 and 22 / 2 shows. A measured width of 60 would give
  // 65.5.
  EXPECT_FLOAT_EQ(text.Width(), width + 11.0f / 2);
  EXPECT_EQ(text.Height(), 30) << "vertically centred text keeps its height";

  text.SetText(u"Some more words");
  EXPECT_FLOAT_EQ(text.Width(), MeasuredWidth(text.Font(), u"Some more words") + 11.0f / 2);
  // Changing the font size alone must resize the object again, so the new half size (11) is added.
  text.Font().SetSize(22);
  EXPECT_FLOAT_EQ(text.Width(), MeasuredWidth(text.Font(), u"Some more words") + 22.0f / 2);
}

TEST_F(Text, AutoSizeWithWrappingKeepsTheWidthAndTakesTheLinesHeight) {
  ToxText& text = AddText(u"one two three four five six", 10, 10, 40, 30);
  text.SetVertTextAlign(oxTextAlignNear);
  text.SetAutoSize(true);
  EXPECT_EQ(text.Width(), 40);
  // A line is taken as 11 × 1.33 ≈ 14.63 pixels, so more than 2.5 lines means a height above about
  // 36.6, larger than the original 30.
  const float line = 11 * 1.33f;
  EXPECT_GT(text.Height(), 2.5f * line) << "several lines";
  const float lines = text.Height() / line;
  // The height must be a whole number of those lines, within 0.01 of a line.
  EXPECT_NEAR(lines, std::round(lines), 0.01f) << "whole lines";
}

TEST_F(Text, AutoSizeWaitsForACanvasAndRunsWhenRealigned) {
  // The parent has no scene, so its child has no canvas to measure text with.
  ToxVisualObject detached(nullptr);
  ToxText& text = AddChild<ToxText>(detached, 0, 0, 20, 30);
  text.SetWordWrap(false);
  text.SetText(u"Some words");
  text.SetAutoSize(true);
  EXPECT_EQ(text.Width(), 20) << "no canvas to measure with";
  // Moving the object under the root gives it a canvas, but the width is only checked after the
  // explicit Realign.
  root_->AddObject(&text);
  text.Realign();
  EXPECT_FLOAT_EQ(text.Width(), MeasuredWidth(text.Font(), u"Some words") + 11.0f / 2);
}

TEST_F(Text, WithoutAutoSizeTheSizeStays) {
  ToxText& text = AddText(u"A rather long line of text", 10, 10, 20, 30);
  text.SetWordWrap(false);
  text.SetVertTextAlign(oxTextAlignNear);
  EXPECT_EQ(text.Width(), 20);
  EXPECT_EQ(text.Height(), 30);
}

}  // namespace
}  // namespace oxbow::testing
