// The command-line tool end to end: planning names, reading every picture type the filter
// reads (JPEG at reduced scale), writing files independent readers open, the batch going on
// after a failed picture with the exit status saying so, command lines refused before any
// picture is read, the standard streams, and outputs that never lose a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/cli/cli_options.h"
#include "app/export/export_plan.h"
#include "app/export/export_runner.h"
#include "app/icon_source.h"
#include "encoder_fixtures.h"
#include "oxbow/drawing/ox_filter.h"
#include "test_pictures.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;

ToxCliOptions OptionsFor(std::vector<fs::path> inputs, fs::path output) {
  ToxCliOptions options;
  options.Inputs = std::move(inputs);
  options.Output = std::move(output);
  return options;
}

TEST(ExportPlan, FileOrFolderAndNamesThatNeverCollide) {
  const fs::path folder = test::NewFolder("plan");
  test::WriteFileBytes(folder / "x.icns", {1});

  ToxExportPlan plan = PlanExport(OptionsFor({"in/a.jpg"}, folder / "a.ICO"));
  EXPECT_FALSE(plan.Folder);
  EXPECT_EQ(plan.Format, ToxExportFormat::Ico);
  EXPECT_EQ(plan.Items[0].Output, folder / "a.ICO");

  // Same stems from two folders, and a name already taken on disk.
  plan = PlanExport(OptionsFor({"one/x.png", "two/x.jpg", "y.tif"}, folder));
  ASSERT_TRUE(plan.Folder);
  EXPECT_EQ(plan.Format, ToxExportFormat::Icns);
  ASSERT_EQ(plan.Items.size(), 3u);
  EXPECT_EQ(plan.Items[0].Output, folder / "x-1.icns");
  EXPECT_EQ(plan.Items[1].Output, folder / "x-2.icns");
  EXPECT_EQ(plan.Items[2].Output, folder / "y.icns");

  ToxCliOptions options = OptionsFor({"a.png", "b.png"}, folder / "new" / "");
  options.FolderFormat = ToxExportFormat::Png;
  options.Naming.Prefix = u"icon_";
  options.Naming.Rule = ToxNameRule::ImageIndex;
  plan = PlanExport(options);
  EXPECT_EQ(plan.Items[0].Output, folder / "new" / "icon_0.png");
  EXPECT_EQ(plan.Items[1].Output, folder / "new" / "icon_1.png");
  EXPECT_TRUE(PlanExport(OptionsFor({"a.png"}, folder / "plain")).Folder);  // no extension

  EXPECT_THROW(PlanExport(OptionsFor({"a.png", "b.png"}, folder / "z.icns")), ToxUsageError);
  EXPECT_THROW(PlanExport(OptionsFor({"a.png"}, folder / "z.jpg")), ToxUsageError);
}

// File names are bytes: a name that is not UTF-8 (Latin-1, a cut sequence) comes back byte for
// byte in the icon's name, counted on when taken, and so do a prefix and suffix.
TEST(ExportPlan, NamesThatAreNotUtf8KeepTheirBytes) {
  const fs::path folder = test::NewFolder("plan_bytes");
  test::WriteFileBytes(folder / "icaf\xe9\xff.icns", {1});
  ToxCliOptions options =
      OptionsFor({"caf\xe9.png", "x\xe2\x82.jpg", "\xf0\x9f\x8e\xa8.png"}, folder);
  options.Naming.Prefix = u"i";
  options.Naming.Suffix = FileNameToUtf16("\xff");
  ToxExportPlan plan = PlanExport(options);
  ASSERT_EQ(plan.Items.size(), 3u);
  EXPECT_EQ(plan.Items[0].Output, folder / "icaf\xe9\xff-1.icns");
  EXPECT_EQ(plan.Items[0].WantedName, "icaf\xe9\xff.icns");
  EXPECT_EQ(plan.Items[1].Output, folder / "ix\xe2\x82\xff.icns");
  EXPECT_EQ(plan.Items[2].Output, folder / "i\xf0\x9f\x8e\xa8\xff.icns");  // text stays text

  options = OptionsFor({"caf\xe9.png"}, folder);
  options.FolderFormat = ToxExportFormat::Hicolor;
  EXPECT_EQ(PlanExport(options).Items[0].WantedName, "caf\xe9");  // names the hicolor files
}

