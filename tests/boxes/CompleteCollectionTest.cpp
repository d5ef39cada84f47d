// Boxes once nothing is left to find, played through the scene: by taps back to the main screen,
// and many at once without leaving anything running behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boxes/BoxPrice.h"
#include "boxes/OpenScript.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;

// Every scrapper owned at `level`; at 12 with its star power too.
void Collect(Game& game, std::int32_t level) {
  game.Start();
  game.Object("NicknamePanel").SetActive(false);
  GameManager& gm = game.gm();
  testing::OwnAll(gm, level);
  for (std::size_t i = 0; i < gm.ScrapperStarPower.size(); ++i) gm.ScrapperStarPower[i] = level == 12;
  gm.Coins = 1000;
  Language table;
  table.COLLECTION_COMPLETE = "Complete";
  ReplaceLang(table);
}

std::string ShownReveal(Game& game) {
  for (const char* panel : {"ScrapperPointsPanel", "StarPowerPanel", "NewScrapperPanel", "MoneyPanel", "BoxPanel"})
    if (game.Object(panel).ActiveSelf()) return panel;
  return "";
}

struct Collection {
  const char* what;
  std::int32_t level;
  // The reveals one box shows, tap by tap, before the overlay closes.
  std::vector<std::string> reveals;
};

TEST(CompleteCollectionTest, OneBoxByTapsShowsWhatItsCounterSaidAndEndsOnTheMainScreen) {
  const Collection cases[] = {
      {"every scrapper and star power", 12, {"BoxPanel", "MoneyPanel"}},
      {"every scrapper at level 11", 11, {"BoxPanel", "MoneyPanel", "StarPowerPanel"}},
  };
  for (const Collection& c : cases) {
    SCOPED_TRACE(c.what);
    Game game;
    Collect(game, c.level);
    game.runner().RunFrames(31);
    ASSERT_TRUE(game.runner().Press("Box1"));
    game.runner().RunFrames(1);
    // No points item can come: no scrapper can take points.
    EXPECT_EQ(game.Object("ItemsRemain").GetComponent<platform::Label>()->Text(), "0");
    std::vector<std::string> seen;
    for (int step = 0; step < 10 && game.main().os->OpenPanel->ActiveSelf(); ++step) {
      seen.push_back(ShownReveal(game));
      game.runner().RunFrames(31);
      ASSERT_TRUE(game.runner().Tap({540, 960}));
    }
    ASSERT_FALSE(game.main().os->OpenPanel->ActiveSelf());
    // A closing bonus star power may follow the last one, one time in a hundred.
    ASSERT_GE(seen.size(), c.reveals.size());
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + static_cast<long>(c.reveals.size())), c.reveals);
    for (std::size_t i = c.reveals.size(); i < seen.size(); ++i) EXPECT_EQ(seen[i], "StarPowerPanel");

    GameManager& gm = game.gm();
    for (const auto& element : gm.MainPanelElements) EXPECT_TRUE(element->ActiveSelf()) << element->Name();
    EXPECT_FALSE(gm.Blue->ActiveSelf());
    if (c.level == 12) {
      platform::SceneObject& alerts = *gm.CanvasTransform;
      ASSERT_GT(alerts.ChildCount(), 0u);
      EXPECT_EQ(alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text(), "Complete");
    }
    for (const char* button : {"HistoryButton", "Nav0", "Box1"}) {
      game.runner().RunFrames(31);
      EXPECT_TRUE(game.runner().Press(button)) << button;
    }
  }
}

// Each box a complete collection opens must not start a layer of its own: thousands of routines
// made every later frame slow.
TEST(CompleteCollectionTest, OpenAllLeavesAtMostOneRoutineOfEachLayer) {
  Game game;
  Collect(game, 12);
  GameManager& gm = game.gm();
  const OpenScript& os = *game.main().os;
  gm.Coins = PriceOf(os.Boxes.at(1)).amount * 300;
  const platform::Scheduler& routines = game.scene().Routines();
  game.runner().RunFrames(31);
  const std::size_t before = routines.CountRunning();
  ASSERT_TRUE(game.runner().Press("Box1"));
  game.runner().RunFrames(31);
  ASSERT_TRUE(game.runner().Press("OpenAll"));
  EXPECT_LT(gm.Coins, PriceOf(os.Boxes.at(1)).amount) << "every box it could pay for was opened";
  // The coin box quest went far past its goal: the recap shows it reached, not the raw counter.
  const platform::SceneObject* progress = game.Object("RecapPanel").FindDescendant("Progress");
  ASSERT_NE(progress, nullptr);
  const std::string shown = progress->GetComponent<platform::Label>()->Text();
  const std::size_t slash = shown.find('/');
  ASSERT_NE(slash, std::string::npos) << shown;
  EXPECT_EQ(shown.substr(0, slash), shown.substr(slash + 1));
  game.runner().RunFrames(60);  // the tap guards' waits are over
  EXPECT_EQ(routines.CountRunning(gm, "SpawnSkullsPanel"), 0u);
  EXPECT_LE(routines.CountRunning(gm, "CandyBackg"), 1u);
  EXPECT_LE(routines.CountRunning(), before + 1);
}

}  // namespace
}  // namespace scrappers
