/*
 * Checks that icon saves and WriteFileAtomically replace a target only once a complete new file
 * exists. When encoding fails, the rename fails, or the folder is missing or read-only, the old
 * file stays and no stray file is left behind. The icon tests run once for each saver, through a
 * common Save signature. ToxStagedFile is tested in both staging ways. PublishNew refuses any name
 * already taken, PublishReplacing overwrites, a file never published disappears, and racing
 * threads each end up with a distinct name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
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

// Each saver gets the same bitmap for every size it takes: five for ICNS and six for ICO.
const SaveCase kSaves[] = {
    {"Icns", [](const ToxBitmap* b, const fs::path& file) { SaveIcnsFile(b, b, b, b, b, file); }},
    {"Ico", [](const ToxBitmap* b, const fs::path& file) { SaveIcoFile(b, b, b, b, b, b, file); }},
};

// The names are sorted so that the comparisons do not depend on directory order. Any temporary
// file left behind would show up here.
std::vector<fs::path> Listing(const fs::path& folder) {
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class AtomicSave : public testing::TestWithParam<SaveCase> {
 protected:
  // A folder per format keeps the two instances from seeing each other's files.
  void SetUp() override { folder_ = test::NewFolder(std::string("save_") + GetParam().name); }
  fs::path folder_;
  const std::unique_ptr<ToxBitmap> bitmap_ = test::MakeIconBitmap(48);
};

TEST_P(AtomicSave, ReplacesAnExistingFileAndLeavesNothingElse) {
  const fs::path target = folder_ / "icon";
  test::WriteFileBytes(target, {1, 2, 3});
  GetParam().save(bitmap_.get(), target);
  // A size above three bytes shows that the old three-byte content was replaced.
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
    // The guard is scoped so that the failing filter ends before the old file is checked.
    test::FailingFilterGuard failing;
    EXPECT_THROW(GetParam().save(bitmap_.get(), target), ToxIconEncodeError);
  }
  EXPECT_EQ(test::ReadFileBytes(target), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(Listing(folder_), std::vector<fs::path>{"icon"});
}

// The temporary file is complete when the rename over a non-empty folder fails.
TEST_P(AtomicSave, FailedRenameRemovesTheTemporaryFile) {
  const fs::path target = folder_ / "icon";
  // A non-empty folder at the target makes the final rename fail after the temporary file has been
  // fully written.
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
  // Only owner read and execute remain. access() then reports whether this user can still write,
  // since root keeps write access.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  const bool writable = access(folder_.c_str(), W_OK) == 0;
  if (!writable) {
    EXPECT_THROW(GetParam().save(bitmap_.get(), target), ToxStreamError);
  }
  // Write permission is restored before any skip, so the folder can still be cleaned up.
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

// A temporary name made by adding to the target's name would pass the 255-byte limit.
TEST(WriteFileAtomically, TheLongestNameAFolderTakes) {
  const fs::path folder = test::NewFolder("atomic_long");
  const fs::path target = folder / std::string(255, 'n');
  test::WriteFileBytes(target, {1});
  WriteFileAtomically(target, std::vector<uint8_t>{2, 3});
  EXPECT_EQ(test::ReadFileBytes(target), (std::vector<uint8_t>{2, 3}));
  // A single entry shows that the temporary file did not survive under some other name.
  EXPECT_EQ(Listing(folder), std::vector<fs::path>{target.filename()});
}

// A replaced file's permission bits stay; a new one gets the usual ones.
TEST(WriteFileAtomically, KeepsThePermissionsOfTheFileItReplaces) {
  const fs::path folder = test::NewFolder("atomic_mode");
  // The same target is rewritten in each round, each time after a different mode was set on it.
  for (const fs::perms mode :
       {fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
        fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read |
            fs::perms::others_write}) {
    const fs::path target = folder / "kept";
    test::WriteFileBytes(target, {1});
    fs::permissions(target, mode);
    WriteFileAtomically(target, std::vector<uint8_t>{2});
    EXPECT_EQ(fs::status(target).permissions(), mode);
    EXPECT_EQ(test::ReadFileBytes(target), std::vector<uint8_t>{2});
  }
  // A link is replaced, never followed: what it points at keeps its bytes and its rights.
  test::WriteFileBytes(folder / "pointed", {3});
  fs::permissions(folder / "pointed", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("pointed", folder / "link");
  WriteFileAtomically(folder / "link", std::vector<uint8_t>{4});
  // After the write the link is a regular file, and the file it pointed to is untouched.
  EXPECT_FALSE(fs::is_symlink(folder / "link"));
  EXPECT_EQ(test::ReadFileBytes(folder / "pointed"), std::vector<uint8_t>{3});
  EXPECT_EQ(fs::status(folder / "pointed").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

using Staging = ToxStagedFile::Staging;

class StagedFile : public testing::TestWithParam<Staging> {
 protected:
  void SetUp() override {
    // A folder per staging way keeps the two instances apart.
    folder_ = test::NewFolder(GetParam() == Staging::Unnamed ? "staged_unnamed" : "staged_hidden");
  }
  fs::path folder_;
  const std::vector<uint8_t> bytes_{4, 5, 6};
};

TEST_P(StagedFile, PublishNewNeverReplacesAnyKindOfEntry) {
  test::WriteFileBytes(folder_ / "file", {1});
  fs::create_directory(folder_ / "folder");
  fs::create_symlink("nowhere", folder_ / "dangling");
  ToxStagedFile staged(folder_, bytes_, GetParam());
  // A regular file, a folder and a dangling link each count as taken. The same staged file then
  // succeeds under a free 255-byte name, so a refusal leaves it ready to try again.
  for (const char* taken : {"file", "folder", "dangling"}) EXPECT_FALSE(staged.PublishNew(taken));
  EXPECT_TRUE(staged.PublishNew(std::string(255, 'n')));
  EXPECT_EQ(test::ReadFileBytes(folder_ / "file"), std::vector<uint8_t>{1});
  // fs::exists follows the link, so false means that "nowhere" was never created through it.
  EXPECT_FALSE(fs::exists(folder_ / "dangling"));  // still dangling: not written through
  EXPECT_EQ(test::ReadFileBytes(folder_ / std::string(255, 'n')), bytes_);
  EXPECT_EQ(Listing(folder_),
            (std::vector<fs::path>{"dangling", "file", "folder", std::string(255, 'n')}));
}

TEST_P(StagedFile, PublishReplacingTakesTheLongestName) {
  const fs::path name = std::string(255, 'r');
  test::WriteFileBytes(folder_ / name, {1});
  // The ToxStagedFile is a temporary that is destroyed at the end of this statement, after
  // publishing.
  ToxStagedFile(folder_, bytes_, GetParam()).PublishReplacing(name);
  EXPECT_EQ(test::ReadFileBytes(folder_ / name), bytes_);
  EXPECT_EQ(Listing(folder_), std::vector<fs::path>{name});
}

// A hidden name is the fallback's only way to wait; a nameless file is invisible.
TEST_P(StagedFile, AFileNeverPublishedLeavesNothing) {
  {
    ToxStagedFile staged(folder_, bytes_, GetParam());
    // While staged, an Unnamed file is not in the listing and a HiddenName file is one entry.
    // Leaving the scope removes the file in both cases.
    EXPECT_EQ(Listing(folder_).size(), GetParam() == Staging::Unnamed ? 0u : 1u);
  }
  EXPECT_TRUE(Listing(folder_).empty());
}

// Threads race for the same few names: each file gets a name of its own, none is lost.
TEST_P(StagedFile, RacingPublishersEachGetAFreeName) {
  constexpr int kWriters = 8;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      ToxStagedFile staged(folder_, std::vector<uint8_t>{static_cast<uint8_t>(w)}, GetParam());
      for (int n = 0; !staged.PublishNew("icon-" + std::to_string(n)); ++n) {
      }
    });
  for (std::thread& writer : writers) writer.join();
  std::vector<uint8_t> contents;
  for (const fs::path& name : Listing(folder_)) {
    const std::vector<uint8_t> bytes = test::ReadFileBytes(folder_ / name);
    ASSERT_EQ(bytes.size(), 1u) << name;
    contents.push_back(bytes[0]);
  }
  std::sort(contents.begin(), contents.end());
  // All eight bytes appear exactly once, so no publisher overwrote another.
  EXPECT_EQ(contents, (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_P(StagedFile, AMissingFolderRaises) {
  // The constructor throws for a missing folder, before anything is written.
  EXPECT_THROW(ToxStagedFile(folder_ / "absent", bytes_, GetParam()), ToxStreamError);
  EXPECT_TRUE(Listing(folder_).empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, StagedFile, testing::Values(Staging::Unnamed, Staging::HiddenName),
                         [](const auto& info) {
                           return info.param == Staging::Unnamed ? "Unnamed" : "HiddenName";
                         });

}  // namespace
}  // namespace oxbow