// One picture, left half red and right half blue, in every format the filter reads: the test
// pictures "halves.*" (600 × 400), "halves-square.icns" and "halves-square.ico".
TEST(EveryPictureType, BecomesAnIconThatPillowReads) {
  const fs::path folder = test::NewFolder("types");
  const char* inputs[] = {"halves.png", "halves.jpg",       "halves.jpeg",        "halves.gif",
                          "halves.tif", "halves.tiff",      "halves.psd",         "halves.bmp",
                          "halves.tga", "halves.jp2",       "halves-square.icns", "halves.webp",
                          "halves.svg", "halves-square.ico"};
  ToxIconImages images;
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    const fs::path out = folder / (std::string(input) + ".png");
    ToxExportWork work;
    work.Format = ToxExportFormat::Png;
    const std::optional<std::string> error =
        ExportOne({test::TestPicture(input), out}, work, images);
    ASSERT_FALSE(error) << *error;
    test::StraightImage image;
    ASSERT_TRUE(test::ReadPictureWithPillow(out, image));
    ASSERT_EQ(image.width, 256);
    // The centred square holds equal parts of red and blue.
    const auto pixel = [&](int x, int y) {
      const size_t at = (static_cast<size_t>(y) * 256 + x) * 4;
      return std::vector<int>(image.pixels.begin() + at, image.pixels.begin() + at + 4);
    };
    const std::vector<int> left = pixel(60, 128), right = pixel(196, 128);
    EXPECT_GT(left[0], 240);
    EXPECT_LT(left[2], 15);
    EXPECT_LT(right[0], 15);
    EXPECT_GT(right[2], 240);
    EXPECT_EQ(left[3], 255);
  }
}

// Asking for 1024 renders the master at that size: the icns holds 512 and 1024 pixel images.
// (The reader's helper opens each side at single density, so 512 is asked for too.)
TEST(ExportRunner, LargeSizesRenderALargeMaster) {
  const fs::path out = test::NewFolder("large") / "large.icns";
  ToxExportWork work;
  work.Format = ToxExportFormat::Icns;
  work.Sizes.Set(512, true);
  work.Sizes.Set(1024, true);
  ToxIconImages images;
  const std::optional<std::string> error =
      ExportOne({test::TestPicture("halves.png"), out}, work, images);
  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(images.Master().Width(), 1024);
  std::vector<int> sides;
  std::map<int, test::StraightImage> decoded;
  ASSERT_TRUE(test::ReadIconWithPillow(out, sides, decoded));
  EXPECT_EQ(sides.back(), 512);  // Pillow names the 1024 image 512@2x
  EXPECT_EQ(std::count(sides.begin(), sides.end(), 512), 2);
}

// Only what the file holds is drawn: a PNG file is the 256 image alone, from a 256 master
// whatever the size switches say; an icon file draws down to its smallest selected size.
TEST(ExportRunner, DrawsOnlyTheSizesTheFormatWrites) {
  const fs::path folder = test::NewFolder("drawn_sizes");
  const struct {
    const char* name;
    ToxExportFormat format;
    std::vector<std::pair<int, bool>> switches;
    int master, smallest;
  } cases[] = {
      {"png", ToxExportFormat::Png, {}, 256, 256},
      {"png1024", ToxExportFormat::Png, {{1024, true}}, 256, 256},
      {"ico", ToxExportFormat::Ico, {{16, false}}, 256, 32},
      {"icns", ToxExportFormat::Icns, {{16, false}, {32, false}, {512, true}}, 512, 48},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToxExportWork work;
    work.Format = c.format;
    for (const auto& [size, on] : c.switches) work.Sizes.Set(size, on);
    ToxIconImages images;
    const std::optional<std::string> error =
        ExportOne({test::TestPicture("halves.png"), folder / c.name}, work, images);
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(images.Master().Width(), c.master);
    for (int size : kIconSizes) {
      if (size < c.smallest)
        EXPECT_THROW(images.OfSize(size), std::out_of_range) << size;
      else
        EXPECT_EQ(images.OfSize(size).Width(), size);
    }
  }
}

// Pixel art is never reduced smoothly on the way in: that would blur its edges.
TEST(IconSource, PixelResamplingKeepsThePictureAtFullSize) {
  const ToxIconSource source =
      LoadIconSource(test::TestPicture("red-blue.jpg"), std::nullopt, ToxResample::Pixel);
  EXPECT_EQ(source.Picture->Width(), 2400);
  EXPECT_FLOAT_EQ(source.Crop.Left, 600);
}

// A 48-pixel circle; drawn again for a 1024 master, not enlarged, the middle row of the master
// has only the two pixels where the circle's edge crosses it partly covered.
const std::string kCircleSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\">"
    "<circle cx=\"24\" cy=\"24\" r=\"20\" fill=\"#1060c0\"/></svg>";

