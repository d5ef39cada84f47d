// Boxes opened through the real overlay steps are recorded, and a damaged stored history
// neither stops the game nor is lost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boxes/BoxOdds.h"
#include "boxes/OpenScript.h"
#include "history/BoxHistoryKeeper.h"
#include "history/Luck.h"
#include "platform/store/SqliteStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "support/GameFixture.h"
#include "support/OpenBoxes.h"
#include "support/TempFolder.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::OpenToTheEnd;

TEST(BoxRecording, EveryBoxOpenedToTheEndIsRecordedAndStored) {
  Game game;
  game.Start();
  GameManager& gm = game.gm();
  OpenScript& os = *game.main().os;
  const BoxHistoryKeeper& keeper = *game.main().history;
  ASSERT_TRUE(keeper.Entries().empty());

  const history::BoxExpectation expected = ExpectationOf(ComputeBoxOdds(os.Boxes[4], 4, DrawStateOf(gm)));
  const std::int32_t owned = gm.ScrappersCount();
  const std::int32_t trophies = gm.CurrentTrophys;
  OpenToTheEnd(os, 4);
  ASSERT_EQ(keeper.Entries().size(), 1u);
  const history::BoxHistoryEntry& box = keeper.Entries().back();
  EXPECT_EQ(box.kind, 4);
  EXPECT_EQ(box.time, "2026-01-01 12:00:00");
  EXPECT_EQ(box.currency, os.currentMoney);
  EXPECT_EQ(box.amount, os.givenMoney);
  EXPECT_EQ(static_cast<std::int32_t>(box.newScrappers.size()), gm.ScrappersCount() - owned);
  EXPECT_EQ(box.trophies, gm.CurrentTrophys - trophies);
  EXPECT_EQ(box.expected, expected);

  // A second box in the same frame is stored at the next frame, with the first.
  OpenToTheEnd(os, 0);
  EXPECT_EQ(history::LoadBoxHistory(game.services.store).entries.size(), 1u);
  game.runner().RunFrames(1);
  const history::BoxHistoryRead stored = history::LoadBoxHistory(game.services.store);
  ASSERT_TRUE(stored.ok()) << stored.error;
  EXPECT_EQ(stored.entries, keeper.Entries());

  // A box left half open is not recorded; the history comes back after a restart.
  os.OpenBox(0);
  game.Restart();
  EXPECT_EQ(game.main().history->Entries().size(), 2u);
}

// A memory store that keeps which keys each commit wrote.
class CommitLog final : public platform::KeyValueStore {
 public:
  platform::MemoryStore kept;
  std::vector<std::vector<std::string>> commits;

  bool HasKey(std::string_view key) override { return kept.HasKey(key); }
  std::string GetString(std::string_view key, std::string_view fallback) override {
    return kept.GetString(key, fallback);
  }
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) override { return kept.GetInt(key, fallback); }
  void SetString(std::string_view key, std::string_view value) override {
    commits.push_back({std::string(key)});
    kept.SetString(key, value);
  }
  void SetInt(std::string_view key, std::int32_t value) override {
    commits.push_back({std::string(key)});
    kept.SetInt(key, value);
  }
  void DeleteKey(std::string_view key) override {
    commits.push_back({std::string(key)});
    kept.DeleteKey(key);
  }
  void DeleteAll() override {
    commits.emplace_back();
    kept.DeleteAll();
  }
  void Commit(const platform::StoreBatch& batch) override {
    commits.emplace_back();
    for (const platform::StoreBatch::Write& write : batch.Writes()) commits.back().push_back(write.key);
    kept.Commit(batch);
  }
};

// A record that counts a box and a history without it can never be what a crash leaves.
TEST(BoxRecording, TheBoxAndTheRecordThatCountsItAreStoredInOneCommit) {
  CommitLog store;
  Game game;
  game.store = &store;
  game.Start();
  game.runner().RunFrames(1);
  const std::size_t before = store.commits.size();
  OpenToTheEnd(*game.main().os, 0);
  game.runner().RunFrames(2);
  ASSERT_EQ(store.commits.size(), before + 1);
  EXPECT_THAT(store.commits.back(), ::testing::UnorderedElementsAre("SAVEDATA", history::SlotKey(0),
                                                                    history::kBoxHistoryHeadKey));
}

// A store that an earlier version wrote, with its history under the single key: the game reads
// it, moves it, and after each restart shows the same boxes and the same luck.
TEST(BoxRecording, AHistoryOfTheSingleKeyIsMovedAndReadsTheSameAfterEveryRestart) {
  history::Entries played;
  {
    Game earlier;
    earlier.Start();
    for (const int kind : {0, 4, 0, 4, 4}) {
      OpenToTheEnd(*earlier.main().os, kind);
      earlier.runner().RunFrames(1);
    }
    played = earlier.main().history->Entries();
  }
  ASSERT_EQ(played.size(), 5u);
  const support::TempFolder folder;
  std::optional<platform::SqliteStore> store(folder / "store.db");
  store->SetString(history::kBoxHistoryKey, history::WriteBoxHistory(played));
  Game game;
  game.store = &*store;
  game.Start();
  const auto luck = [&](const history::Entries& entries) {
    std::vector<double> figures;
    for (const std::int32_t kind : {0, 4}) {
      const history::KindStatistics statistics = history::StatisticsOf(entries, kind, game.gm().BSO);
      figures.push_back(statistics.luckierThan);
      figures.insert(figures.end(), statistics.newExpected.begin(), statistics.newExpected.end());
      figures.insert(figures.end(), statistics.currencyExpected.begin(), statistics.currencyExpected.end());
    }
    return figures;
  };
  EXPECT_EQ(game.main().history->Entries(), played);
  EXPECT_FALSE(store->HasKey(history::kBoxHistoryKey));

  OpenToTheEnd(*game.main().os, 4);
  game.runner().RunFrames(1);
  const history::Entries shown = game.main().history->Entries();
  const std::vector<double> shownLuck = luck(shown);
  ASSERT_EQ(shown.size(), 6u);
  for (int restart = 0; restart < 2; ++restart) {
    // Read again from the file, in the same place, which the game keeps pointing at.
    store.emplace(folder / "store.db");
    game.Restart();
    EXPECT_EQ(game.main().history->Entries(), shown);
    EXPECT_EQ(luck(game.main().history->Entries()), shownLuck);
  }
  EXPECT_TRUE(game.services.log.Errors().empty());
}

TEST(BoxRecording, ADamagedStoredHistoryIsSetAsideAndTheGamePlaysOn) {
  Game game;
  game.services.store.SetString(history::kBoxHistoryKey, "{\"version\":1,\"boxes\":[{\"kind\":9}]}");
  game.Start();
  const BoxHistoryKeeper& keeper = *game.main().history;
  EXPECT_NE(keeper.LoadFault().find("\"kind\" is 9"), std::string::npos) << keeper.LoadFault();
  EXPECT_TRUE(keeper.Entries().empty());
  EXPECT_EQ(game.services.store.GetString(history::kUnreadableBoxHistoryKey), "{\"version\":1,\"boxes\":[{\"kind\":9}]}");

  OpenToTheEnd(*game.main().os, 0);
  EXPECT_EQ(keeper.Entries().size(), 1u);
  EXPECT_TRUE(history::LoadBoxHistory(game.services.store).ok());
}

}  // namespace
}  // namespace scrappers
