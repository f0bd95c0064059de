// The window system's clipboard, text and pictures, on the offscreen platform.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <array>
#include <string>
#include <thread>

#include "offscreen_application.h"
#include "platform_qt/clipboard.h"

namespace oxbow::platform {
namespace {

// Each test gets its own offscreen widget application for the clipboard.
class ClipboardTest : public ::testing::Test {
 protected:
  OffscreenApplication application_;
};

TEST_F(ClipboardTest, KeepsTextBeyondTheBasicPlane) {
  const std::u16string text = u"caf\u00e9 \u65e5\u672c \U0001F600";
  SetClipboardText(text);
  EXPECT_EQ(ClipboardText(), text);
}

TEST_F(ClipboardTest, IsNotReachedOffTheApplicationsThread) {
  SetClipboardText(u"main");
  std::u16string seen = u"unread";
  std::thread([&] {
    SetClipboardText(u"worker");
    seen = ClipboardText();
  }).join();
  EXPECT_EQ(seen, u"");
  EXPECT_EQ(ClipboardText(), u"main");
}

// The picture is written straight through Qt's clipboard as a 3 × 2 ARGB image, then read back
// through ClipboardImage.
TEST_F(ClipboardTest, GivesThePicturePremultipliedInRgbaOrder) {
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 255, 255));
  // Premultiplying by alpha 128 of 255 turns 200, 100, 50 into about 100, 50, 25, which the checks
  // below expect within 1.
  image.setPixel(1, 0, qRgba(200, 100, 50, 128));  // half transparent: channels are halved
  QGuiApplication::clipboard()->setImage(image);
  const ClipboardPicture picture = ClipboardImage();
  ASSERT_EQ(picture.width, 3);
  ASSERT_EQ(picture.height, 2);
  ASSERT_EQ(picture.pixels.size(), 6u);
  auto bytes = [&](int x, int y) {
    // Pixels are row by row with a width of 3, so pixel (x, y) sits at y × 3 + x.
    const uint32_t p = picture.pixels[static_cast<size_t>(y) * 3 + x];
    // The bytes are read from lowest to highest, and the checks expect red, green, blue and alpha
    // in that order.
    return std::array<int, 4>{int(p & 0xFF), int(p >> 8 & 0xFF), int(p >> 16 & 0xFF), int(p >> 24)};
  };
  // An opaque blue pixel, away from the half transparent one, keeps its channels unchanged: red 0,
  // green 0, blue 255, alpha 255.
  EXPECT_EQ(bytes(0, 1), (std::array<int, 4>{0, 0, 255, 255}));
  const std::array<int, 4> half = bytes(1, 0);
  EXPECT_NEAR(half[0], 100, 1);
  EXPECT_NEAR(half[1], 50, 1);
  EXPECT_NEAR(half[2], 25, 1);
  EXPECT_EQ(half[3], 128);
}

// With only text on the clipboard, the picture has width 0 and no pixels.
TEST_F(ClipboardTest, GivesNoPictureForText) {
  SetClipboardText(u"no picture");
  const ClipboardPicture picture = ClipboardImage();
  EXPECT_EQ(picture.width, 0);
  EXPECT_TRUE(picture.pixels.empty());
}

}  // namespace
}  // namespace oxbow::platform