void ExpectSharpCircleRow(const std::function<int(int x)>& alphaAt) {
  int partial = 0, covered = 0;
  for (int x = 0; x < 1024; ++x) {
    const int alpha = alphaAt(x);
    partial += alpha > 0 && alpha < 255;
    covered += alpha == 255;
  }
  EXPECT_LE(partial, 2);
  EXPECT_NEAR(covered, 1024 * 40 / 48, 2);
}

TEST(IconSource, AnSvgDrawingIsSharpAtTheLargestMaster) {
  const fs::path svg = test::NewFolder("svg") / "circle.svg";
  test::WriteFileBytes(svg, {kCircleSvg.begin(), kCircleSvg.end()});
  const ToxIconSource source = LoadIconSource(svg, std::nullopt, ToxResample::Smooth, 1024);
  ASSERT_EQ(source.Picture->Width(), 1024);
  ToxIconImages images;
  images.Render(*source.Picture, source.Crop, {}, 1024);
  const ToxBitmap& master = images.Master();
  ExpectSharpCircleRow([&](int x) { return static_cast<int>(master.Scanline(512)[x] >> 24); });
}

TEST(IconSource, LargeJpegsDecodeAtTheSmallestScaleThatKeeps256Pixels) {
  const fs::path jpeg = test::TestPicture("red-blue.jpg");  // 2400 × 1200
  const struct {
    std::optional<ToxRect> crop;
    int width;
    ToxRect scaled;
  } cases[] = {
      {std::nullopt, 600, {150, 0, 450, 300}},                    // centred 1200 square at 1/4
      {ToxRect{0, 0, 2100, 2100}, 300, {0, 0, 262.5f, 262.5f}},   // 1/8 still gives 262
      {ToxRect{100, 100, 400, 400}, 2400, {100, 100, 400, 400}},  // small crop: full size
  };
  for (const auto& c : cases) {
    const ToxIconSource source = LoadIconSource(jpeg, c.crop);
    EXPECT_EQ(source.Picture->Width(), c.width);
    EXPECT_FLOAT_EQ(source.Crop.Left, c.scaled.Left);
    EXPECT_FLOAT_EQ(source.Crop.Top, c.scaled.Top);
    EXPECT_FLOAT_EQ(source.Crop.Right, c.scaled.Right);
    EXPECT_FLOAT_EQ(source.Crop.Bottom, c.scaled.Bottom);
  }
}

