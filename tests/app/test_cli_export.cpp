// The command-line tool end to end: planning names, reading every picture type the filter
// reads (JPEG at reduced scale), writing files independent readers open, and the batch going on
// after a failed picture with the exit status saying so.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/cli/export_plan.h"
#include "app/cli/export_runner.h"
#include "app/icon_source.h"
#include "encoder_fixtures.h"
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

// One picture, left half red and right half blue, in every format the filter reads: the test
// pictures "halves.*" (600 × 400) and "halves-square.icns".
TEST(EveryPictureType, BecomesAnIconThatPillowReads) {
  const fs::path folder = test::NewFolder("types");
  const char* inputs[] = {"halves.png", "halves.jpg",  "halves.jpeg",       "halves.gif",
                          "halves.tif", "halves.tiff", "halves.psd",        "halves.bmp",
                          "halves.tga", "halves.jp2",  "halves-square.icns"};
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

// The program itself: exit statuses and one stderr line per failed picture.
TEST(CliProgram, ExitStatusAndMessages) {
  const fs::path folder = test::NewFolder("program");
  const fs::path good = test::TestPicture("orange.png");
  const std::string cli = test::Quote(GLYPHSMITH_CLI);
  const auto run = [&](const std::string& args, std::string* err = nullptr) {
    const fs::path log = folder / "stderr.txt";
    const int status = std::system((cli + " " + args + " 2>" + test::Quote(log)).c_str());
    if (err) {
      const std::vector<uint8_t> bytes = test::ReadFileBytes(log);
      err->assign(bytes.begin(), bytes.end());
    }
    return WEXITSTATUS(status);
  };
  std::string err;
  EXPECT_EQ(run(test::Quote(good) + " -o " + test::Quote(folder / "one.icns"), &err), 0);
  EXPECT_EQ(err, "");
  std::string listing;
  ASSERT_TRUE(
      test::RunCommand("/usr/bin/icns2png -l " + test::Quote(folder / "one.icns"), &listing));
  EXPECT_NE(listing.find("'ic08' 256x256"), std::string::npos);

  EXPECT_EQ(run(test::Quote(good) + " " + test::Quote(folder / "nothing.png") + " -q -o " +
                    test::Quote(folder / "out"),
                &err),
            1);
  EXPECT_EQ(err, "glyphsmith-cli: " + (folder / "nothing.png").string() + ": no such file\n");
  EXPECT_TRUE(fs::exists(folder / "out" / "orange.icns"));

  EXPECT_EQ(run(test::Quote(good) + " -o " + test::Quote(folder / "bad.gif"), &err), 2);
  EXPECT_NE(err.find("unknown output extension '.gif'"), std::string::npos);
  EXPECT_EQ(run("--help", &err), 0);
  // A folder that cannot be made: a file stands in its way.
  EXPECT_EQ(run(test::Quote(good) + " -o " + test::Quote(folder / "one.icns" / "sub"), &err), 1);
  EXPECT_NE(err.find("cannot make folder"), std::string::npos);
}

}  // namespace
}  // namespace oxbow
