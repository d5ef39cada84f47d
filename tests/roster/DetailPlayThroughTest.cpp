// A player's way through the collection, by the buttons alone: a box gives a new scrapper, its
// roster entry opens the detail screen, the upgrade shows the new skin, and the scrapper becomes
// the profile one on the home screen.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"
#include "roster/ScrapperScript.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using testing::Game;

class DetailPlayThroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.Object("NicknamePanel").SetActive(false);  // as once a nickname is chosen
  }
  // Waits out any tap guard, then presses as a finger would.
  bool Press(const std::string& name) {
    game.runner().RunFrames(35);
    return game.runner().Press(name);
  }
  Game game;
  GameManager& gm() { return game.gm(); }
};

TEST_F(DetailPlayThroughTest, ABoxsNewScrapperIsUpgradedAndBecomesTheProfileScrapper) {
  const std::vector<bool> ownedBefore = gm().ScrapperHave;
  ASSERT_TRUE(Press("Box0"));
  for (int step = 0; step < 40 && game.Object("OpenPanel").ActiveSelf(); ++step) {
    game.runner().RunFrames(31);
    game.runner().Tap({540, 960});
  }
  ASSERT_FALSE(game.Object("OpenPanel").ActiveSelf());
  std::size_t fresh = ownedBefore.size();
  for (std::size_t i = 0; i < ownedBefore.size(); ++i)
    if (gm().ScrapperHave[i] && !ownedBefore[i]) fresh = i;
  ASSERT_LT(fresh, ownedBefore.size()) << "the first box gives a new scrapper";
  const ScrapperSO& scrapper = gm().BSO[fresh];

  ASSERT_TRUE(Press("Nav3"));
  game.runner().RunFrames(90);
  ASSERT_TRUE(Press("Entry" + std::to_string(fresh)));
  EXPECT_TRUE(game.Object("ScrapperInfo").ActiveSelf());
  EXPECT_FALSE(game.Object("ScrappersPage").ActiveSelf());

  // What a few more boxes would have brought.
  gm().Coins += scrapper.Prices[0];
  gm().ScrapperPoints[fresh] = static_cast<std::int32_t>(scrapper.MaxXp[0]);
  ASSERT_TRUE(Press("UpgradeButton"));
  EXPECT_EQ(gm().ScrapperLevel[fresh], 2);
  EXPECT_TRUE(game.Object("NewSkinPanel").ActiveSelf());
  EXPECT_FALSE(game.runner().Press("NewSkinTap")) << "held for half a second";
  ASSERT_TRUE(Press("NewSkinTap"));
  EXPECT_FALSE(game.Object("NewSkinPanel").ActiveSelf());

  ASSERT_TRUE(Press("SelectIconInfo"));
  // On the desktop, Escape closes the screen as its close button does.
  EXPECT_TRUE(platform::PressShortcut(game.scene(), platform::Key::Back));
  EXPECT_FALSE(game.Object("ScrapperInfo").ActiveSelf());
  EXPECT_TRUE(game.Object("ScrappersPage").ActiveSelf());
  game.runner().RunFrames(1);
  // Back on the roster, the entry shows the new level.
  const ScrapperScript& roster = *game.scene().FindAll<ScrapperScript>().front();
  EXPECT_NE(roster.Level[fresh]->Text().find('2'), std::string::npos) << roster.Level[fresh]->Text();

  ASSERT_TRUE(Press("Nav1"));
  game.runner().RunFrames(90);
  EXPECT_EQ(gm().IconIndex, scrapper.Id);
  EXPECT_EQ(gm().CurrentScrapper->picture, scrapper.IDFullySprite[1]);
  EXPECT_EQ(gm().CurrentIcon->picture, scrapper.Icon);
  EXPECT_EQ(gm().PWLVL->Text(), "2");
  EXPECT_TRUE(game.services.log.Errors().empty());
}

}  // namespace
}  // namespace scrappers
