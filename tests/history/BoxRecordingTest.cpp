// Boxes opened through the real overlay steps are recorded, and a damaged stored history
// neither stops the game nor is lost.
#include <gtest/gtest.h>

#include "boxes/BoxOdds.h"
#include "boxes/OpenScript.h"
#include "history/BoxHistoryKeeper.h"
#include "platform/scene/SceneObject.h"
#include "support/GameFixture.h"
#include "support/OpenBoxes.h"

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
