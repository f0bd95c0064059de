// A staged folder appears complete under its name or not at all, never over an existing entry,
// and leaves nothing behind when it is not published.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "encoder_fixtures.h"
#include "encoders/ox_staged_folder.h"
#include "oxbow/classes/ox_stream.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(StagedFolder, NothingShowsUntilPublishedWhole) {
  const fs::path parent = test::NewFolder("staged_whole");
  ToxStagedFolder staged(parent);
  staged.AddFile("a.png", std::vector<uint8_t>{1, 2});
  staged.AddFile("deep/er/b.png", std::vector<uint8_t>{3});
  for (const std::string& name : Listing(parent)) EXPECT_EQ(name[0], '.') << name;
  ASSERT_TRUE(staged.PublishNew("icon.iconset"));
  EXPECT_EQ(Listing(parent),
            (std::vector<std::string>{"icon.iconset", "icon.iconset/a.png", "icon.iconset/deep",
                                      "icon.iconset/deep/er", "icon.iconset/deep/er/b.png"}));
  EXPECT_EQ(test::ReadFileBytes(parent / "icon.iconset" / "deep/er/b.png"),
            std::vector<uint8_t>{3});
  EXPECT_THROW(staged.PublishNew("again"), std::logic_error);
}

// Existing files, folders (empty or not) and dangling links all keep their name.
TEST(StagedFolder, NeverTakesTheNameOfAnExistingEntry) {
  const fs::path parent = test::NewFolder("staged_taken");
  test::WriteFileBytes(parent / "file", {7});
  fs::create_directory(parent / "empty");
  fs::create_directories(parent / "full" / "x");
  fs::create_symlink("nowhere", parent / "dangling");
  const std::vector<std::string> before = Listing(parent);
  ToxStagedFolder staged(parent);
  staged.AddFile("new.png", std::vector<uint8_t>{1});
  for (const char* taken : {"file", "empty", "full", "dangling"})
    EXPECT_FALSE(staged.PublishNew(taken)) << taken;
  EXPECT_TRUE(staged.PublishNew("free"));
  std::vector<std::string> after = before;
  after.insert(after.end(), {"free", "free/new.png"});
  std::sort(after.begin(), after.end());
  EXPECT_EQ(Listing(parent), after);
}

TEST(StagedFolder, AFailedOrAbandonedFolderLeavesNothing) {
  const fs::path parent = test::NewFolder("staged_abandoned");
  {
    ToxStagedFolder staged(parent);
    staged.AddFile("sub/a.png", std::vector<uint8_t>{1});
    EXPECT_THROW(staged.AddFile("sub/a.png", std::vector<uint8_t>{2}), ToxStreamError);
    EXPECT_THROW(staged.AddFile("../escape.png", std::vector<uint8_t>{2}), std::invalid_argument);
    EXPECT_THROW(staged.AddFile("/tmp/escape.png", std::vector<uint8_t>{2}), std::invalid_argument);
  }
  EXPECT_TRUE(fs::is_empty(parent));
  EXPECT_THROW(ToxStagedFolder(parent / "missing"), ToxStreamError);
  EXPECT_TRUE(fs::is_empty(parent));
}

}  // namespace
}  // namespace oxbow
