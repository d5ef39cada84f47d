// The real game under faults around it: a store another program holds or that cannot be
// written, a second game on one store, a quit, SIGTERM or SIGHUP in the middle of a paid box,
// and a screenshot that cannot be written.
#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "history/StoredBoxHistory.h"
#include "platform/json/Json.h"
#include "platform/store/SqliteStore.h"
#include "progress/QuestCounters.h"
#include "state/PlayerData.h"
#include "support/GameProcess.h"
#include "support/KillSoak.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using support::soak::Count;

std::vector<std::string> Headless(const std::filesystem::path& store, int frames, std::vector<std::string> steps) {
  std::vector<std::string> args{"--headless", "--frames", std::to_string(frames), "--store", store.string()};
  args.insert(args.end(), steps.begin(), steps.end());
  return args;
}

// A store whose player has a name and the starting 200 coins: the price of a box of kind 1.
void Named(const std::filesystem::path& store, const std::filesystem::path& errors) {
  support::GameProcess game(
      Headless(store, 200, {"--press", "NameField", "--type", "Rivet", "--press", "TermsToggle", "--press", "SET_NICKNAME"}),
      errors);
  ASSERT_EQ(game.ExitCode(60s), 0) << game.Errors();
}

// Waits until the game has tried to press "Nothing", the last of its steps.
bool StepsDone(support::GameProcess& game) {
  for (int i = 0; i < 1200; ++i) {
    if (game.Errors().find("nothing named \"Nothing\"") != std::string::npos) return true;
    if (game.ExitCode(0ms)) return false;
    std::this_thread::sleep_for(25ms);
  }
  return false;
}

// The box of kind 1 the player paid for, as the store holds it: its history entry, and the
// record that must hold everything the entry says the box gave.
void ExpectGivenWhole(const std::filesystem::path& file) {
  platform::SqliteStore store(file);
  const auto history = scrappers::history::ReadStoredBoxHistory(store);
  ASSERT_TRUE(history && history->ok());
  ASSERT_EQ(history->entries.size(), 1u);
  const scrappers::history::BoxHistoryEntry& box = history->entries.front();
  EXPECT_EQ(box.kind, 1);
  const auto record = platform::json::Parse<scrappers::PlayerData>(store.GetString("SAVEDATA"));
  EXPECT_EQ(record.Coins, box.currency == 0 ? box.amount : 0);
  EXPECT_EQ(std::accumulate(record.ScrapperPoints.begin(), record.ScrapperPoints.end(), 0), box.points);
  EXPECT_EQ(record.CurrentTrophys, box.trophies);
  EXPECT_EQ(record.qCurrentValue.at(scrappers::quest_counters::kCoinBoxes), 1);
}

const std::vector<std::string> kPaidBoxHalfOpen = {"--press", "Box1", "--press", "BoxTap", "--press", "MoneyTap",
                                                   "--press", "Nothing"};

TEST(FaultsTest, APaidBoxIsGivenWholeWhenTheGameQuitsInItsMiddle) {
  struct Quit {
    const char* what;
    int signal;  // 0: the frames asked for run out
  };
  for (const Quit quit : {Quit{"the frames run out", 0}, Quit{"SIGTERM", SIGTERM}, Quit{"SIGHUP", SIGHUP}}) {
    SCOPED_TRACE(quit.what);
    support::TempFolder folder;
    const std::filesystem::path store = folder / "store.db";
    Named(store, folder / "named.txt");
    support::GameProcess game(Headless(store, quit.signal ? 100000000 : 170, kPaidBoxHalfOpen), folder / "errors.txt");
    if (quit.signal) {
      ASSERT_TRUE(StepsDone(game)) << game.Errors();
      game.Signal(quit.signal);
    }
    ASSERT_EQ(game.ExitCode(60s), 0) << game.Errors();
    ExpectGivenWhole(store);
  }
}

TEST(FaultsTest, AScreenshotThatCannotBeWrittenIsReportedAfterTheSave) {
  support::TempFolder folder;
  const std::filesystem::path store = folder / "store.db";
  Named(store, folder / "named.txt");
  std::vector<std::string> args = Headless(store, 170, kPaidBoxHalfOpen);
  args.insert(args.end(), {"--screenshot", (folder / "no such folder" / "box.png").string()});
  support::GameProcess game(args, folder / "errors.txt");
  EXPECT_EQ(game.ExitCode(60s), 1);
  EXPECT_NE(game.Errors().find("the progress is saved, but the screenshot"), std::string::npos) << game.Errors();
  ExpectGivenWhole(store);
}

