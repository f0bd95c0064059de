/*
 * Tests the helpers that name batch-exported icon files and place them on disk. StripExtension,
 * SanitizeName, FormatDate and ExportExtension each turn text or a date into one part of a name.
 * BuildOutputName joins those parts from a ToxBatchNaming and a ToxPictureFacts. FirstFreePath
 * then picks an unused path inside a folder. The FirstFreePath tests share a fixture that gives
 * each test its own empty temporary folder, so files from one test never collide with another's.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/export_naming.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;

// Converting to UTF-8 lets the expectations compare std::string values and print readable text
// when they fail.
std::string Utf8(std::u16string_view text) {
  return Utf16ToUtf8(text);
}

// The cut is at the last dot anywhere in the text. So "/out.d/icon" loses ".d/icon", a text
// without a dot is unchanged, and ".png" becomes empty.
TEST(StripExtension, DropsTheTextFromTheLastDot) {
  const struct {
    std::u16string_view In, Out;
  } cases[] = {
      {u"holiday.photo.png", u"holiday.photo"},
      {u"a.png", u"a"},
      {u"noext", u"noext"},
      {u"trailing.", u"trailing"},
      {u".png", u""},
      {u"", u""},
      // The whole text is searched, folders included.
      {u"/out.d/icon", u"/out"},
      {u"/out.d/icon.icns", u"/out.d/icon"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8(StripExtension(c.In)), Utf8(c.Out)) << Utf8(c.In);
}

// Each of the six characters quote, apostrophe, comma, slash, backslash and NUL becomes '-', while
// spaces, letters and digits stay.
TEST(SanitizeName, ReplacesQuotesCommasAndSlashes) {
  EXPECT_EQ(Utf8(SanitizeName(u"a\"b'c,d/e\\f")), "a-b-c-d-e-f");
  EXPECT_EQ(Utf8(SanitizeName(u"05 March 10")), "05 March 10");
  EXPECT_EQ(Utf8(SanitizeName(u"")), "");
}

// Tokens are case-insensitive. YYYY is four digits padded with zeros (987 gives "0987"), YY is the
// last two digits (2000 gives "00"), MM and DD are padded to two digits, M and D are not, MMMM is
// the full month name and MMM the short one.
TEST(FormatDate, PatternsAndMonthNames) {
  const ToxDate march5{2010, 3, 5};
  const struct {
    std::u16string_view Pattern;
    ToxDate Date;
    std::string Expected;
  } cases[] = {
      {u"YYYY-MM-DD", march5, "2010-03-05"},
      {u"DD MMMM YY", march5, "05 March 10"},
      {u"yyyy-mm-dd", march5, "2010-03-05"},
      {u"D M YY", {2009, 11, 30}, "30 11 09"},
      {u"DD MMM YYYY", {2000, 12, 1}, "01 Dec 2000"},
      {u"YY", {2000, 1, 1}, "00"},
      {u"YYYY", {987, 1, 1}, "0987"},
      // Quoted text is literal, also an unterminated quote; other characters pass through.
      {u"'Day' D, \"MM\"", march5, "Day 5, MM"},
      {u"D 'M", march5, "5 M"},
      {u"x_D!", march5, "x_5!"},
      // A month outside 1..12 has no name rather than reading past the table.
      {u"MMMM|MMM|MM", {2010, 13, 1}, "||13"},
      {u"", march5, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(FormatDate(c.Pattern, c.Date)), c.Expected) << Utf8(c.Pattern);
  }
}

// The name tables are indexed from zero, so month 3 reads entry 2.
TEST(FormatDate, TakesTheCallersMonthNames) {
  ToxMonthNames german = EnglishMonthNames();
  german.Full[2] = u"M\u00e4rz";
  german.Short[2] = u"M\u00e4r";
  EXPECT_EQ(Utf8(FormatDate(u"DD MMMM YY / MMM", {2010, 3, 5}, german)),
            "05 M\xc3\xa4rz 10 / M\xc3\xa4r");
}

// Only the year and the month's range are checked against the local clock, then a removed file
// must yield no date.
TEST(FileModificationDate, ReadsTheLocalDateOrNothing) {
  const fs::path file = fs::temp_directory_path() / "glyphsmith_date_probe.txt";
  std::ofstream(file) << "x";
  const std::optional<ToxDate> date = FileModificationDate(file);
  ASSERT_TRUE(date.has_value());
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(date->Year, local.tm_year + 1900);
  EXPECT_GE(date->Month, 1);
  EXPECT_LE(date->Month, 12);
  fs::remove(file);
  EXPECT_FALSE(FileModificationDate(file).has_value());
}

TEST(ExportExtension, FollowsTheFormat) {
  EXPECT_EQ(Utf8(ExportExtension(ToxExportFormat::Icns)), ".icns");
  EXPECT_EQ(Utf8(ExportExtension(ToxExportFormat::Ico)), ".ico");
  EXPECT_EQ(Utf8(ExportExtension(ToxExportFormat::Png)), ".png");
}

// One BuildOutputName case, with Expected as the whole file name.
struct NameCase {
  ToxBatchNaming Naming;
  ToxPictureFacts Picture;
  std::string Expected;
};

// The name is prefix, then the rule's part, then suffix, then the format's extension. OriginalName
// drops the source's extension first, so "x.jpg" with "pre-" and "-post" gives "pre-x-post.icns".
// In the Date case, the pattern gives "05/03/2010, its" and sanitising turns it into "05-03-2010-
// its".
TEST(BuildOutputName, PrefixNamePartSuffixAndExtension) {
  using R = ToxNameRule;
  using F = ToxExportFormat;
  const ToxDate march5{2010, 3, 5};
  const NameCase cases[] = {
      {{u"icon_", u"", R::ImageIndex, u"YYYY-MM-DD", F::Icns},
       {u"a.png", 0, march5},
       "icon_0.icns"},
      {{u"icon_", u"", R::ImageIndex, u"YYYY-MM-DD", F::Icns},
       {u"c.tif", 2, march5},
       "icon_2.icns"},
      {{u"", u"", R::ImageIndex, u"YYYY-MM-DD", F::Ico}, {u"a.png", 0, march5}, "0.ico"},
      {{u"", u"", R::OriginalName, u"YYYY-MM-DD", F::Png},
       {u"holiday.photo.png", 0, march5},
       "holiday.photo.png"},
      {{u"pre-", u"-post", R::OriginalName, u"YYYY-MM-DD", F::Icns},
       {u"x.jpg", 0, march5},
       "pre-x-post.icns"},
      {{u"", u"", R::Date, u"DD MMMM YY", F::Icns}, {u"a.png", 0, march5}, "05 March 10.icns"},
      {{u"d", u"", R::Date, u"YYYY-MM-DD", F::Png}, {u"a.png", 0, march5}, "d2010-03-05.png"},
      // The date part is sanitised: its slashes and commas do not make folders.
      {{u"", u"", R::Date, u"DD/MM/YYYY, 'it''s'", F::Icns},
       {u"a.png", 0, march5},
       "05-03-2010- its.icns"},
      // Separators in prefix or suffix never lead out of the output folder.
      {{u"../", u"/x", R::ImageIndex, u"", F::Icns}, {u"a.png", 1, march5}, "..-1-x.icns"},
      {{u"a\\b", u"", R::ImageIndex, u"", F::Icns}, {u"a.png", 1, march5}, "a-b1.icns"},
      {{WideString(u"a\0b", 3), u"", R::ImageIndex, u"", F::Icns},
       {u"a.png", 1, march5},
       "a-b1.icns"},
      // A name that would be only its extension gets a stem.
      {{u"", u"", R::OriginalName, u"", F::Icns}, {u".png", 0, march5}, "icon.icns"},
      {{u"", u"", R::Date, u"", F::Png}, {u"a.png", 0, march5}, "icon.png"},
  };
  // The expected name is streamed as context so a failure shows which case broke.
  for (const NameCase& c : cases) {
    EXPECT_EQ(Utf8(BuildOutputName(c.Naming, c.Picture)), c.Expected) << c.Expected;
  }
}

// A fresh folder of its own for every test, removed afterwards.
class FirstFreePathTest : public testing::Test {
 protected:
  // A random number in the folder name keeps runs from sharing a folder.
  void SetUp() override {
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("glyphsmith_naming_" + std::to_string(random()));
    fs::create_directories(folder_);
  }
  // The error_code overload keeps a failed cleanup from throwing out of TearDown.
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

  fs::path folder_;
};

// Each run's names collide with all earlier runs, so "-1" and then "-2" go before the extension.
// Touching each path makes the next run see it as taken.
TEST_F(FirstFreePathTest, RepeatedBatchesCountUpAndNeverOverwrite) {
  const std::u16string_view names[] = {u"icon_0.icns", u"icon_1.icns", u"icon_2.icns"};
  const char* expected[3][3] = {{"icon_0.icns", "icon_1.icns", "icon_2.icns"},
                                {"icon_0-1.icns", "icon_1-1.icns", "icon_2-1.icns"},
                                {"icon_0-2.icns", "icon_1-2.icns", "icon_2-2.icns"}};
  for (int run = 0; run < 3; ++run) {
    for (int i = 0; i < 3; ++i) {
      const fs::path path = FirstFreePath(folder_, names[i]);
      EXPECT_EQ(path, folder_ / expected[run][i]);
      EXPECT_FALSE(fs::exists(path));
      Touch(path);
    }
  }
}

// A dangling symlink counts as taken too, so the taken check cannot rely on following links.
TEST_F(FirstFreePathTest, SkipsEveryKindOfExistingEntry) {
  Touch(folder_ / "a.png");
  fs::create_directory(folder_ / "a-1.png");
  fs::create_symlink(folder_ / "missing-target", folder_ / "a-2.png");
  EXPECT_EQ(FirstFreePath(folder_, u"a.png"), folder_ / "a-3.png");
}

// The split looks only at the file name. "icon" has no dot of its own, so "-1" goes at its end
// rather than into "out.d".
TEST_F(FirstFreePathTest, SplitsOnlyTheFileName) {
  const fs::path dotted = folder_ / "out.d";
  fs::create_directory(dotted);
  Touch(dotted / "icon");
  EXPECT_EQ(FirstFreePath(dotted, u"icon"), dotted / "icon-1");
  Touch(dotted / "holiday.photo.icns");
  EXPECT_EQ(FirstFreePath(dotted, u"holiday.photo.icns"), dotted / "holiday.photo-1.icns");
}

// Each name, even empty, "." or one with separators, must give a path directly inside folder_
// whose file name is neither "." nor "..".
TEST_F(FirstFreePathTest, NamesStayInsideTheFolder) {
  const std::u16string_view hostile[] = {u"../escape.icns", u"..",      u".", u"",
                                         u"/etc/passwd",    u"a\\..\\b"};
  for (std::u16string_view name : hostile) {
    const fs::path path = FirstFreePath(folder_, name);
    EXPECT_EQ(path.parent_path(), folder_) << Utf8(name);
    EXPECT_NE(path.filename(), "..");
    EXPECT_NE(path.filename(), ".");
  }
}

}  // namespace
}  // namespace oxbow
