// The history panel as a player meets it: opened from the home page, the newest box first a page
// at a time, the luck of each box kind, and left with the close button or Escape.
#include <gtest/gtest.h>

#include <cmath>

#include "boxes/OpenScript.h"
#include "history/BoxHistoryKeeper.h"
#include "history/Luck.h"
#include "localisation/Lang.h"
#include "localisation/NumberText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"
#include "support/GameFixture.h"
#include "support/OpenBoxes.h"

namespace scrappers {
namespace {

using testing::Game;

// Each test gets its own started game, one frame in and with the nickname panel hidden, so no box
// or page carries over from another test.
class HistoryPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.Object("NicknamePanel").SetActive(false);
    game.runner().RunFrames(1);
  }
  // The member's name hides the free function, so the call has to spell out its namespace.
  void OpenToTheEnd(std::int32_t kind) { testing::OpenToTheEnd(*game.main().os, kind); }
  // The frame after the press lets the panel catch up before a test reads it. A failed ASSERT
  // leaves this helper only: the test itself carries on.
  void Press(std::string_view name) {
    ASSERT_TRUE(game.runner().Press(name)) << name;
    game.runner().RunFrames(1);
  }
  std::string TextOf(std::string_view name) { return game.Object(name).GetComponent<platform::Label>()->Text(); }
  bool Shown(std::string_view name) { return game.Object(name).ActiveInHierarchy(); }
  Game game;
};

TEST_F(HistoryPanelTest, ListsTheNewestFirstAPageAtATime) {
  Press("HistoryButton");
  EXPECT_TRUE(Shown("HISTORY_EMPTY"));
  EXPECT_FALSE(Shown("HistoryRow0"));
  EXPECT_FALSE(Shown("HISTORY_UNREADABLE"));

  // The panel stays open meanwhile, so the list has to refresh by itself. Ten boxes are two more
  // than the eight rows of a page.
  for (int i = 0; i < 10; ++i) OpenToTheEnd(i % 2 == 0 ? 0 : 4);
  game.runner().RunFrames(1);
  const history::Entries& entries = game.main().history->Entries();
  EXPECT_FALSE(Shown("HISTORY_EMPTY"));
  EXPECT_EQ(TextOf("HistoryRow0Amount"), std::to_string(entries.back().amount));
  // Row 7 shows the eighth newest of ten boxes, which is index 9 - 7 = 2 as the entries run oldest
  // first.
  EXPECT_EQ(TextOf("HistoryRow7Amount"), std::to_string(entries[2].amount));
  EXPECT_EQ(TextOf("HistoryPageText"), "1-8 / 10");
  EXPECT_FALSE(game.Object("HistoryNewer").GetComponent<platform::Button>()->Interactable());

  Press("HistoryOlder");
  EXPECT_EQ(TextOf("HistoryPageText"), "9-10 / 10");
  // The second page starts at the ninth newest, so its row 1 is the oldest box and row 2 has
  // nothing to show.
  EXPECT_EQ(TextOf("HistoryRow1Amount"), std::to_string(entries.front().amount));
  EXPECT_FALSE(Shown("HistoryRow2"));
  Press("HistoryNewer");
  EXPECT_EQ(TextOf("HistoryPageText"), "1-8 / 10");

  EXPECT_TRUE(platform::PressShortcut(game.scene(), platform::Key::Back));
  game.runner().RunFrames(1);
  EXPECT_FALSE(Shown("BoxHistoryPanel"));
}

TEST_F(HistoryPanelTest, TheLuckPageComparesEachKindWithItsOdds) {
  game.gm().Gems = 100;
  // Boxes 0 to 3 are of kind 0 and the last two of kind 3: four and two opened.
  for (int i = 0; i < 6; ++i) OpenToTheEnd(i < 4 ? 0 : 3);
  Press("HistoryButton");
  Press("LuckTab");
  EXPECT_TRUE(Shown("HistoryLuck"));
  EXPECT_FALSE(Shown("HistoryList"));
  // It opens on the kind of the last box.
  EXPECT_EQ(TextOf("LuckOpenedValue"), "2");
  Press("LuckKind0");
  const history::KindStatistics stats =
      history::StatisticsOf(game.main().history->Entries(), 0, game.gm().BSO);
  EXPECT_EQ(TextOf("LuckOpenedValue"), "4");
  EXPECT_EQ(TextOf("LuckNewGot"), std::to_string(stats.newTotal));
  EXPECT_EQ(TextOf("LuckNewExpected"), DecimalText(stats.newExpectedTotal, 2, "EN"));
  // The page rounds down to a whole percent: a share of 0.678 gives floor(67.8) / 100 = 0.67.
  const std::string luck = PercentText(std::floor(stats.luckierThan * 100) / 100, "EN");
  EXPECT_NE(TextOf("LuckLuckier").find(luck), std::string::npos) << TextOf("LuckLuckier");
  EXPECT_EQ(Shown("LuckLuckier"), stats.luckAtStake);

  Press("LuckKind3");
  EXPECT_EQ(TextOf("LuckOpenedValue"), "2");
  // No box of kind 2 was opened, so there is no luck to tell and its line is hidden.
  Press("LuckKind2");
  EXPECT_EQ(TextOf("LuckOpenedValue"), "0");
  EXPECT_FALSE(Shown("LuckLuckier"));

  Press("HistoryTab");
  EXPECT_TRUE(Shown("HistoryList"));
  Press("HistoryClose");
  EXPECT_FALSE(Shown("BoxHistoryPanel"));
  // This last box is of kind 0, so the luck page opens on that kind and counts 4 + 1.
  OpenToTheEnd(0);
  Press("HistoryButton");
  Press("LuckTab");
  EXPECT_EQ(TextOf("LuckOpenedValue"), "5");
}

// Once the history is full, older boxes drop out of the figures, and the page says so.
TEST_F(HistoryPanelTest, TheLuckPageSaysWhenItCountsOnlyTheBoxesKept) {
  Language table;
  table.LUCK_KEPT = "Counted over the last {0} boxes only";
  ReplaceLang(table);
  OpenToTheEnd(0);
  Press("HistoryButton");
  Press("LuckTab");
  EXPECT_FALSE(Shown("LuckKept"));
  BoxHistoryKeeper& history = *game.main().history;
  // A copy, because recording changes the list that a reference would point into.
  const history::BoxHistoryEntry box = history.Entries().back();
  while (history.Entries().size() < history::kKeptBoxes - 1) history.Record(box);
  // With 499 boxes the history is one short of full. The notice comes with the 500th, before any
  // box has dropped out.
  game.runner().RunFrames(1);
  EXPECT_FALSE(Shown("LuckKept"));
  history.Record(box);
  game.runner().RunFrames(1);
  EXPECT_TRUE(Shown("LuckKept"));
  EXPECT_EQ(TextOf("LuckKept"), "Counted over the last 500 boxes only");
  EXPECT_EQ(TextOf("LuckOpenedValue"), "500");
}

}  // namespace
}  // namespace scrappers
