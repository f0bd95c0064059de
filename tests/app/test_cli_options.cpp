// The command line: what each option sets, and the mistakes that stop a run with a message.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli_options.h"

namespace oxbow {
namespace {

// Wraps ParseCommandLine so each test can pass a braced list of string_views in place of a named
// vector.
ToxCliOptions Parse(std::vector<std::string_view> args) {
  return ParseCommandLine(args);
}

TEST(CliOptions, DefaultsAreTheApplications) {
  // One input and an -o output are the least a run accepts, so every field not named here shows
  // its built-in default.
  const ToxCliOptions o = Parse({"a.jpg", "-o", "a.icns"});
  ASSERT_EQ(o.Inputs.size(), 1u);
  EXPECT_EQ(o.Inputs[0], "a.jpg");
  EXPECT_EQ(o.Output, "a.icns");
  EXPECT_EQ(o.FolderFormat, ToxExportFormat::Icns);
  EXPECT_FALSE(o.Crop);
  // By default every size in kIconSizes is chosen and none in kLargeIconSizes, which leaves 256 as
  // the master size.
  for (int size : kIconSizes) EXPECT_TRUE(o.Sizes.Includes(size));
  for (int size : kLargeIconSizes) EXPECT_FALSE(o.Sizes.Includes(size));
  EXPECT_EQ(o.Sizes.MasterSize(), 256);
  EXPECT_FALSE(o.Settings.Shadow);
  EXPECT_FLOAT_EQ(o.Settings.ShadowSoftness, 0.5f);
  EXPECT_FLOAT_EQ(o.Settings.ShadowOpacity, 0.5f);
  EXPECT_EQ(o.Settings.ShadowDistance, 5);
  // Colours are packed as 0xAARRGGBB, so this is opaque black and the stroke default below is
  // opaque light grey.
  EXPECT_EQ(o.Settings.ShadowColor, 0xFF000000u);
  EXPECT_FALSE(o.Settings.Stroke);
  EXPECT_EQ(o.Settings.StrokeWidth, 3);
  EXPECT_EQ(o.Settings.StrokeColor, 0xFFF3F3F3u);
  EXPECT_EQ(o.Settings.CornerRadius, 7);
  EXPECT_EQ(o.Settings.CornerType, oxCornerRound);
  EXPECT_EQ(o.Naming.Rule, ToxNameRule::OriginalName);
  EXPECT_EQ(o.Naming.DatePattern, u"YYYY-MM-DD");
  EXPECT_EQ(o.Jobs, 0);
  EXPECT_FALSE(o.Quiet);
}

TEST(CliOptions, EveryOptionInItsForms) {
  // Covers each way of giving a value: "--opt=value", "--opt value", a short flag with a separate
  // value ("-f ico"), and a short flag with the value attached ("-j3"). The "--" ends option
  // parsing, so "-b.png" after it is taken as an input even though it starts with a dash.
  const ToxCliOptions o = Parse({"--output=out",
                                 "-f",
                                 "ico",
                                 "--sizes",
                                 "256,32,16",
                                 "--crop=-10,5.5,300",
                                 "--prefix=icon_",
                                 "--suffix",
                                 "_x",
                                 "--name=index",
                                 "--date-format=DD MMMM YY",
                                 "--shadow-softness=2",
                                 "--shadow-opacity",
                                 "1",
                                 "--shadow-distance=18",
                                 "--shadow-color=#336699",
                                 "--stroke-width=0",
                                 "--stroke-color=#80FFFFFF",
                                 "--corner-radius=128",
                                 "--corner-type=inner-line",
                                 "--resample",
                                 "pixel",
                                 "-j3",
                                 "-q",
                                 "a.png",
                                 "--",
                                 "-b.png"});
  EXPECT_EQ(o.Output, "out");
  EXPECT_EQ(o.FolderFormat, ToxExportFormat::Ico);
  // Inputs stay in command-line order, whether they come before or after "--".
  EXPECT_EQ(o.Inputs, (std::vector<std::filesystem::path>{"a.png", "-b.png"}));
  // The order in the --sizes list does not matter, and 128, which is not listed, is left out.
  EXPECT_TRUE(o.Sizes.Includes(256));
  EXPECT_FALSE(o.Sizes.Includes(128));
  EXPECT_TRUE(o.Sizes.Includes(16));
  ASSERT_TRUE(o.Crop);
  // --crop=X,Y,SIZE becomes a square from (X, Y) to (X+SIZE, Y+SIZE): -10+300 gives Right 290 and
  // 5.5+300 gives Bottom 305.5. A negative X and a fractional Y are both accepted.
  EXPECT_EQ(o.Crop->Left, -10);
  EXPECT_EQ(o.Crop->Top, 5.5f);
  EXPECT_EQ(o.Crop->Right, 290);
  EXPECT_EQ(o.Crop->Bottom, 305.5f);
  EXPECT_EQ(o.Naming.Prefix, u"icon_");
  EXPECT_EQ(o.Naming.Suffix, u"_x");
  EXPECT_EQ(o.Naming.Rule, ToxNameRule::ImageIndex);
  EXPECT_EQ(o.Naming.DatePattern, u"DD MMMM YY");
  // Any shadow or stroke setting switches its effect on.
  EXPECT_TRUE(o.Settings.Shadow);
  EXPECT_EQ(o.Settings.ShadowSoftness, 2);
  EXPECT_EQ(o.Settings.ShadowOpacity, 1);
  EXPECT_EQ(o.Settings.ShadowDistance, 18);
  EXPECT_EQ(o.Settings.ShadowColor, 0xFF336699u);  // #RRGGBB is opaque
  EXPECT_TRUE(o.Settings.Stroke);
  // A stroke width of 0 is in range and still switches the stroke on, because any stroke setting
  // does.
  EXPECT_EQ(o.Settings.StrokeWidth, 0);
  // An eight-digit #AARRGGBB keeps its own alpha, here 0x80.
  EXPECT_EQ(o.Settings.StrokeColor, 0x80FFFFFFu);
  EXPECT_EQ(o.Settings.CornerRadius, 128);
  EXPECT_EQ(o.Settings.CornerType, oxCornerInnerLine);
  EXPECT_EQ(o.Settings.Resample, ToxResample::Pixel);
  EXPECT_EQ(o.Jobs, 3);
  EXPECT_TRUE(o.Quiet);

  // A colour can also be given by name; "White" gives opaque white.
  EXPECT_EQ(Parse({"--stroke-color=White", "a", "-o", "b"}).Settings.StrokeColor, 0xFFFFFFFFu);
  EXPECT_TRUE(Parse({"--shadow", "a", "-o", "b"}).Settings.Shadow);
  EXPECT_TRUE(Parse({"--stroke", "a", "-o", "b"}).Settings.Stroke);
  // --help and --version parse without inputs or -o, so they skip the "no output" and "no
  // pictures" checks.
  EXPECT_TRUE(Parse({"--help"}).Help);
  EXPECT_TRUE(Parse({"--version"}).Version);
  EXPECT_EQ(Parse({"-f", "iconset", "a", "-o", "b"}).FolderFormat, ToxExportFormat::Iconset);
  EXPECT_EQ(Parse({"-fhicolor", "a", "-o", "b"}).FolderFormat, ToxExportFormat::Hicolor);

  // The large sizes choose the master size; the smaller ones left out stay out.
  const ToxSizeSelection large = Parse({"--sizes=512,16", "a", "-o", "b"}).Sizes;
  // Choosing 512 does not add 1024, and it drops the default 256.
  EXPECT_TRUE(large.Includes(512));
  EXPECT_FALSE(large.Includes(1024));
  EXPECT_FALSE(large.Includes(256));
  EXPECT_EQ(large.MasterSize(), 512);
  // The master size is the largest large size chosen: 1024 beats 512.
  EXPECT_EQ(Parse({"--sizes=512,1024", "a", "-o", "b"}).Sizes.MasterSize(), 1024);
}

// Each bad command line must throw ToxUsageError with the expected text somewhere in its message.
// The size cases reject values that are not allowed icon sizes (100, 32.5, 768) and a value out of
// range (2048). The -j cases reject 0 and 2.5.
TEST(CliOptions, MistakesNameTheOption) {
  const struct {
    std::vector<std::string_view> args;
    const char* message;
  } cases[] = {
      {{"a.png"}, "no output"},
      {{"-o", "x.icns"}, "no pictures"},
      {{"a.png", "-o"}, "--output needs a value"},
      {{"a.png", "-o", "x", "--bogus"}, "unknown option '--bogus'"},
      {{"a.png", "-o", "x", "-z"}, "unknown option '-z'"},
      {{"a.png", "-o", "x", "--format=gif"}, "--format must be icns, ico, png, iconset or hicolor"},
      {{"a.png", "-o", "x", "--sizes=256,100"}, "not '100'"},
      {{"a.png", "-o", "x", "--sizes=32.5"}, "not '32.5'"},
      {{"a.png", "-o", "x", "--sizes=768"}, "not '768'"},
      {{"a.png", "-o", "x", "--sizes=2048"}, "between 16 and 1024"},
      {{"a.png", "-o", "x", "--sizes="}, "--sizes needs a number"},
      {{"a.png", "-o", "x", "--crop=1,2"}, "--crop needs X,Y,SIZE"},
      {{"a.png", "-o", "x", "--crop=1,2,0"}, "SIZE above 0"},
      {{"a.png", "-o", "x", "--crop=1,2,nan"}, "--crop needs a number"},
      {{"a.png", "-o", "x", "--shadow-opacity=1.5"}, "between 0 and 1"},
      {{"a.png", "-o", "x", "--shadow-softness=-1"}, "between 0 and 3"},
      {{"a.png", "-o", "x", "--stroke-width=15"}, "between 0 and 14"},
      {{"a.png", "-o", "x", "--corner-radius=abc"}, "needs a number, not 'abc'"},
      {{"a.png", "-o", "x", "--shadow-color=#12345"}, "needs #RRGGBB"},
      {{"a.png", "-o", "x", "--stroke-color=notacolour"}, "needs #RRGGBB"},
      {{"a.png", "-o", "x", "--corner-type=square"}, "--corner-type must be"},
      {{"a.png", "-o", "x", "--name=random"}, "--name must be"},
      {{"a.png", "-o", "x", "--resample=cubic"}, "--resample must be smooth or pixel"},
      {{"a.png", "-o", "x", "--quiet=yes"}, "--quiet takes no value"},
      {{"a.png", "-o", "x", "-j0"}, "between 1 and 1024"},
      {{"a.png", "-o", "x", "-j", "2.5"}, "whole number"},
  };
  for (const auto& c : cases) {
    try {
      // Each call either throws or falls through to the ADD_FAILURE below. The result is thrown
      // away because only the error matters here.
      Parse(c.args);
      // If the parse returns normally, the failure is labelled with the case's expected message so
      // the accepted case can be found.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const ToxUsageError& error) {
      // Matches a substring, so the real message may add more context around the expected text.
      // Any exception other than ToxUsageError is not caught here and fails the whole test.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << error.what() << " / expected " << c.message;
    }
  }
}

}  // namespace
}  // namespace oxbow
