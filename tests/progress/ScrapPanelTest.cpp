#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::OwnOnly;

// Scrapper 0 is the only one owned and also the profile one, and all currencies are 0, so the
// experience starts from a known value.
class ScrapPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    Language table;
    table.MAX_RANK = "TOP RANK";
    table.MAX_LEVEL = "TOP LEVEL";
    ReplaceLang(table);
    OwnOnly(gm(), {0});
    gm().IconIndex = 0;
    gm().Coins = gm().Gems = gm().Stars = 0;
  }
  Game game;
  GameManager& gm() { return game.gm(); }
  // Ranks count from 1 and the table from 0. A rank of 0 would wrap round to a huge index.
  std::int32_t Trph(std::int32_t rank) { return gm().MaxLevelTrph[static_cast<std::size_t>(rank - 1)]; }
};

TEST_F(ScrapPanelTest, ExperienceIsTheCurrenciesHeldOverFourPlusOne) {
  gm().Level = 1;
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().CurrentXp, 1);
  EXPECT_EQ(gm().LevelSliderText->Text(), "1/" + std::to_string(gm().MaxLevelXp[0]));
  gm().Coins = 3;
  gm().Gems = 2;
  gm().Stars = 2;
  // 3 + 2 + 2 = 7, a quarter of which is 1 with the rest dropped, plus one gives 2.
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().CurrentXp, 2);
  // Even the largest amounts add up without overflow.
  gm().Coins = gm().Gems = gm().Stars = std::numeric_limits<std::int32_t>::max();
  // The three amounts sum to 6442450941, too much for 32 bits, but a quarter of that plus one,
  // 1610612736, fits again. Starting at the top level keeps this experience from raising the
  // level.
  gm().Level = 25;
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().Level, 25);
}

TEST_F(ScrapPanelTest, TheLevelClimbsInOneCallAndStopsAtTwentyFive) {
  gm().Level = 24;
  gm().Coins = gm().MaxLevelXp[23] * 4;
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().Level, 25);
  gm().Coins = gm().MaxLevelXp[24] * 4;
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().Level, 25);
  EXPECT_EQ(gm().LevelSliderText->Text(), "TOP LEVEL");
}

// The bar and its text agree whatever the bar showed before: far more experience than the level
// needs, then less again, as after an import or a purchase.
TEST_F(ScrapPanelTest, TheLevelTextNeverReadsMoreThanItsGoalAndTheBarMatchesIt) {
  gm().Level = 1;
  gm().UpdateScrapPanel();  // the bar's range is level 1's now
  gm().Coins = gm().MaxLevelXp[5] * 4;
  gm().UpdateScrapPanel();
  ASSERT_GT(gm().Level, 5);
  const std::int32_t needed = gm().MaxLevelXp[static_cast<std::size_t>(gm().Level - 1)];
  EXPECT_LT(gm().CurrentXp, needed);
  EXPECT_EQ(gm().LevelSliderText->Text(), std::to_string(gm().CurrentXp) + "/" + std::to_string(needed));
  EXPECT_FLOAT_EQ(gm().LevelSlider->Value(), static_cast<float>(gm().CurrentXp));
  EXPECT_FLOAT_EQ(gm().LevelSlider->Max(), static_cast<float>(needed));
}

TEST_F(ScrapPanelTest, OneCallCanRaiseTheProfileScrapperSeveralRanks) {
  gm().ScrapperLevelRank[0] = 34;
  // The first repetition pays Trph(34) and reaches 35. The next pays Trph(35) without rising
  // further, which leaves 0.
  gm().ScrapperTrophys[0] = Trph(34) + Trph(35);
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().ScrapperLevelRank[0], 35);
  EXPECT_EQ(gm().ScrapperTrophys[0], 0);
  // The repetition that capped the rank wrote the cap text; later ones wrote the numbers over it.
  EXPECT_EQ(gm().TrphIconSLiderText->Text(), "0/" + std::to_string(Trph(35)));

  gm().ScrapperLevelRank[0] = 1;
  // Three ranks are paid for in one call, and the 5 left over are too few for a fourth.
  gm().ScrapperTrophys[0] = Trph(1) + Trph(2) + Trph(3) + 5;
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().ScrapperLevelRank[0], 4);
  EXPECT_EQ(gm().ScrapperTrophys[0], 5);
}

TEST_F(ScrapPanelTest, AnObtainedStarPowerMeansLevelTwelveAndEverySlotOpen) {
  // Only the star power is set; the level is left alone, and the call itself raises it to 12.
  gm().ScrapperStarPower[0] = true;
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().ScrapperLevel[0], 12);
  EXPECT_EQ(gm().PWLVL->Text(), "12");
  const auto& abilities = gm().BSO[0].GadgetAbl;
  EXPECT_EQ(gm().a->picture, abilities[0]);
  EXPECT_EQ(gm().d->picture, abilities[3]);
  // The picture was taken before the level was raised; the next refresh shows the star skin.
  EXPECT_EQ(gm().CurrentScrapper->picture, gm().BSO[0].IDFullySprite[0]);
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().CurrentScrapper->picture, gm().BSO[0].IDFullySprite[11]);
}

// The league is not stored: a restart or an import starts it at 1, and the first refresh must
// show the league the trophies reach, not one step of it.
TEST_F(ScrapPanelTest, TheLeagueIsWhatTheTrophiesReachAtTheFirstRefresh) {
  gm().LevelLeague = 1;
  gm().CurrentTrophys = gm().MaxLevelLeague[3];
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().LevelLeague, 5);
  EXPECT_EQ(gm().LeagueIcon->picture.name, "badge/league/5");
  gm().CurrentTrophys = gm().MaxLevelLeague.back() + 1;
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().LevelLeague, 12);
  EXPECT_EQ(gm().LeagueIcon->picture.name, "badge/league/12");
}

TEST_F(ScrapPanelTest, AProfileScrapperNotOwnedStillShowsItsOwnPictures) {
  gm().IconIndex = 20;
  // A single trophy makes the caption "1/" and so shows that it is read from scrapper 20, not from
  // scrapper 0.
  gm().ScrapperTrophys[20] = 1;
  gm().UpdateScrapPanel();
  EXPECT_EQ(gm().CurrentIcon->picture, gm().BSO[20].IconUnb);  // in the not-owned look, as in the grid
  EXPECT_EQ(gm().CurrentScrapper->picture, gm().BSO[20].IDFullySprite[0]);
  EXPECT_EQ(gm().TrphIconSLiderText->Text(), "1/" + std::to_string(Trph(1)));
  EXPECT_EQ(gm().Icons[20]->picture, gm().BSO[20].IconUnb);
  EXPECT_EQ(gm().Icons[0]->picture, gm().BSO[0].Icon);
}

}  // namespace
}  // namespace scrappers
