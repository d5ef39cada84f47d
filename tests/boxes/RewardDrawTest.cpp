/*
 * Checks what a box gives by calling the reward steps of OpenScript directly instead of tapping
 * through the scene. A test sets the collection, opens a box with OpenTo, queues the random
 * results it wants and calls ScrapperPage, GetScrapperPoint or MoneyPage. The queue is used up in
 * the order the step asks for draws, so a step that draws once more or once less shifts the values
 * after it. Changes made straight to levels or ownership need SortScrappers before the next draw.
 * The last test leaves the script out and checks ranges over many boxes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "boxes/OpenScript.h"
#include "platform/shaper/ArabicShaper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/QuestCounters.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::ShippedContent;
using testing::OwnAll;
using testing::OwnOnly;

class RewardDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    Language table;
    // Each text carries its index, so an expected "Name5" says at once which scrapper was picked.
    for (std::size_t i = 0; i < 68; ++i) {
      table.ScrappersNames[i] = "Name" + std::to_string(i);
      table.ScrappersStarPowers[i] = "Power" + std::to_string(i);
      table.ScrappersStarPowerDesc[i] = "Does " + std::to_string(i);
    }
    // The position is the rarity number: 1 is Rare and 6 is Chromatic.
    table.RARITIES = {"Common", "Rare", "Super Rare", "Epic", "Mythic", "Legendary", "Chromatic"};
    table.STAR_POWER = "STAR POWER";
    ReplaceLang(table);
  }
  // Opens a free box of `kind` straight to its first scrapper item.
  void OpenTo(std::int32_t kind) {
    // Enough for a box of any kind. It overwrites all three balances, so a test that needs its own
    // amount sets it after this call.
    gm().Coins = gm().Gems = gm().Stars = 1000;
    os().OpenBox(kind);
    os().currentBox = kind;
  }
  // Results queued with Then are handed out first in, first out.
  platform::ScriptedRandom& script() { return game.services.random; }

  Game game;
  GameManager& gm() { return game.gm(); }
  OpenScript& os() { return *game.main().os; }
  bool OverlayOpen() { return os().OpenPanel->ActiveSelf(); }
};

TEST_F(RewardDrawTest, TheBoxChanceForTheCollectionSizeDecidesTheFirstItem) {
  // The chance is looked up by the number of scrappers owned, less one: one owned reads entry 0,
  // two read entry 1, fifty read entry 49.
  OwnOnly(gm(), {0});
  OpenTo(0);
  // A draw has to be below the chance to win. Not even the lowest draw, 0, is below 0, so this
  // item must be points.
  os().Boxes[0].NewScrapperChance[0] = 0;
  script().Then(0).Then(0).Then(10).Then(1);  // the chance draw, the scrapper, points, trophies
  os().ScrapperPage();
  EXPECT_EQ(gm().ScrappersCount(), 1);
  // Points use up an item of the box; the new scrapper in the second half of this test does not.
  EXPECT_EQ(os().itemsRemain, os().Boxes[0].ItemsCount - 1);
  EXPECT_EQ(gm().ScrapperPoints[0], 10);
  EXPECT_TRUE(game.Object("ScrapperPointsPanel").ActiveSelf());

  OwnOnly(gm(), {0});
  OpenTo(0);
  os().Boxes[0].NewScrapperChance[0] = 100;
  script().Then(99).Then(0);  // 100 beats the highest draw; the first missing scrapper is taken
  os().ScrapperPage();
  EXPECT_TRUE(gm().ScrapperHave[1]);
  EXPECT_EQ(os().itemsRemain, os().Boxes[0].ItemsCount);
  EXPECT_TRUE(game.Object("NewScrapperPanel").ActiveSelf());
  // The new scrapper can take points later in the same box.
  EXPECT_EQ(gm().AbleScrapalList.size(), 2u);
}

TEST_F(RewardDrawTest, WithEveryScrapperMissingTheFirstItemIsAlwaysNew) {
  OwnOnly(gm(), {});
  // Makes the first candidate fail: the scripted 50 is not below 40. The walk then draws again for
  // the next candidate.
  gm().BSO[0].Chance = 40;
  OpenTo(3);
  script().Then(50).Then(0);  // no chance draw: the walk starts at once; the first candidate fails, then...
  os().ScrapperPage();
  EXPECT_EQ(gm().ScrappersCount(), 1);
  EXPECT_TRUE(gm().ScrapperHave[1]);  // ...the second (a rare one, chance above 0) is taken
  EXPECT_EQ(os().itemsRemain, os().Boxes[3].ItemsCount);
  EXPECT_EQ(os().bgState, 6);
}

TEST_F(RewardDrawTest, ABoxWithoutItemsClosesOnThePointsBranch) {
  OwnOnly(gm(), {0, 1});
  // With no item to use up, the points branch goes straight to the closing step. That step draws
  // once for the bonus, and 57 misses it because only 0 wins.
  os().Boxes[1].ItemsCount = 0;
  os().Boxes[1].NewScrapperChance[1] = 0;
  gm().Coins = 200;
  OpenTo(1);
  script().Then(40).Then(57);  // points branch; no bonus
  os().ScrapperPage();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(game.Object("MainPanel").ActiveSelf());
}

TEST_F(RewardDrawTest, TheCloseGrantsABonusStarPowerOneTimeInAHundred) {
  OwnOnly(gm(), {0, 5});
  // Level 11 is what makes a scrapper a candidate for a star power; the sort puts it in the list
  // the bonus draws from.
  gm().ScrapperLevel[5] = 11;
  gm().SortScrappers();
  OpenTo(0);
  // Jumps to the end of the box, so the next call is the closing step.
  os().itemsRemain = 0;
  script().Then(1);  // not the bonus
  os().GetScrapperPoint();
  EXPECT_FALSE(OverlayOpen());

  OpenTo(0);
  os().itemsRemain = 0;
  script().Then(0).Then(0);  // the bonus, for the only scrapper at level 11
  os().GetScrapperPoint();
  // The overlay stays open for the bonus, because the star power still has to be shown.
  EXPECT_TRUE(OverlayOpen());
  EXPECT_TRUE(gm().ScrapperStarPower[5]);
  EXPECT_TRUE(game.Object("StarPowerPanel").ActiveSelf());
  EXPECT_EQ(gm().ScrapperLevel[5], 12);  // the progress refresh after the grant
  EXPECT_EQ(os().StarPowerScrapperName->Text(),
            "<color=white>Name5</color>\nSTAR POWER\n<color=white>Power5</color>");

  OwnOnly(gm(), {0});
  OpenTo(0);
  os().itemsRemain = 0;
  script().Then(0);  // a zero draw with nobody at level 11 simply closes
  os().GetScrapperPoint();
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(RewardDrawTest, AStarPowerOnlyBoxEndsWithoutAnyPoints) {
  OwnAll(gm(), 12);
  // One scrapper at 11 among others at 12: none of them can take points, and this one can still
  // get its star power.
  gm().ScrapperLevel[30] = 11;
  gm().SortScrappers();
  OpenTo(4);
  script().Then(0);
  EXPECT_EQ(os().itemsRemain, 0) << "nobody can take points: the counter says none will come";
  os().ScrapperPage();  // the only thing left to give
  EXPECT_TRUE(gm().ScrapperStarPower[30]);
  script().Then(50);  // not the closing bonus: the box closes
  os().GetScrapperPoint();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(os().itemsRemain, 0);
  EXPECT_TRUE(game.services.log.Errors().empty());
}

TEST_F(RewardDrawTest, ACompleteCollectionGrantsNothingAndClosesTheBox) {
  OwnAll(gm(), 12);
  OpenTo(0);
  EXPECT_EQ(os().itemsRemain, 0);
  // A copy from before the step, so that a star power granted by mistake would show as a
  // difference.
  const std::vector<bool> starPowers = gm().ScrapperStarPower;
  os().ScrapperPage();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(game.Object("MainPanel").ActiveSelf());
  EXPECT_EQ(gm().ScrapperStarPower, starPowers);
}

TEST_F(RewardDrawTest, TheRevealsComposeTheirTexts) {
  OwnOnly(gm(), {0});
  gm().qCurrentValue[1] = 0;  // as the quest manager last counted: no rare one owned
  OpenTo(0);
  os().Boxes[0].NewScrapperChance[0] = 100;
  script().Then(0).Then(0);
  os().ScrapperPage();
  // Read from the shipped content, so the text stays right when a rare scrapper is added.
  const std::size_t rares = static_cast<std::size_t>(ShippedContent().Progress.maxScrapValue[1]);
  EXPECT_EQ(os().RarityScrapText->Text(), "1 / " + std::to_string(rares) + "  Rare");
  EXPECT_EQ(os().GetedScrapperName->Text(), "Name1");

  // The scrapper won a moment ago has joined the able list behind scrapper 0, so index 1 picks it.
  script().Then(1).Then(12).Then(2);  // the second able scrapper, 12 points, 2 trophies
  os().GetScrapperPoint();
  EXPECT_EQ(os().GivenScrapperPoints->Text(), "x12");
  EXPECT_EQ(os().GivenScrapperTrophys->Text(), "x2");
  EXPECT_EQ(gm().ScrapperPoints[1], 12);
  EXPECT_EQ(gm().CurrentTrophys, 2);

  // MoneyPage draws twice, first the currency and then the amount.
  script().Then(0).Then(37);  // coins, 37 of them
  os().MoneyPage();
  EXPECT_EQ(os().GivenMoneyCount->Text(), "37");
  EXPECT_EQ(os().bgState, 1);
}

TEST_F(RewardDrawTest, InArabicTheStarPowerTextIsShapedWithItsTagsWorking) {
  game.services.store.SetString("Language", "AR");
  Language table = Lang();
  table.ScrappersNames[9] = "صاعقة";
  table.STAR_POWER = "قوة النجم";
  table.ScrappersStarPowers[9] = "درع";
  ReplaceLang(table);
  OwnAll(gm(), 12);
  gm().ScrapperLevel[9] = 11;
  gm().SortScrappers();
  OpenTo(0);
  script().Then(0);
  os().ScrapperPage();
  // The tags go in mirrored and in reverse order. Shaping turns the line round and mirrors the
  // brackets, so the ">color=white<" at the end of the input comes out as "<color=white>" at the
  // start.
  const std::string expected = platform::ShapeArabic(
      ">/color<صاعقة>color=white<\nقوة النجم\n>/color<درع>color=white<", {.keepDiacritics = false, .hinduDigits = true});
  const std::string shown = os().StarPowerScrapperName->Text();
  EXPECT_EQ(shown, expected);
  // Each name line opens its colour before the name and closes it after.
  const std::string firstLine = shown.substr(0, shown.find('\n'));
  // The expected text came from the same shaper, so the tags are also checked by plain comparison,
  // which does not depend on it.
  EXPECT_TRUE(firstLine.starts_with("<color=white>")) << firstLine;
  EXPECT_TRUE(firstLine.ends_with("</color>")) << firstLine;
  const std::string lastLine = shown.substr(shown.rfind('\n') + 1);
  EXPECT_TRUE(lastLine.starts_with("<color=white>") && lastLine.ends_with("</color>")) << lastLine;
}

TEST_F(RewardDrawTest, AChromaticScrapperGetsTheChromaticLook) {
  const ScrapperSO& chromatic = gm().BSO[50];
  // Stops the test if the content no longer has a chromatic scrapper at 50, since the checks below
  // would then mean nothing.
  ASSERT_EQ(chromatic.Rarity, 6);
  OwnOnly(gm(), {});
  // Owning 0 to 49 makes 50 the first one missing, which a draw of 0 picks, and makes entry 49 the
  // chance that counts.
  for (std::size_t i = 0; i < 50; ++i) gm().ScrapperHave[i] = true;
  gm().SortScrappers();
  os().Boxes[0].NewScrapperChance[49] = 100;
  OpenTo(0);
  script().Then(0).Then(0);
  os().ScrapperPage();
  EXPECT_EQ(os().NewScrapBg->picture, os().Chromatic);
  // White leaves the picture's own colours as they are. The other rarities use a plain mask tinted
  // with the scrapper's colours, as the second half shows.
  EXPECT_EQ(os().NewScrapBg->color, platform::Color::White());
  EXPECT_EQ(os().NewScrapLine->picture, os().Newchrom);
  EXPECT_EQ(os().NewScrapLine->color, platform::Color::White());
  os().GetNewScrapClip();
  EXPECT_EQ(game.services.audio.played.back().clip, "sound/jingle/6");

  OwnOnly(gm(), {0});
  OpenTo(0);
  os().Boxes[0].NewScrapperChance[0] = 100;
  script().Then(0).Then(0);
  os().ScrapperPage();
  const ScrapperSO& rare = gm().BSO[1];
  EXPECT_EQ(os().NewScrapBg->picture, os().Mask);
  EXPECT_EQ(os().NewScrapBg->color, rare.RarityColor);
  EXPECT_EQ(os().NewScrapLine->picture, os().NemeBackground);
  EXPECT_EQ(os().NewScrapLine->color, rare.BGColor);
  EXPECT_EQ(os().RarityScrapText->GetColor(), rare.RarityTextColor);
}

TEST_F(RewardDrawTest, EarlierCandidatesAreFavouredAndAnImpossibleListStillEnds) {
  // Copies, so the chances can be changed without touching the game's content.
  std::vector<ScrapperSO> candidates{gm().BSO[1], gm().BSO[2]};
  candidates[0].Chance = candidates[1].Chance = 30;
  script().Then(30).Then(0);  // the first fails only because 30 is not above 30
  // Addresses are compared because the result must be the very candidate passed in, not an equal
  // copy.
  EXPECT_EQ(&os().NewScrapper({&candidates[0], &candidates[1]}), &candidates[1]);

  std::vector<ScrapperSO> never{gm().BSO[3], gm().BSO[4]};
  // A chance of 0 is above no draw, so no candidate can ever win. The walk has to give up, take
  // the first one and log one error.
  never[0].Chance = never[1].Chance = 0;
  EXPECT_EQ(&os().NewScrapper({&never[0], &never[1]}), &never[0]);
  EXPECT_EQ(game.services.log.Errors().size(), 1u);
}

TEST_F(RewardDrawTest, RewardsStopAtTheLargestAmount) {
  OpenTo(4);
  // Set after OpenTo, which resets the balance. 249 more coins would pass the largest value by
  // 244; the sum must stop there and not wrap to a negative number.
  gm().Coins = std::numeric_limits<std::int32_t>::max() - 5;
  script().Then(0).Then(249);
  os().MoneyPage();
  EXPECT_EQ(gm().Coins, std::numeric_limits<std::int32_t>::max());
}

// Many boxes of every kind with a seeded source: every amount inside its row, upper bounds
// never drawn, and the box counters counting boxes by kind.
TEST(RewardRangesTest, AmountsStayInsideTheirRowsOverManyBoxes) {
  Game game;
  game.Start();
  GameManager& gm = game.gm();
  OpenScript& os = *game.main().os;
  // Both bounds as the draw takes them: low can come up, high cannot, so {20, 59} allows 20 to 58.
  struct Row {
    int low, high;
  };
  // In each table the row number is the kind of box, 0 to 4.
  const Row coins[] = {{20, 59}, {60, 99}, {100, 149}, {150, 199}, {200, 250}};
  const Row gems[] = {{1, 5}, {6, 10}, {11, 20}, {21, 30}, {31, 40}};
  const Row stars[] = {{5, 15}, {16, 39}, {40, 79}, {80, 119}, {120, 150}};
  const Row points[] = {{8, 15}, {16, 27}, {30, 45}, {45, 60}, {61, 80}};
  const Row trophies[] = {{1, 3}, {1, 5}, {1, 7}, {1, 9}, {1, 11}};
  std::vector<std::int32_t> opened(5, 0);
  // 400 rounds over five kinds make 80 boxes of each.
  for (int round = 0; round < 400; ++round) {
    const std::int32_t kind = round % 5;
    gm.Coins = gm.Gems = gm.Stars = 1000000;
    // An advert box shares kind 2 with the star point box, so the flag is cleared to have each one
    // bought.
    os.isAdChest = false;
    os.OpenBox(kind);
    ++opened[static_cast<std::size_t>(kind)];
    os.MoneyPage();
    const Row* table = os.currentMoney == 0 ? coins : os.currentMoney == 1 ? gems : stars;
    const Row row = table[kind];
    ASSERT_GE(os.givenMoney, row.low);
    ASSERT_LT(os.givenMoney, row.high);
    // A step that used up an item gave points; those amounts must lie in their rows too.
    const auto step = [&](void (OpenScript::*tap)()) {
      // A step may also show a new scrapper, grant a star power or close the box. None of these
      // uses up an item, so the count before the step tells whether givenPoints is fresh.
      const std::int32_t before = os.itemsRemain;
      (os.*tap)();
      if (os.itemsRemain == before - 1) {
        EXPECT_GE(os.givenPoints, points[kind].low);
        EXPECT_LT(os.givenPoints, points[kind].high);
        EXPECT_GE(os.givenTrophys, trophies[kind].low);
        EXPECT_LT(os.givenTrophys, trophies[kind].high);
      }
    };
    // ScrapperPage handles the first item and GetScrapperPoint the ones after it, until the
    // overlay closes.
    step(&OpenScript::ScrapperPage);
    while (os.OpenPanel->ActiveSelf()) step(&OpenScript::GetScrapperPoint);
  }
  // Kinds 0 and 4 are both free and share one counter, so it must reach 80 + 80 = 160 while each
  // of the others reaches 80.
  EXPECT_EQ(gm.qCurrentValue[quest_counters::kFreeBoxes], opened[0] + opened[4]);
  EXPECT_EQ(gm.qCurrentValue[quest_counters::kCoinBoxes], opened[1]);
  EXPECT_EQ(gm.qCurrentValue[quest_counters::kGemBoxes], opened[3]);
  EXPECT_EQ(gm.qCurrentValue[quest_counters::kStarBoxes], opened[2]);
  EXPECT_TRUE(game.services.log.Errors().empty());
}

}  // namespace
}  // namespace scrappers
