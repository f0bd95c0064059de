// The font description: setters, assignment both ways with the platform font, and defaults.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "oxbow/drawing/ox_font.h"

namespace oxbow {
namespace {

// A new font has size 11, the default family and regular style. Setting any of them to its current
// value raises no OnChange, while each real change raises one, with the font as sender.
TEST(Font, DefaultsAndSettersThatNotifyOnlyOnChange) {
  ToxFont font;
  EXPECT_EQ(font.Size(), 11);
  EXPECT_EQ(font.Family(), "Tahoma");
  EXPECT_EQ(font.Style(), oxFontRegular);
  int changes = 0;
  font.OnChange = [&](ToxPersistent* sender) {
    EXPECT_EQ(sender, &font);
    ++changes;
  };
  font.SetSize(11);
  font.SetFamily("Tahoma");
  font.SetStyle(oxFontRegular);
  EXPECT_EQ(changes, 0);
  font.SetSize(14);
  font.SetFamily("Verdana");
  font.SetStyle(oxFontStrikeout);
  EXPECT_EQ(changes, 3);
}

// Assign copies size, family and style and raises OnChange exactly once, even when nothing
// differs, as the second Assign shows.
TEST(Font, AssignFromAFontCopiesAllAndReportsOnce) {
  ToxFont source;
  source.SetSize(20);
  source.SetFamily("Courier");
  source.SetStyle(oxFontUnderline);
  ToxFont target;
  int changes = 0;
  target.OnChange = [&](ToxPersistent*) { ++changes; };
  target.Assign(source);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(target.Size(), 20);
  EXPECT_EQ(target.Family(), "Courier");
  EXPECT_EQ(target.Style(), oxFontUnderline);
  target.Assign(source);
  EXPECT_EQ(changes, 2);

  struct Other : ToxPersistent {};
  Other other;
  // Any ToxPersistent that is not a font is refused with ToxAssignError.
  EXPECT_THROW(target.Assign(other), ToxAssignError);
}

// A negative platform height is taken as its absolute value, a positive one as is, and the bold
// and italic flags set the style, replacing the strikeout set before. INT_MIN becomes 2147483648,
// which fits in a float.
TEST(Font, AssignFromAPlatformFont) {
  const struct {
    ToxPlatformFont platform;
    float size;
    ToxFontStyle style;
  } cases[] = {
      {{"Arial", -12, false, false}, 12, oxFontRegular},
      {{"Arial", 16, true, false}, 16, oxFontBold},
      {{"Arial", -9, false, true}, 9, oxFontItalic},
      {{"Arial", 0, true, true}, 0, oxFontBoldItalic},
      {{"", INT_MIN, false, false}, 2147483648.0f, oxFontRegular},
  };
  for (const auto& c : cases) {
    ToxFont font;
    font.SetStyle(oxFontStrikeout);
    int changes = 0;
    font.OnChange = [&](ToxPersistent*) { ++changes; };
    font.Assign(c.platform);
    EXPECT_EQ(font.Family(), c.platform.name);
    EXPECT_EQ(font.Size(), c.size) << c.platform.height;
    EXPECT_EQ(font.Style(), c.style) << c.platform.height;
    EXPECT_EQ(changes, 1);
  }
}

TEST(Font, AssignToAPlatformFont) {
  const struct {
    float size;
    ToxFontStyle style;
    int height;
    bool bold, italic;
  } cases[] = {
      {11, oxFontRegular, -11, false, false},
      {11.5f, oxFontBold, -12, true, false},  // half to even
      {12.5f, oxFontItalic, -12, false, true},
      {12.6f, oxFontBoldItalic, -13, true, true},
      {10, oxFontUnderline, -10, false, false},  // not carried over
      {10, oxFontStrikeout, -10, false, false},
      {-4, oxFontRegular, 4, false, false},
      {1e30f, oxFontRegular, -2147483520, false, false},  // held at the int range
      {NAN, oxFontRegular, 0, false, false},
  };
  for (const auto& c : cases) {
    ToxFont font;
    font.SetFamily("Menlo");
    font.SetSize(c.size);
    font.SetStyle(c.style);
    // Every field starts with a value unlike the expected one, so the test checks that AssignTo
    // writes all four.
    ToxPlatformFont platform{"old", 1, true, true};
    font.AssignTo(platform);
    EXPECT_EQ(platform.name, "Menlo");
    EXPECT_EQ(platform.height, c.height) << c.size;
    EXPECT_EQ(platform.bold, c.bold) << c.style;
    EXPECT_EQ(platform.italic, c.italic) << c.style;
  }
}

}  // namespace
}  // namespace oxbow
