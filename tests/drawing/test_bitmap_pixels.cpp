// Bitmap size, reallocation and the pixel operations.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow::testing {
namespace {

// Distinct premultiplied pixels, so any misplaced pixel shows.
void FillPattern(ToxBitmap& bitmap) {
  // Pixel (x, y) is opaque with x in the low byte and y in the next, so values stay distinct while
  // both sides are at most 256.
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.Scanline(y)[x] = 0xFF000000u | uint32_t(y) << 8 | uint32_t(x);
}

// Reads the image as one run from row 0, relying on rows being contiguous as
// ScanlineAnswersRowsInsideOnly checks.
std::vector<uint32_t> PixelsOf(const ToxBitmap& bitmap) {
  const uint32_t* first = bitmap.Scanline(0);
  return {first, first + size_t(bitmap.Width()) * bitmap.Height()};
}

// Counts OnChange and keeps the order of the reallocation hooks.
struct Recorder {
  int changes = 0;
  std::vector<std::string> calls;

  // Replaces all four hooks with lambdas capturing this; the realloc hooks log whether a handle is
  // held at that moment, and the after hook adds size, first pixel and NeedUpdate, so each string
  // shows the state between steps.
  void Attach(ToxBitmap& bitmap) {
    bitmap.OnChange = [this](ToxBitmap*) { ++changes; };
    bitmap.OnBeforeRealloc = [this](ToxBitmap& b) {
      calls.push_back("before handle=" + std::to_string(b.Handle() != nullptr));
    };
    bitmap.OnDestroyHandle = [this](ToxBitmap& b) {
      calls.push_back("destroy handle=" + std::to_string(b.Handle() != nullptr));
    };
    bitmap.OnAfterRealloc = [this](ToxBitmap& b) {
      calls.push_back("after " + std::to_string(b.Width()) + "x" + std::to_string(b.Height()) +
                      " handle=" + std::to_string(b.Handle() != nullptr) +
                      " pixel=" + std::to_string(b.Scanline(0)[0]) +
                      " update=" + std::to_string(b.NeedUpdate()));
    };
  }
};

TEST(BitmapSize, SidesBelowOneBecomeOneTransparentPixel) {
  for (auto [w, h] : {std::pair{0, 0}, {-5, 0}, {0, 3}, {INT_MIN, INT_MIN}}) {
    ToxBitmap bitmap(w, h);
    EXPECT_EQ(bitmap.Width(), std::max(w, 1));
    EXPECT_EQ(bitmap.Height(), std::max(h, 1));
    for (uint32_t p : PixelsOf(bitmap)) EXPECT_EQ(p, 0u);
  }
}

TEST(BitmapSize, ScanlineAnswersRowsInsideOnly) {
  ToxBitmap bitmap(3, 2);
  EXPECT_EQ(bitmap.Scanline(0), reinterpret_cast<uint32_t*>(bitmap.Bits()));
  EXPECT_EQ(bitmap.Scanline(1), bitmap.Scanline(0) + 3);
  // Rows outside 0 to Height - 1 give nullptr rather than a pointer past the pixels.
  EXPECT_EQ(bitmap.Scanline(-1), nullptr);
  EXPECT_EQ(bitmap.Scanline(2), nullptr);
}

TEST(BitmapSize, SameSizeKeepsPixelsAndHandle) {
  Recorder recorder;  // outlives the bitmap, whose destructor calls it
  ToxBitmap bitmap(4, 3);
  FillPattern(bitmap);
  const auto before = PixelsOf(bitmap);
  int handle_object = 0;
  bitmap.SetHandle(&handle_object);
  bitmap.SetNeedUpdate(false);
  recorder.Attach(bitmap);
  // Asking for the current size is a no-op: no hook runs, handle and pixels stay, and NeedUpdate
  // stays false.
  bitmap.SetSize(4, 3);
  EXPECT_EQ(PixelsOf(bitmap), before);
  EXPECT_EQ(bitmap.Handle(), &handle_object);
  EXPECT_FALSE(bitmap.NeedUpdate());
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(recorder.changes, 0);
}

TEST(BitmapSize, ReallocationRunsTheHooksInOrderAndClears) {
  Recorder recorder;  // outlives the bitmap, whose destructor calls it
  ToxBitmap bitmap(4, 3);
  FillPattern(bitmap);
  int handle_object = 0;
  bitmap.SetHandle(&handle_object);
  bitmap.SetNeedUpdate(false);
  recorder.Attach(bitmap);
  // Height 0 becomes 1, giving 2x1; the before and destroy hooks still see the handle, and by the
  // after hook it is cleared, pixels are zero and NeedUpdate is set.
  bitmap.SetSize(2, 0);
  const std::vector<std::string> expected{"before handle=1", "destroy handle=1",
                                          "after 2x1 handle=0 pixel=0 update=1"};
  EXPECT_EQ(recorder.calls, expected);
  EXPECT_EQ(recorder.changes, 0);  // size changes do not raise OnChange
  EXPECT_EQ(PixelsOf(bitmap), std::vector<uint32_t>(2, 0));
}

TEST(BitmapSize, AbsurdSizesAreRefusedBeforeAnythingChanges) {
  Recorder recorder;  // outlives the bitmap, whose destructor calls it
  const std::pair<int, int> sizes[] = {
      {kMaxBitmapSide + 1, 1}, {1, kMaxBitmapSide + 1}, {16385, 16385}, {INT_MAX, INT_MAX}};
  for (auto [w, h] : sizes) {
    ToxBitmap bitmap(3, 2);
    FillPattern(bitmap);
    const auto before = PixelsOf(bitmap);
    int handle_object = 0;
    bitmap.SetHandle(&handle_object);
      recorder.Attach(bitmap);
    recorder.calls.clear();  // the previous bitmap's release
    // Refusal comes as std::length_error before any hook runs, leaving size, pixels and handle as
    // they were; the constructor refuses the same sizes, and kMaxBitmapSide itself is accepted.
    EXPECT_THROW(bitmap.SetSize(w, h), std::length_error) << w << "x" << h;
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(PixelsOf(bitmap), before);
    EXPECT_EQ(bitmap.Handle(), &handle_object);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_THROW(ToxBitmap(w, h), std::length_error);
  }
  EXPECT_NO_THROW(ToxBitmap(kMaxBitmapSide, 1));
}

TEST(BitmapSize, DestructionReleasesTheHandle) {
  int released = 0;
  {
    ToxBitmap bitmap(2, 2);
    // OnDestroyHandle runs once at destruction even though no handle was ever set.
    bitmap.OnDestroyHandle = [&](ToxBitmap&) { ++released; };
  }
  EXPECT_EQ(released, 1);
}

TEST(BitmapPixels, ClearPremultipliesWithoutChangeEvent) {
  Recorder recorder;  // outlives the bitmap, whose destructor calls it
  ToxBitmap bitmap(2, 2);
  recorder.Attach(bitmap);
  bitmap.SetNeedUpdate(false);
  // Every pixel gets the colour premultiplied and NeedUpdate is set, but OnChange is not raised.
  bitmap.Clear(0x80FF4020);
  EXPECT_EQ(PixelsOf(bitmap), std::vector<uint32_t>(4, PremultiplyColor(0x80FF4020)));
  EXPECT_TRUE(bitmap.NeedUpdate());
  EXPECT_EQ(recorder.changes, 0);
}

struct FlipCase {
  int width, height;
};

class BitmapFlip : public ::testing::TestWithParam<FlipCase> {};

TEST_P(BitmapFlip, MirrorsAndRaisesOnChange) {
  Recorder recorder;  // outlives the bitmap, whose destructor calls it
  const auto [w, h] = GetParam();
  ToxBitmap bitmap(w, h);
  FillPattern(bitmap);
  ToxBitmap original(w, h);
  FillPattern(original);
  recorder.Attach(bitmap);

  // Each flip raises OnChange once; the second horizontal flip undoes the first, so after the
  // vertical flip only the rows are reversed.
  bitmap.FlipHorizontal();
  EXPECT_EQ(recorder.changes, 1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) EXPECT_EQ(bitmap.Scanline(y)[x], original.Scanline(y)[w - 1 - x]);

  bitmap.FlipHorizontal();
  bitmap.FlipVertical();
  EXPECT_EQ(recorder.changes, 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) EXPECT_EQ(bitmap.Scanline(y)[x], original.Scanline(h - 1 - y)[x]);
}

// Odd and even sides, and the single row and column that a flip leaves as they are.
INSTANTIATE_TEST_SUITE_P(Shapes, BitmapFlip,
                         ::testing::Values(FlipCase{3, 2}, FlipCase{4, 5}, FlipCase{5, 1},
                                           FlipCase{1, 5}, FlipCase{1, 1}));

TEST(BitmapPixels, InvertAlphaKeepsColourAndFlipsCoverage) {
  ToxBitmap bitmap(4, 1);
  uint32_t* p = bitmap.Scanline(0);
  p[0] = 0xFF0000FF;                    // opaque red
  p[1] = PremultiplyColor(0x400080FF);  // quarter-covered orange
  p[2] = 0;                             // transparent
  p[3] = PremultiplyColor(0x80FFFFFF);
  int changes = 0;
  bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
  // Alpha becomes 255 minus alpha with the unpremultiplied colour kept: 0x40 turns into 0xBF, 0x80
  // into 0x7F, opaque red into 0, and the transparent pixel, whose colour bytes are zero, into
  // 0xFF000000.
  bitmap.InvertAlpha();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(p[0], 0u);
  EXPECT_EQ(p[1], PremultiplyColor((UnpremultiplyColor(PremultiplyColor(0x400080FF)) & 0xFFFFFF) |
                                   0xBF000000));
  EXPECT_EQ(p[2], 0xFF000000u);  // nothing becomes opaque black
  EXPECT_EQ(p[3] >> 24, 0x7Fu);
}

TEST(BitmapPixels, FillColorRecoloursCoveredPixelsOnly) {
  ToxBitmap bitmap(3, 1);
  uint32_t* p = bitmap.Scanline(0);
  p[0] = 0xFF112233;
  p[1] = PremultiplyColor(0x80445566);
  p[2] = 0;
  int changes = 0;
  bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
  bitmap.SetNeedUpdate(false);
  // Each pixel keeps its alpha and takes the new colour premultiplied by it: the opaque pixel gets
  // 0xFF0080FF, the half-covered one the colour at 128/255, and the transparent one stays 0.
  bitmap.FillColor(0xFF0080FF);
  EXPECT_EQ(p[0], 0xFF0080FFu);
  EXPECT_EQ(p[1], PremultiplyColor(ColorWithOpacity(0xFF0080FF, 128 / 255.0f)));
  EXPECT_EQ(p[1] >> 24, 0x80u);
  EXPECT_EQ(p[2], 0u);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(bitmap.NeedUpdate());
}

TEST(BitmapPixels, MaskHoldsAlphaRowMajor) {
  ToxBitmap bitmap(3, 2);
  bitmap.Scanline(0)[2] = 0x40000000;
  bitmap.Scanline(1)[0] = 0xFF000000;
  // One alpha byte per pixel, rows top to bottom: the 0x40 at (2, 0) is byte 2 and the 0xFF at (0,
  // 1) is byte 3.
  EXPECT_EQ(bitmap.CreateMask(), (std::vector<uint8_t>{0, 0, 0x40, 0xFF, 0, 0}));
}

struct MaskCase {
  int dx, dy;
  std::vector<uint32_t> alphas;  // expected alpha per pixel, row-major
};

class BitmapApplyMask : public ::testing::TestWithParam<MaskCase> {};

// The mask knocks out where it is opaque, shifted by (DX, DY); shifted-out positions stay.
TEST_P(BitmapApplyMask, KnocksOutShiftedMask) {
  ToxBitmap bitmap(3, 2);
  bitmap.Clear(0xFFFFFFFF);
  const std::vector<uint8_t> mask{255, 0, 128,  //
                                  0,   0, 0};
  int changes = 0;
  bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
  // Mask byte m at (x, y) turns alpha 255 at (x + DX, y + DY) into 255 - m, and positions shifted
  // outside are dropped: with DX 1 the 255 lands on pixel 1 and the 128 leaves the row; with DX -2
  // the 128 lands on pixel 0 as 127; INT_MIN and INT_MAX shift everything out.
  bitmap.ApplyMask(mask.data(), GetParam().dx, GetParam().dy);
  EXPECT_EQ(changes, 1);
  std::vector<uint32_t> alphas;
  for (uint32_t p : PixelsOf(bitmap)) alphas.push_back(p >> 24);
  EXPECT_EQ(alphas, GetParam().alphas);
}

INSTANTIATE_TEST_SUITE_P(Offsets, BitmapApplyMask,
                         ::testing::Values(MaskCase{0, 0, {0, 255, 127, 255, 255, 255}},
                                           MaskCase{1, 0, {255, 0, 255, 255, 255, 255}},
                                           MaskCase{0, 1, {255, 255, 255, 0, 255, 127}},
                                           MaskCase{-2, 0, {127, 255, 255, 255, 255, 255}},
                                           MaskCase{5, 5, {255, 255, 255, 255, 255, 255}},
                                           MaskCase{
                                               INT_MIN, INT_MAX, {255, 255, 255, 255, 255, 255}}));

TEST(BitmapAssign, CopiesSizeAndPixelsAndRaisesOnChange) {
  ToxBitmap source(5, 4);
  FillPattern(source);
  ToxBitmap target(2, 2);
  target.SetNeedUpdate(false);
  int changes = 0;
  target.OnChange = [&](ToxBitmap*) { ++changes; };
  // Assign takes the source's size and pixels, sets NeedUpdate and raises OnChange once.
  target.Assign(source);
  EXPECT_EQ(target.Width(), 5);
  EXPECT_EQ(target.Height(), 4);
  EXPECT_EQ(PixelsOf(target), PixelsOf(source));
  EXPECT_TRUE(target.NeedUpdate());
  EXPECT_EQ(changes, 1);
}

class NotABitmap : public ToxPersistent {};

TEST(BitmapAssign, OtherClassesAreRefused) {
  ToxBitmap bitmap;
  // A ToxPersistent that is not a ToxBitmap makes Assign throw ToxAssignError.
  EXPECT_THROW(bitmap.Assign(NotABitmap()), ToxAssignError);
}

}  // namespace
}  // namespace oxbow::testing