TEST(ExportRunner, ABatchGoesOnAfterAFailedPictureOnSeveralThreads) {
  const fs::path folder = test::NewFolder("batch");
  const fs::path good = test::TestPicture("green.png");
  test::WriteFileBytes(folder / "broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
  std::vector<ToxExportItem> items;
  for (int i = 0; i < 6; ++i)
    items.push_back(
        {i == 2 ? folder / "broken.png" : good, folder / ("out" + std::to_string(i) + ".ico")});
  items.push_back({folder / "missing.png", folder / "missing.ico"});

  std::map<size_t, std::optional<std::string>> reports;
  ToxExportWork work;
  work.Format = ToxExportFormat::Ico;
  RunExport(items, work, 3, [&](size_t index, const auto& error) {
    EXPECT_FALSE(reports.contains(index));
    reports[index] = error;
  });
  ASSERT_EQ(reports.size(), items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const bool fails = i == 2 || i == 6;
    EXPECT_EQ(reports[i].has_value(), fails) << i;
    EXPECT_EQ(fs::exists(items[i].Output), !fails) << i;
  }
  EXPECT_EQ(*reports[6], "no such file");
  std::string listing;
  ASSERT_TRUE(test::RunCommand("/usr/bin/icotool -l " + test::Quote(items[0].Output), &listing));
  EXPECT_NE(listing.find("--width=256"), std::string::npos);
}

// The program itself, run through the shell inside a folder of its own that holds logo.png,
// a symbolic and a hard link to it, and a picture that cannot be decoded.
class CliProgram : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    folder_ = test::NewFolder("program_" + name);
    fs::copy_file(test::TestPicture("orange.png"), folder_ / "logo.png");
    fs::create_symlink("logo.png", folder_ / "link.png");
    fs::create_hard_link(folder_ / "logo.png", folder_ / "hard.png");
    test::WriteFileBytes(folder_ / "broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    logo_ = test::ReadFileBytes(folder_ / "logo.png");
  }

  // Args are shell words, redirections included; Err receives the standard error.
  int Run(const std::string& args, std::string* err = nullptr) const {
    const fs::path log = folder_.parent_path() / (folder_.filename().string() + ".stderr");
    const std::string command = "cd " + test::Quote(folder_) + " && " +
                                test::Quote(GLYPHSMITH_CLI) + " " + args + " 2>" + test::Quote(log);
    const int status = std::system(command.c_str());
    if (err) {
      const std::vector<uint8_t> bytes = test::ReadFileBytes(log);
      err->assign(bytes.begin(), bytes.end());
    }
    return WEXITSTATUS(status);
  }

  std::vector<std::string> Listing(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // An icns file that the independent reader lists with its 256 image.
  bool IsCompleteIcns(const fs::path& file) const {
    std::string listing;
    return test::RunCommand("/usr/bin/icns2png -l " + test::Quote(file), &listing) &&
           listing.find("'ic08' 256x256") != std::string::npos;
  }

  fs::path folder_;
  std::vector<uint8_t> logo_;
};

TEST_F(CliProgram, ExitStatusAndMessages) {
  std::string err;
  EXPECT_EQ(Run("logo.png -o one.icns", &err), 0);
  EXPECT_EQ(err, "");
  EXPECT_TRUE(IsCompleteIcns(folder_ / "one.icns"));

  EXPECT_EQ(Run("logo.png nothing.png -q -o out", &err), 1);
  EXPECT_EQ(err, "glyphsmith-cli: nothing.png: no such file\n");
  EXPECT_TRUE(fs::exists(folder_ / "out" / "logo.icns"));

  EXPECT_EQ(Run("logo.png -o bad.gif", &err), 2);
  EXPECT_NE(err.find("unknown output extension '.gif'"), std::string::npos);
  EXPECT_EQ(Run("--help >/dev/null", &err), 0);
}

// A picture cut short is one message with the reason, whichever format it is.
TEST_F(CliProgram, ADamagedPictureIsOneMessage) {
  for (const char* name : {"cut-short.png", "cut-short.jpg", "cut-short.bmp"}) {
    fs::copy_file(test::TestPicture(name), folder_ / name);
    std::string err;
    EXPECT_EQ(Run(std::string(name) + " -q -o out.icns", &err), 1);
    EXPECT_EQ(err,
              "glyphsmith-cli: " + std::string(name) + ": the picture is damaged or incomplete\n");
  }
}

// Command lines that cannot write a good icon, refused with one message before any picture is
// decoded (broken.png would add a second message) and without touching a file.
struct RefusedCase {
  const char* name;
  const char* args;
  int status;
  const char* message;
};

class CliRefusal : public CliProgram, public testing::WithParamInterface<RefusedCase> {};

TEST_P(CliRefusal, OneMessageAndNothingWritten) {
  const std::vector<std::string> before = Listing(folder_);
  std::string err;
  EXPECT_EQ(Run(std::string(GetParam().args) + " -q", &err), GetParam().status);
  EXPECT_EQ(err.substr(0, err.find('\n') + 1),
            "glyphsmith-cli: " + std::string(GetParam().message) + "\n");
  EXPECT_EQ(err.find("broken.png"), std::string::npos);
  EXPECT_EQ(Listing(folder_), before);
  EXPECT_EQ(test::ReadFileBytes(folder_ / "logo.png"), logo_);
}

const RefusedCase kRefusals[] = {
    {"OutputIsThePicture", "logo.png -o logo.png", 2,
     "the output 'logo.png' is the picture 'logo.png' itself: name another output file"},
    {"OutputIsALinkToThePicture", "logo.png -o link.png", 2,
     "the output 'link.png' is the picture 'logo.png' itself: name another output file"},
    {"OutputIsAHardLinkOfThePicture", "logo.png -o hard.png", 2,
     "the output 'hard.png' is the picture 'logo.png' itself: name another output file"},
    {"PictureIsALinkToTheOutput", "link.png -o ./logo.png", 2,
     "the output './logo.png' is the picture 'link.png' itself: name another output file"},
    {"OnlySize64IntoAnIcnsFile", "logo.png --sizes 64 -o icon.icns", 2,
     "an icns file holds only the sizes 16, 32, 48, 128, 256, 512 and 1024: the icon would hold "
     "no image (see --sizes)"},
    {"OnlySize64IntoAnIcnsFolder", "broken.png logo.png --sizes=64 -o out", 2,
     "an icns file holds only the sizes 16, 32, 48, 128, 256, 512 and 1024: the icon would hold "
     "no image (see --sizes)"},
    {"FileIntoAMissingFolder", "broken.png -o missing/icon.icns", 3,
     "the folder 'missing' of the output file does not exist: make it first"},
    {"FolderBehindAFile", "broken.png logo.png -o logo.png/sub", 3,
     "cannot make the folder 'logo.png/sub': Not a directory"},
    {"SeveralPicturesToTheStandardOutput", "logo.png broken.png -o -", 2,
     "several pictures cannot go to the standard output: name a folder"},
    {"StandardInputTwice", "- - -o out", 2, "the standard input ('-') can be read only once"},
    {"IconsetToTheStandardOutput", "-f iconset broken.png -o - >/dev/null", 2,
     "an iconset or hicolor icon is a folder and cannot go to the standard output: name a "
     "folder"},
    {"IconsetIntoAMissingFolder", "broken.png -o missing/x.iconset", 3,
     "the folder 'missing' of the output file does not exist: make it first"},
    {"SeveralPicturesIntoOneIconset", "broken.png logo.png -o x.iconset", 2,
     "several pictures need an output folder, not the file 'x.iconset'"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CliRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Root writes into any folder whatever its permissions; /sys refuses even root.
TEST_F(CliProgram, AFolderThatTakesNoFilesIsOneErrorBeforeAnyPicture) {
  const fs::path readOnly = folder_ / "read-only";
  fs::create_directory(readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  const auto takesFiles = [](const fs::path& folder) {
    const fs::path probe = folder / "probe";
    const int fd = open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
  };
  const fs::path output = takesFiles(readOnly) ? fs::path("/sys") : readOnly;
  if (takesFiles(output)) GTEST_SKIP() << "no folder refuses this user";
  std::string err;
  EXPECT_EQ(Run("logo.png broken.png -o " + test::Quote(output), &err), 3);
  EXPECT_EQ(err,
            "glyphsmith-cli: cannot create a file in " + output.string() + ": Permission denied\n");
  fs::permissions(readOnly, fs::perms::owner_all);
}

// Text in a drawing needs fonts, which the tool has without a window.
TEST_F(CliProgram, AnSvgWithTextBecomesAnIcon) {
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
      "<rect width=\"64\" height=\"64\" fill=\"#ffcc00\"/>"
      "<text x=\"4\" y=\"44\" font-size=\"40\" fill=\"#000000\">Ab</text></svg>";
  test::WriteFileBytes(folder_ / "text.svg", {svg.begin(), svg.end()});
  std::string err;
  EXPECT_EQ(Run("text.svg -o text.png", &err), 0);
  EXPECT_EQ(err, "");
  test::StraightImage image;
  ASSERT_TRUE(test::ReadPictureWithPillow(folder_ / "text.png", image));
  // Some of the letters' black is there.
  int dark = 0;
  for (size_t i = 0; i < image.pixels.size(); i += 4) dark += image.pixels[i] < 40;
  EXPECT_GT(dark, 500);
}

// libtiff has nothing to say on the standard error, and a 16-bit CMYK picture is an icon.
TEST_F(CliProgram, CmykTiffsBecomeIconsQuietly) {
  fs::copy_file(test::TestPicture("cmyk16.tif"), folder_ / "cmyk16.tif");
  std::string err;
  EXPECT_EQ(Run("cmyk16.tif -o cmyk.png", &err), 0);
  EXPECT_EQ(err, "");
  test::StraightImage image;
  ASSERT_TRUE(test::ReadPictureWithPillow(folder_ / "cmyk.png", image));
  EXPECT_EQ(image.width, 256);
}

TEST_F(CliProgram, ACropWhollyOutsideThePictureFailsThatPicture) {
  std::string err;
  EXPECT_EQ(Run("logo.png --crop=5000,-40,20 -o missed.png", &err), 1);
  EXPECT_EQ(err,
            "glyphsmith-cli: logo.png: the crop 5000,-40,20 lies wholly outside the picture\n");
  EXPECT_FALSE(fs::exists(folder_ / "missed.png"));
  // A crop that still reaches into the picture is an icon.
  EXPECT_EQ(Run("logo.png --crop=-10,-10,11 -o corner.png", &err), 0) << err;
  // Drawings too.
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"/>";
  test::WriteFileBytes(folder_ / "logo.svg", {svg.begin(), svg.end()});
  EXPECT_EQ(Run("logo.svg --crop=5000,-40,20 -o missed.png", &err), 1);
  EXPECT_EQ(err,
            "glyphsmith-cli: logo.svg: the crop 5000,-40,20 lies wholly outside the picture\n");
}

// 246 bytes of name leave no room for a temporary name made by adding to it.
TEST_F(CliProgram, TheLongestOutputNamesAreWritten) {
  const std::string stem(241, 'n');
  fs::copy_file(folder_ / "logo.png", folder_ / (stem + ".png"));
  std::string err;
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Run(stem + ".png -o " + stem + ".icns", &err), 0) << err;  // new, then replaced
    EXPECT_EQ(Run(stem + ".png -o out", &err), 0) << err;
  }
  EXPECT_TRUE(IsCompleteIcns(folder_ / (stem + ".icns")));
  EXPECT_EQ(Listing(folder_ / "out"), (std::vector<std::string>{stem + "-1.icns", stem + ".icns"}));
}

TEST_F(CliProgram, StandardInputAndOutput) {
  std::string err;
  EXPECT_EQ(Run("-f ico - -o - < logo.png > piped.ico", &err), 0) << err;
  std::string listing;
  ASSERT_TRUE(
      test::RunCommand("/usr/bin/icotool -l " + test::Quote(folder_ / "piped.ico"), &listing));
  EXPECT_NE(listing.find("--width=256"), std::string::npos);

  EXPECT_EQ(Run("-f png logo.png -o - > piped.png", &err), 0) << err;
  test::StraightImage image;
  ASSERT_TRUE(test::ReadPictureWithPillow(folder_ / "piped.png", image));
  EXPECT_EQ(image.width, 256);

  // A piped picture has no name of its own.
  EXPECT_EQ(Run("--suffix=_in - -o out < logo.png", &err), 0) << err;
  EXPECT_TRUE(IsCompleteIcns(folder_ / "out" / "icon_in.icns"));
  EXPECT_EQ(Run("- -o empty.icns < /dev/null", &err), 1);
  EXPECT_EQ(err, "glyphsmith-cli: -: the standard input is empty\n");
}

// A piped drawing is drawn for the master as a named one is, not enlarged from its own size.
TEST_F(CliProgram, APipedSvgIsSharpAtTheLargestMaster) {
  test::WriteFileBytes(folder_ / "circle.svg", {kCircleSvg.begin(), kCircleSvg.end()});
  std::string err;
  ASSERT_EQ(Run("-f iconset - -o piped.iconset < circle.svg", &err), 0) << err;
  test::StraightImage image;
  ASSERT_TRUE(
      test::ReadPictureWithPillow(folder_ / "piped.iconset" / "icon_512x512@2x.png", image));
  ASSERT_EQ(image.width, 1024);
  ExpectSharpCircleRow([&](int x) { return image.pixels[(size_t{512} * 1024 + x) * 4 + 3]; });
}

// script(1) gives the program a terminal; binary icons never go to one, pictures never come
// from one.
TEST_F(CliProgram, TerminalsAreRefused) {
  if (!fs::exists("/usr/bin/script")) GTEST_SKIP() << "script(1) is not installed";
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"logo.png -o -", "the standard output is a terminal: send the icon into a file or a pipe"},
      {"- -o out.icns", "the standard input is a terminal: pipe a picture into it for '-'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    std::string output;
    const std::string command = "cd " + test::Quote(folder_) + " && /usr/bin/script -qec " +
                                test::Quote(std::string(GLYPHSMITH_CLI) + " " + c.args) +
                                " /dev/null";
    EXPECT_FALSE(test::RunCommand(command, &output));
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(folder_ / "out.icns"));
  }
}

