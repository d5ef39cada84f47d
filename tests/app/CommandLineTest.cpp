/*
 * Starts the game as a separate process with command-line options and judges it from outside, by
 * its exit code, its error text and the keys it leaves in the store.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "platform/store/SqliteStore.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

TEST(CommandLineTest, AnEmptyStorePathIsAClearError) {
  support::TempFolder folder;
  support::GameProcess game({"--headless", "--frames", "1", "--store", ""}, folder / "errors.txt");
  EXPECT_EQ(game.ExitCode(60s), 2);
  EXPECT_NE(game.Errors().find("--store needs the path of a file, not an empty text"), std::string::npos)
      << game.Errors();
}

TEST(CommandLineTest, SigtermAndSigintQuitTheHeadlessGameAtOnceAndItSaves) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    support::TempFolder folder;
    const std::filesystem::path store = folder / "store.db";
    support::GameProcess game({"--headless", "--frames", "100000000", "--store", store.string()},
                              folder / "errors.txt");
    // Running frames: the first start has marked the store.
    for (int i = 0; i < 600 && !(std::filesystem::exists(store) && platform::SqliteStore(store).HasKey("FIRST")); ++i)
      std::this_thread::sleep_for(50ms);
    // The wait above gives up after 600 polls of 50 ms, about 30 seconds. A wait of zero yields no
    // exit code while the process still runs, so the signal is not sent to a game that has already
    // ended.
    ASSERT_FALSE(game.ExitCode(0ms)) << game.Errors();
    game.Signal(signal);
    EXPECT_EQ(game.ExitCode(10s), 0) << game.Errors();
    EXPECT_TRUE(platform::SqliteStore(store).HasKey("SAVEDATA"));
  }
}

}  // namespace
