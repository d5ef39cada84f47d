// The odds panel as a player meets it: the "i" on a box button opens it, it follows the
// collection while open, and the close button or Escape leaves it.
#include <gtest/gtest.h>

#include "boxes/BoxOdds.h"
#include "boxes/OpenScript.h"
#include "localisation/NumberText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;

class OddsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.Object("NicknamePanel").SetActive(false);
    game.runner().RunFrames(1);
  }
  std::string TextOf(std::string_view name) { return game.Object(name).GetComponent<platform::Label>()->Text(); }
  bool Shown(std::string_view name) { return game.Object(name).ActiveInHierarchy(); }
  Game game;
};

TEST_F(OddsPanelTest, TheIOnABoxShowsItsOddsAndFollowsTheCollection) {
  GameManager& gm = game.gm();
  ASSERT_TRUE(game.runner().Press("Odds3"));
  game.runner().RunFrames(1);
  ASSERT_TRUE(Shown("BoxOddsPanel"));
  const BoxOdds odds = ComputeBoxOdds(game.main().os->Boxes[3], 3, DrawStateOf(gm));
  EXPECT_EQ(TextOf("OddsNewValue"), PercentText(odds.newScrapper, "EN"));
  EXPECT_EQ(TextOf("OddsCurrency0"), DecimalText(odds.coins, 1, "EN"));
  // One row for each scrapper the box can bring, in the order the draw offers them.
  ASSERT_EQ(odds.scrappers.size(), gm.UnableScrapalList.size());
  EXPECT_TRUE(Shown("OddsScrapper0"));
  EXPECT_TRUE(Shown("OddsScrapper" + std::to_string(odds.scrappers.size() - 1)));
  EXPECT_FALSE(Shown("OddsScrapper" + std::to_string(odds.scrappers.size())));
  EXPECT_EQ(TextOf("OddsScrapper0Value"), PercentText(odds.scrappers[0].chance, "EN"));
  EXPECT_FALSE(Shown("ODDS_NONE_LEFT"));

  // With every scrapper owned nothing new can come; the panel says so at the next frame.
  testing::OwnAll(gm, 1);
  game.runner().RunFrames(1);
  EXPECT_EQ(TextOf("OddsNewValue"), "0%");
  EXPECT_FALSE(Shown("OddsScrapper0"));
  EXPECT_TRUE(Shown("ODDS_NONE_LEFT"));

  EXPECT_TRUE(platform::PressShortcut(game.scene(), platform::Key::Back));
  game.runner().RunFrames(1);
  EXPECT_FALSE(Shown("BoxOddsPanel"));

  ASSERT_TRUE(game.runner().Press("Odds0"));
  game.runner().RunFrames(1);
  ASSERT_TRUE(game.runner().Press("OddsClose"));
  game.runner().RunFrames(1);
  EXPECT_FALSE(Shown("BoxOddsPanel"));
}

}  // namespace
}  // namespace scrappers