// Runs that plan the same free names at once still never replace each other's icons.
TEST_F(CliProgram, ConcurrentRunsNeverOverwriteEachOther) {
  fs::copy_file(test::TestPicture("green.png"), folder_ / "green.png");
  std::string runs = "(";
  for (int run = 0; run < 4; ++run)
    runs += test::Quote(GLYPHSMITH_CLI) + " -q -j 1 logo.png green.png -o out & ";
  ASSERT_EQ(std::system(("cd " + test::Quote(folder_) + " && " + runs + "wait)").c_str()), 0);
  const std::vector<std::string> expected = {"green-1.icns", "green-2.icns", "green-3.icns",
                                             "green.icns",   "logo-1.icns",  "logo-2.icns",
                                             "logo-3.icns",  "logo.icns"};
  ASSERT_EQ(Listing(folder_ / "out"), expected);
  for (const std::string& name : expected) EXPECT_TRUE(IsCompleteIcns(folder_ / "out" / name));
}

// Killed the moment anything shows in the output folder: what shows is a finished icon.
TEST_F(CliProgram, AKilledRunLeavesOnlyFinishedIcons) {
  const fs::path out = folder_ / "out";
  fs::create_directory(out);
  std::string command = test::Quote(GLYPHSMITH_CLI) + " -q -j 1 -o " + test::Quote(out);
  for (int i = 0; i < 30; ++i) command += " " + test::Quote(folder_ / "logo.png");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (fs::is_empty(out) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  const std::vector<std::string> names = Listing(out);
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    EXPECT_TRUE(name.ends_with(".icns")) << name;
    EXPECT_TRUE(IsCompleteIcns(out / name)) << name;
  }
}

