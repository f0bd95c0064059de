// The window system's clipboard as text, on the offscreen platform.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "offscreen_application.h"
#include "platform/clipboard.h"

namespace oxbow::platform {
namespace {

// Each test gets its own offscreen application for the clipboard to work on.
class ClipboardTest : public ::testing::Test {
 protected:
  OffscreenApplication application_;
};

TEST_F(ClipboardTest, KeepsTextBeyondTheBasicPlane) {
  // The last character lies outside the basic plane and takes a surrogate pair in UTF-16, so the
  // round trip checks that the pair survives.
  const std::u16string text = u"caf\u00e9 \u65e5\u672c \U0001F600";
  SetClipboardText(text);
  EXPECT_EQ(ClipboardText(), text);
}

TEST_F(ClipboardTest, IsNotReachedOffTheApplicationsThread) {
  SetClipboardText(u"main");
  std::u16string seen = u"unread";
  // From another thread, setting has no effect and reading gives an empty string, as checked after
  // the join.
  std::thread([&] {
    SetClipboardText(u"worker");
    seen = ClipboardText();
  }).join();
  EXPECT_EQ(seen, u"");
  EXPECT_EQ(ClipboardText(), u"main");
}

}  // namespace
}  // namespace oxbow::platform
