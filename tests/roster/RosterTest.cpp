/*
 * Checks how the roster screen presents the collection. The tests set ownership, levels, trophies
 * and points on the game manager, call Build, and read the entry's widgets at the scrapper's
 * index. Build does more than draw: it also takes trophies and raises ranks, so the number of
 * calls matters. One test covers the manager's sorting into four lists, and the last one lets
 * frames run to see when the roster rebuilds by itself.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/shaper/ArabicShaper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "roster/ScrapperScript.h"
#include "state/Numbers.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::OwnAll;
using testing::OwnOnly;

class RosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    Language table;
    table.Scrappers = "Scrappers";
    table.UNABLE_PANEL_TXT = "Find";
    table.POWER = "Power ";
    table.UPGRADE = "UPGRADE";
    table.MAX_RANK = "MAX";
    table.MAX_LEVEL = "Max level";
    for (std::size_t i = 0; i < 68; ++i) table.ScrappersNames[i] = "N" + std::to_string(i);
    ReplaceLang(table);
  }
  ScrapperScript& roster() { return *game.scene().FindAll<ScrapperScript>().front(); }
  // Ranks count from 1 and the table from 0, so the trophies needed to leave rank 1 are at index
  // 0.
  std::int32_t Threshold(std::int32_t rank) { return gm().MaxLevelTrph[static_cast<std::size_t>(rank - 1)]; }
  Game game;
  GameManager& gm() { return game.gm(); }
};

// Level goes before ownership: 11 puts a scrapper in the StarAble list and 12 in the StarYes list
// whether it is owned or not. Only below that does the owned flag decide, which leaves 0 and 9 as
// able.
TEST_F(RosterTest, SortingPutsEveryScrapperInExactlyOneListInItsOrder) {
  OwnOnly(gm(), {0, 3, 9});
  gm().ScrapperLevel[3] = 11;  // owned, at 11
  gm().ScrapperLevel[7] = 12;  // not owned, at 12
  gm().ScrapperLevel[8] = 11;  // not owned, at 11
  gm().SortScrappers();
  const auto ids = [](const std::vector<const ScrapperSO*>& list) {
    std::vector<int> out;
    for (const ScrapperSO* s : list) out.push_back(s->Id);
    return out;
  };
  EXPECT_EQ(ids(gm().AbleScrapalList), (std::vector<int>{0, 9}));
  EXPECT_EQ(ids(gm().StarAbleScrappers), (std::vector<int>{3, 8}));
  EXPECT_EQ(ids(gm().StarYesScrappers), (std::vector<int>{7}));
  // The five listed above are 0, 9, 3, 8 and 7; the other 63 are missing, starting with 1 because
  // 0 is owned.
  EXPECT_EQ(gm().UnableScrapalList.size(), 68u - 5u);
  EXPECT_EQ(gm().UnableScrapalList.front()->Id, 1);

  OwnAll(gm(), 11);
  EXPECT_TRUE(gm().AbleScrapalList.empty());
  EXPECT_EQ(gm().ScrappersCount(), 68);
}

TEST_F(RosterTest, TrophiesAtTheThresholdAdvanceOneRankPerBuild) {
  OwnOnly(gm(), {4});
  // Enough for three ranks, yet one Build takes only the first threshold and stops at rank 2.
  // UpdateScrapPanel differs here, as it can climb several ranks in one call.
  gm().ScrapperTrophys[4] = Threshold(1) + Threshold(2) + Threshold(3);
  roster().Build();
  EXPECT_EQ(gm().ScrapperLevelRank[4], 2);
  EXPECT_EQ(gm().ScrapperTrophys[4], Threshold(2) + Threshold(3));
  // The bar and caption show the values from before the step.
  EXPECT_EQ(roster().TrophyText[4]->Text(), "   " + std::to_string(Threshold(1) + Threshold(2) + Threshold(3)));
  EXPECT_EQ(roster().Rank[4]->picture.name, "badge/rank/1");

  // Exactly the threshold is enough: rank 2 becomes 3 and nothing is left over.
  gm().ScrapperTrophys[4] = Threshold(2);
  roster().Build();
  EXPECT_EQ(gm().ScrapperLevelRank[4], 3);
  EXPECT_EQ(gm().ScrapperTrophys[4], 0);
}

TEST_F(RosterTest, AtTheTopRankTrophiesAreStillTakenAndTheCaptionSaysSo) {
  OwnOnly(gm(), {4});
  gm().ScrapperLevelRank[4] = 35;
  // The rank stays at 35 but its threshold is still subtracted, so Threshold(35) + 3 trophies
  // become 3.
  gm().ScrapperTrophys[4] = Threshold(35) + 3;
  roster().Build();
  EXPECT_EQ(gm().ScrapperLevelRank[4], 35);
  EXPECT_EQ(gm().ScrapperTrophys[4], 3);
  EXPECT_EQ(roster().TrophyText[4]->Text(), "MAX");
}

TEST_F(RosterTest, PointsAtTheRequirementMarkTheEntryReadyEvenWhenMissing) {
  OwnOnly(gm(), {2});
  // MaxXp is indexed by level - 1, so entry 0 is what a level 1 scrapper needs. The three entries
  // below stand at the requirement, 40 above it and one point under it.
  const float needed = gm().BSO[2].MaxXp[0];
  gm().ScrapperPoints[2] = static_cast<std::int32_t>(needed);
  gm().ScrapperPoints[5] = static_cast<std::int32_t>(needed) + 40;  // missing, with points bought for it
  gm().ScrapperPoints[6] = static_cast<std::int32_t>(needed) - 1;
  roster().Build();
  EXPECT_EQ(roster().SliderText[2]->Text(), "UPGRADE");
  EXPECT_TRUE(roster().UpGrade[2]->ActiveSelf());
  EXPECT_EQ(roster().Progress[2]->color, platform::Color::Green());
  EXPECT_TRUE(roster().UnAblePanel[5]->ActiveSelf());
  EXPECT_TRUE(roster().UpGrade[5]->ActiveSelf());
  EXPECT_TRUE(roster().ScrapperButton[5]->Interactable());
  EXPECT_EQ(roster().SliderText[6]->Text(), std::to_string(gm().ScrapperPoints[6]) + "/" + FloatText(needed));
  EXPECT_FALSE(roster().UpGrade[6]->ActiveSelf());
  EXPECT_EQ(roster().Progress[6]->color, platform::Color::Magenta());
  EXPECT_EQ(roster().UnAblePanelText[5]->Text(), "<color=grey>Find N5</color>");
  EXPECT_EQ(roster().Level[2]->Text(), "Power <color=white>1</color>");
}

// Expected widgets for one level and ownership. The flags from able to trophies stand for
// AblePanel, UnAblePanel, PassiveEmpty, PassiveIs and TrophySLider being active.
struct Look {
  std::int32_t level;
  bool owned;
  bool able, unable, empty, is, trophies;
  // With points to spare: only a level that can still be upgraded offers it.
  const char* caption;
};

TEST_F(RosterTest, EachLevelAndOwnershipHasItsLook) {
  const Look looks[] = {
      {5, true, true, false, false, false, true, "UPGRADE"},
      {5, false, false, true, false, false, false, "UPGRADE"},
      {11, false, true, false, true, false, true, "Max level"},
      {11, true, true, false, true, false, true, "Max level"},
      {12, false, true, false, false, true, true, "Max level"},
  };
  // The same entry is rebuilt for each row, so Build must also switch off what the row before
  // switched on: going from level 11 to 12, PassiveEmpty has to disappear as PassiveIs appears.
  for (const Look& look : looks) {
    SCOPED_TRACE(::testing::Message() << look.level << (look.owned ? " owned" : " missing"));
    OwnOnly(gm(), {});
    gm().ScrapperHave[10] = look.owned;
    gm().ScrapperLevel[10] = look.level;
    gm().ScrapperPoints[10] = 100000;
    roster().Build();
    EXPECT_EQ(roster().SliderText[10]->Text(), look.caption);
    EXPECT_EQ(roster().UpGrade[10]->ActiveSelf(), look.level <= 10);
    EXPECT_EQ(roster().AblePanel[10]->ActiveSelf(), look.able);
    EXPECT_EQ(roster().UnAblePanel[10]->ActiveSelf(), look.unable);
    EXPECT_EQ(roster().PassiveEmpty[10]->ActiveSelf(), look.empty);
    EXPECT_EQ(roster().PassiveIs[10]->ActiveSelf(), look.is);
    EXPECT_EQ(roster().TrophySLider[10]->ActiveSelf(), look.trophies);
    // The fourth slot shows its gadget from level 10 on and the power star before that, so only
    // the two level 5 rows expect the star.
    EXPECT_EQ(roster().D[10]->picture, look.level >= 10 ? gm().BSO[10].GadgetAbl[3] : roster().PowerStar);
  }
}

TEST_F(RosterTest, TheHeaderLineCountsOwnedFirstAndLeadsWithTheCountInArabic) {
  OwnOnly(gm(), {0, 1, 2});
  roster().Build();
  EXPECT_EQ(roster().ScrappersCountText->Text(), "<color=white>Scrappers</color> 3/68");
  game.services.store.SetString("Language", "AR");
  Language table = Lang();
  table.POWER = "قوة ";
  ReplaceLang(table);
  roster().Build();
  // The count comes first and stays outside the shaper, so its digits are not turned into Hindu
  // ones. The coloured word goes in with its tags mirrored, the closing one in front.
  EXPECT_EQ(roster().ScrappersCountText->Text(),
            "3/68 " + platform::ShapeArabic(">/color<Scrappers>color=white<", {.hinduDigits = true}));
  EXPECT_TRUE(roster().Level[0]->Text().starts_with("<color=white>"));  // the number, coloured
}

}  // namespace
}  // namespace scrappers

namespace scrappers {
namespace {

TEST(RosterRefreshTest, TheRosterIsRebuiltOnReachingItsPageAndOnNewTexts) {
  testing::Game game;
  game.Start();
  ScrapperScript& roster = *game.scene().FindAll<ScrapperScript>().front();
  auto& pages = *game.Object("PagesScrollbar").GetComponent<platform::ScrollBar>();
  Language table;
  table.ScrappersNames[0] = "Tinbuckle";
  ReplaceLang(table);
  // This frame must come before the ownership change below. The new texts cause a rebuild, and a
  // rebuild after the change would already show scrapper 5 as owned.
  game.runner().RunFrames(1);
  EXPECT_EQ(roster.Name[0]->Text(), "Tinbuckle");  // the texts arrived

  game.gm().ScrapperHave[5] = true;
  game.runner().RunFrames(1);
  EXPECT_TRUE(roster.UnAblePanel[5]->ActiveSelf());  // not rebuilt while away from its page
  // Scrolling to the far end brings up the roster's page; one frame later the entry has caught up
  // with the flag without a call to Build.
  pages.SetValue(1);
  game.runner().RunFrames(1);
  EXPECT_FALSE(roster.UnAblePanel[5]->ActiveSelf());
}

}  // namespace
}  // namespace scrappers