// The folder formats, written by the program and read back by Pillow and by our own reader:
// every file at its size, the icon's orange in the middle.
struct FolderFile {
  std::string path;
  int size;
};

const FolderFile kIconsetFiles[] = {
    {"icon_128x128.png", 128},     {"icon_128x128@2x.png", 256}, {"icon_16x16.png", 16},
    {"icon_16x16@2x.png", 32},     {"icon_256x256.png", 256},    {"icon_256x256@2x.png", 512},
    {"icon_32x32.png", 32},        {"icon_32x32@2x.png", 64},    {"icon_512x512.png", 512},
    {"icon_512x512@2x.png", 1024},
};

std::vector<FolderFile> HicolorFiles(const std::string& name) {
  std::vector<FolderFile> files;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string side = std::to_string(size);
    files.push_back({"hicolor/" + side + "x" + side + "/apps/" + name + ".png", size});
  }
  return files;
}

// Every regular file under Folder, by relative path.
std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
  std::sort(files.begin(), files.end());
  return files;
}

void ExpectIconFolder(const fs::path& folder, const std::vector<FolderFile>& expected) {
  std::vector<std::string> paths;
  for (const FolderFile& file : expected) paths.push_back(file.path);
  std::sort(paths.begin(), paths.end());
  ASSERT_EQ(FilesUnder(folder), paths);
  for (const FolderFile& file : expected) {
    SCOPED_TRACE(file.path);
    test::StraightImage image;
    ASSERT_TRUE(test::ReadPictureWithPillow(folder / file.path, image));
    ASSERT_EQ(image.width, file.size);
    ASSERT_EQ(image.height, file.size);
    const size_t middle = (static_cast<size_t>(file.size / 2) * file.size + file.size / 2) * 4;
    EXPECT_EQ(std::vector<int>(image.pixels.begin() + middle, image.pixels.begin() + middle + 4),
              (std::vector<int>{255, 165, 0, 255}));
    ToxBitmap ours;
    ASSERT_TRUE(CreateDefaultFilter()->LoadFromFile(folder / file.path, 0, ours));
    EXPECT_EQ(ours.Width(), file.size);
    EXPECT_EQ(ours.Height(), file.size);
  }
}