TEST(FaultsTest, ASecondGameOnAStoreInUseIsRefusedNamingTheStoreAndTheFirstPlaysOn) {
  support::TempFolder folder;
  const std::filesystem::path store = folder / "store.db", file = folder / "progress.json";
  Named(store, folder / "named.txt");
  support::GameProcess exporter({"--export", file.string(), "--store", store.string()}, folder / "export.txt");
  ASSERT_EQ(exporter.ExitCode(60s), 0) << exporter.Errors();
  const auto exported = std::filesystem::last_write_time(file);
  support::GameProcess first(Headless(store, 100000000, {"--press", "Nothing"}), folder / "first.txt");
  ASSERT_TRUE(StepsDone(first)) << first.Errors();
  const std::vector<std::vector<std::string>> others = {
      Headless(store, 10, {}), {"--export", file.string(), "--store", store.string()},
      {"--import", file.string(), "--store", store.string()}};
  for (const auto& args : others) {
    SCOPED_TRACE(args.front());
    support::GameProcess second(args, folder / "second.txt");
    EXPECT_EQ(second.ExitCode(60s), 1);
    EXPECT_NE(second.Errors().find("The store " + store.string() + " is in use by another game"), std::string::npos)
        << second.Errors();
  }
  EXPECT_EQ(std::filesystem::last_write_time(file), exported);
  first.Signal(SIGTERM);
  EXPECT_EQ(first.ExitCode(60s), 0) << first.Errors();
  EXPECT_TRUE(platform::SqliteStore(store).HasKey("SAVEDATA"));
}

// Another program holds the store's write lock for the whole run: sqlite3's own BEGIN IMMEDIATE.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &database_);
    held_ = sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteLock() { sqlite3_close(database_); }
  bool Held() const { return held_; }

 private:
  sqlite3* database_ = nullptr;
  bool held_ = false;
};

// The file cannot be written even by root while it is immutable; not every file system or
// process may set that.
class Immutable {
 public:
  explicit Immutable(const std::filesystem::path& file) : fd_(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    int flags = 0;
    set_ = fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 && Set(flags | FS_IMMUTABLE_FL);
  }
  ~Immutable() {
    int flags = 0;
    if (set_ && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) Set(flags & ~FS_IMMUTABLE_FL);
    if (fd_ >= 0) close(fd_);
  }
  bool Set() const { return set_; }

 private:
  bool Set(int flags) { return ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0; }
  int fd_;
  bool set_ = false;
};

// A free box opened to the end, saved at its close: each failure to store it is logged once.
TEST(FaultsTest, AStoreThatTakesNoWritesCostsNoFramesAndIsLoggedOnce) {
  const std::vector<std::string> steps = {"--press", "Box0", "--press", "BoxTap", "--press", "MoneyTap",
                                          "--press", "NewScrapperTap", "--press", "ScrapperPointsTap",
                                          "--press", "ScrapperPointsTap"};
  for (const char* fault : {"another program holds its write lock", "its file cannot be written"}) {
    SCOPED_TRACE(fault);
    support::TempFolder folder;
    const std::filesystem::path store = folder / "store.db";
    Named(store, folder / "named.txt");
    std::optional<WriteLock> lock;
    std::optional<Immutable> immutable;
    if (std::string_view(fault).starts_with("another")) {
      lock.emplace(store);
      ASSERT_TRUE(lock->Held());
    } else {
      immutable.emplace(store);
      if (!immutable->Set()) {
        std::cout << "[  SKIPPED ] this process cannot make a file immutable here\n";
        continue;
      }
    }
    // 600 frames: two seconds of waiting in each would take twenty minutes.
    support::GameProcess game(Headless(store, 600, steps), folder / "errors.txt");
    EXPECT_EQ(game.ExitCode(60s), 4) << game.Errors();
    const std::string errors = game.Errors();
    const int saving = Count(errors, "saving the progress failed");
    const int storing = Count(errors, "storing the box history failed");
    EXPECT_EQ(saving, 1) << errors;
    EXPECT_LE(storing, 1) << errors;
    // Nothing else is said but what the end says of the last save.
    EXPECT_EQ(Count(errors, "\n"), saving + storing + Count(errors, "the last save failed")) << errors;
  }
}

}  // namespace
