#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "encoder_fixtures.h"
#include "encoders/ox_atomic_file.h"
#include "encoders/ox_icns_encoder.h"
#include "encoders/ox_ico_encoder.h"
#include "encoders/ox_icon_error.h"
#include "oxbow/classes/ox_stream.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;

using Save = std::function<void(const ToxBitmap*, const fs::path&)>;

struct SaveCase {
  const char* name;
  Save save;
};

const SaveCase kSaves[] = {
    {"Icns", [](const ToxBitmap* b, const fs::path& file) { SaveIcnsFile(b, b, b, b, b, file); }},
    {"Ico", [](const ToxBitmap* b, const fs::path& file) { SaveIcoFile(b, b, b, b, b, b, file); }},
};

std::vector<fs::path> Listing(const fs::path& folder) {
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class AtomicSave : public testing::TestWithParam<SaveCase> {
 protected:
  void SetUp() override { folder_ = test::NewFolder(std::string("save_") + GetParam().name); }
  fs::path folder_;
  const std::unique_ptr<ToxBitmap> bitmap_ = test::MakeIconBitmap(48);
};

TEST_P(AtomicSave, ReplacesAnExistingFileAndLeavesNothingElse) {
  const fs::path target = folder_ / "icon";
  test::WriteFileBytes(target, {1, 2, 3});
  GetParam().save(bitmap_.get(), target);
  EXPECT_GT(fs::file_size(target), 3u);
  EXPECT_EQ(Listing(folder_), std::vector<fs::path>{"icon"});
}

TEST_P(AtomicSave, MissingFolderRaisesAndCreatesNothing) {
  EXPECT_THROW(GetParam().save(bitmap_.get(), folder_ / "absent" / "icon"), ToxStreamError);
  EXPECT_TRUE(Listing(folder_).empty());
}

TEST_P(AtomicSave, FailedEncodingKeepsTheOldFile) {
  const fs::path target = folder_ / "icon";
  test::WriteFileBytes(target, {1, 2, 3});
  {
    test::FailingFilterGuard failing;
    EXPECT_THROW(GetParam().save(bitmap_.get(), target), ToxIconEncodeError);
  }
  EXPECT_EQ(test::ReadFileBytes(target), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(Listing(folder_), std::vector<fs::path>{"icon"});
}

// The temporary file is complete when the rename over a non-empty folder fails.
TEST_P(AtomicSave, FailedRenameRemovesTheTemporaryFile) {
  const fs::path target = folder_ / "icon";
  fs::create_directory(target);
  test::WriteFileBytes(target / "keep", {7});
  EXPECT_THROW(GetParam().save(bitmap_.get(), target), ToxStreamError);
  EXPECT_EQ(Listing(folder_), std::vector<fs::path>{"icon"});
  EXPECT_EQ(test::ReadFileBytes(target / "keep"), std::vector<uint8_t>{7});
}

// Root may write anywhere, so this case only runs for other users.
TEST_P(AtomicSave, ReadOnlyFolderRaisesAndKeepsTheOldFile) {
  const fs::path target = folder_ / "icon";
  test::WriteFileBytes(target, {1, 2, 3});
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  const bool writable = access(folder_.c_str(), W_OK) == 0;
  if (!writable) {
    EXPECT_THROW(GetParam().save(bitmap_.get(), target), ToxStreamError);
  }
  fs::permissions(folder_, fs::perms::owner_all);
  if (writable) GTEST_SKIP() << "the folder stays writable for this user";
  EXPECT_EQ(test::ReadFileBytes(target), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(Listing(folder_), std::vector<fs::path>{"icon"});
}

INSTANTIATE_TEST_SUITE_P(Formats, AtomicSave, testing::ValuesIn(kSaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteFileAtomically, WritesTheBytesExactly) {
  const fs::path target = test::NewFolder("atomic") / "data";
  const std::vector<uint8_t> bytes = {0, 1, 2, 0xFF};
  WriteFileAtomically(target, bytes);
  EXPECT_EQ(test::ReadFileBytes(target), bytes);
}

}  // namespace
}  // namespace oxbow