// Nothing hidden is left beside what was published.
void ExpectNoStagingLeft(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST_F(CliProgram, AnIconsetHoldsTheTenStandardImagesAndIsNeverReplaced) {
  std::string err;
  EXPECT_EQ(Run("logo.png -o logo.iconset", &err), 0) << err;
  ExpectIconFolder(folder_ / "logo.iconset", {std::begin(kIconsetFiles), std::end(kIconsetFiles)});
  const auto first = fs::last_write_time(folder_ / "logo.iconset" / "icon_16x16.png");
  // A second run takes the next name; a folder of iconsets counts on in the same way.
  EXPECT_EQ(Run("logo.png -o logo.iconset", &err), 0) << err;
  EXPECT_EQ(Run("-f iconset logo.png -o out", &err), 0) << err;
  EXPECT_EQ(Run("-f iconset logo.png -o out", &err), 0) << err;
  EXPECT_EQ(fs::last_write_time(folder_ / "logo.iconset" / "icon_16x16.png"), first);
  ExpectIconFolder(folder_ / "logo-1.iconset",
                   {std::begin(kIconsetFiles), std::end(kIconsetFiles)});
  EXPECT_EQ(Listing(folder_ / "out"), (std::vector<std::string>{"logo-1.iconset", "logo.iconset"}));
  ExpectIconFolder(folder_ / "out" / "logo-1.iconset",
                   {std::begin(kIconsetFiles), std::end(kIconsetFiles)});
  ExpectNoStagingLeft(folder_);
  ExpectNoStagingLeft(folder_ / "out");
}

TEST_F(CliProgram, AHicolorThemeTreePerPicture) {
  std::string err;
  EXPECT_EQ(Run("-f hicolor --prefix=org.example. logo.png -o share", &err), 0) << err;
  EXPECT_EQ(Run("-f hicolor --prefix=org.example. logo.png -o share", &err), 0) << err;
  EXPECT_EQ(Listing(folder_ / "share"),
            (std::vector<std::string>{"org.example-1.logo", "org.example.logo"}));
  // The icon keeps its name in both trees; only the folders holding them differ.
  ExpectIconFolder(folder_ / "share" / "org.example.logo", HicolorFiles("org.example.logo"));
  ExpectIconFolder(folder_ / "share" / "org.example-1.logo", HicolorFiles("org.example.logo"));
  ExpectNoStagingLeft(folder_ / "share");
}

// A killed run's hidden folder goes with the next run into that folder, whichever way it is
// named.
TEST_F(CliProgram, AFolderRunRemovesWhatAKilledRunLeft) {
  const std::string left = ".part-" + std::to_string(test::EndedProcessId()) + "-aaaaaa";
  for (const fs::path& folder : {folder_, folder_ / "out"}) {
    fs::create_directories(folder / left);
    test::WriteFileBytes(folder / left / "icon_16x16.png", {1});
  }
  std::string err;
  EXPECT_EQ(Run("-f iconset logo.png -o out", &err), 0) << err;
  EXPECT_EQ(Run("logo.png -o logo.iconset", &err), 0) << err;
  ExpectNoStagingLeft(folder_);
  ExpectNoStagingLeft(folder_ / "out");
}

// A replaced file keeps who may read it, and whose it is where the run may say so (root).
TEST_F(CliProgram, AReplacedFileKeepsItsPermissionsAndOwner) {
  test::WriteFileBytes(folder_ / "kept.icns", {1});
  fs::permissions(folder_ / "kept.icns",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown((folder_ / "kept.icns").c_str(), 4321, 4321), 0);
  }
  std::string err;
  EXPECT_EQ(Run("logo.png -o kept.icns", &err), 0) << err;
  EXPECT_TRUE(IsCompleteIcns(folder_ / "kept.icns"));
  struct stat status {};
  ASSERT_EQ(stat((folder_ / "kept.icns").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4321u);
  }
  // A new file is made as any other.
  EXPECT_EQ(Run("logo.png -o new.icns", &err), 0) << err;
  ASSERT_EQ(stat((folder_ / "new.icns").c_str(), &status), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(status.st_mode & 0777, 0666u & ~mask);
}

// A run killed and not yet waited for by its parent is a zombie for a while, with its id still
// taken; what it left goes all the same, with the next run into that folder of any format.
TEST_F(CliProgram, ARunRemovesWhatAKilledRunNotYetWaitedForLeft) {
  const pid_t zombie = fork();
  ASSERT_GE(zombie, 0);
  if (zombie == 0) _exit(0);
  siginfo_t ended{};
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(zombie), &ended, WEXITED | WNOWAIT), 0);
  const std::string left = ".part-" + std::to_string(zombie) + "-aaaaaa";
  fs::create_directories(folder_ / "out" / left / "hicolor");
  test::WriteFileBytes(folder_ / "out" / left / "hicolor" / "x.png", {1});
  std::string err;
  EXPECT_EQ(Run("-f png logo.png -o out", &err), 0) << err;
  ExpectNoStagingLeft(folder_ / "out");
  EXPECT_EQ(waitpid(zombie, nullptr, 0), zombie);
}

// Runs that plan the same folder names at once each publish a complete folder of their own.
TEST_F(CliProgram, ConcurrentRunsNeverShareAnIconset) {
  std::string runs = "(";
  for (int run = 0; run < 3; ++run)
    runs += test::Quote(GLYPHSMITH_CLI) + " -q -f iconset logo.png -o out & ";
  ASSERT_EQ(std::system(("cd " + test::Quote(folder_) + " && " + runs + "wait)").c_str()), 0);
  const std::vector<std::string> expected = {"logo-1.iconset", "logo-2.iconset", "logo.iconset"};
  ASSERT_EQ(Listing(folder_ / "out"), expected);
  for (const std::string& name : expected)
    EXPECT_EQ(FilesUnder(folder_ / "out" / name).size(), std::size(kIconsetFiles)) << name;
}

}  // namespace
}  // namespace oxbow
