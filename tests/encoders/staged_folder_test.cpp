// A staged folder appears complete under its name or not at all, never over an existing entry,
// and leaves nothing behind when it is not published.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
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

// What a killed run left is removed; what a live process builds never is, whether its process
// id says so or only its lock (a process of another process namespace).
TEST(StagedFolder, OnlyWhatEndedProcessesLeftIsRemoved) {
  const fs::path parent = test::NewFolder("staged_abandoned_by_others");
  const std::string ended = ".part-" + std::to_string(test::EndedProcessId());
  fs::create_directories(parent / (ended + "-aaaaaa") / "deep");
  test::WriteFileBytes(parent / (ended + "-aaaaaa") / "deep" / "icon_16x16.png", {1});
  fs::create_directory(parent / (ended + "-locked"));
  fs::create_directory(parent / (".part-" + std::to_string(getpid()) + "-nolock"));
  // Not ours to judge: older names without a process id, other names, links.
  fs::create_directory(parent / ".part-x1Y2z3");
  fs::create_directory(parent / (ended + "-toolong"));
  fs::create_directory_symlink(parent / ".part-x1Y2z3", parent / (ended + "-linked"));
  test::WriteFileBytes(parent / "kept.png", {2});
  const int lock = open((parent / (ended + "-locked")).c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  ToxStagedFolder building(parent);
  building.AddFile("a.png", std::vector<uint8_t>{3});

  const std::vector<std::string> before = Listing(parent);
  RemoveAbandonedStagedFolders(parent);
  std::vector<std::string> after = Listing(parent);
  close(lock);
  std::vector<std::string> gone;
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                      std::back_inserter(gone));
  EXPECT_EQ(gone, (std::vector<std::string>{ended + "-aaaaaa", ended + "-aaaaaa/deep",
                                            ended + "-aaaaaa/deep/icon_16x16.png"}));
  EXPECT_TRUE(building.PublishNew("icon.iconset"));
}

// A process that died but was not waited for yet (a zombie, as a killed run stays until its
// parent looks) builds nothing, and neither does a live process that started after the folder
// last changed: its id was given again.
TEST(StagedFolder, WhatAnIdsEarlierOwnerLeftIsRemoved) {
  const fs::path parent = test::NewFolder("staged_earlier_owner");
  const pid_t zombie = fork();
  ASSERT_GE(zombie, 0);
  if (zombie == 0) _exit(0);
  siginfo_t ended{};
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(zombie), &ended, WEXITED | WNOWAIT), 0);
  const fs::path of_zombie = parent / (".part-" + std::to_string(zombie) + "-aaaaaa");
  fs::create_directories(of_zombie / "deep");
  const fs::path before_us = parent / (".part-" + std::to_string(getpid()) + "-bbbbbb");
  fs::create_directory(before_us);
  fs::last_write_time(before_us, fs::file_time_type::clock::now() - std::chrono::hours(24));

  RemoveAbandonedStagedFolders(parent);
  EXPECT_FALSE(fs::exists(of_zombie));
  EXPECT_FALSE(fs::exists(before_us));
  EXPECT_EQ(waitpid(zombie, nullptr, 0), zombie);
}

}  // namespace
}  // namespace oxbow
