/*
 * Plays the scrapper detail screen inside a started game and checks its texts, pictures and
 * alerts, and what its buttons do to the player's state. The tests write levels, points, coins,
 * trophies and ownership straight into the game manager, open a scrapper on the screen and read
 * the widgets back. Part of the drawing and the writing of the save happen as frames run, so the
 * place where a test runs its frames belongs to what it checks.
 */
#include <gtest/gtest.h>

#include "boxes/OpenScript.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/json/Json.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "roster/ScrapperInfo.h"
#include "roster/ScrapperScript.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::OwnOnly;

// GoogleTest makes a new object of this class for each test and calls SetUp on it, so a test may
// change levels or the language table without putting them back.
class ScrapperInfoTest : public ::testing::Test {
 protected:
  // The entries hold texts that differ from one another, so an expected label also tells which
  // entry the screen read. Entries not filled here keep their defaults, and the checks of the
  // content's own texts rely on that.
  void SetUp() override {
    game.Start();
    Language table;
    table.NOT_ENOUGH_MOENY = "coins";
    table.NOT_ENOUGH_POINTS = "points";
    table.MAX_LEVEL = "max";
    table.MAX_RANK = "top rank";
    table.MAX_POINT_LEVEL = "fully upgraded";
    table.MAX_PWOER_LEVEL = "star power owned";
    table.UPGRADE_TO_PWRLVL = "Up to";
    table.ADS = "now";
    table.POWERINFO = "Power";
    table.STAR_POWER_LOCKED_1 = "Raise";
    // The blank at the end belongs to the entry. The star power line for level 1 goes on with "7."
    // after this one blank, while the line for level 7 reads "to level  8" with two, because there
    // the screen adds another.
    table.STAR_POWER_LOCKED_2 = "to level ";
    table.STAR_POWER_FULL = ": all open";
    table.STAR_POWER_AVAILABLE = "star power in boxes";
    for (std::size_t i = 0; i < 68; ++i) table.ScrappersNames[i] = "N" + std::to_string(i);
    table.RARITIES = {"Common", "Rare", "Super", "Epic", "Mythic", "Legend", "Chroma"};
    ReplaceLang(table);
    OwnOnly(gm(), {0});
  }
  GameManager& gm() { return game.gm(); }
  ScrapperInfo& info() { return *game.scene().FindAll<ScrapperInfo>().front(); }
  // Parses the save as it lies in the store, not the manager's live state, so a caller runs a
  // frame after a change before reading it here.
  PlayerData Stored() { return platform::json::Parse<PlayerData>(game.services.store.GetString("SAVEDATA")); }
  // Alerts are children of the canvas transform, and those of earlier steps may still be there. A
  // test therefore compares the counts before and after a call, or reads the last child.
  std::size_t Alerts() { return gm().CanvasTransform->ChildCount(); }
  std::string LastAlert() {
    platform::SceneObject& alerts = *gm().CanvasTransform;
    // Without a child the index below would wrap around, so no alert at all is answered with an
    // empty text.
    if (alerts.ChildCount() == 0) return "";
    return alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text();
  }
  // Opens the screen for a scrapper at a level and draws one frame of it.
  void Show(std::int32_t id, std::int32_t level) {
    // The level is set first so that both the opening and the frame after it see the new value.
    gm().ScrapperLevel[static_cast<std::size_t>(id)] = level;
    info().ChangeCurrentBSO(id);
    game.runner().RunFrames(1);
  }
  Game game;
};

// One attempt at an upgrade, given relative to the price and the need of its level, so the rows
// repeat no amounts from the content. With coinsShort 1 the player holds price - 1 coins.
struct UpgradeCase {
  const char* what;
  std::int32_t level;
  std::int32_t coinsShort;   // coins below the price
  float pointsOver;          // points beyond the need (negative: short)
  bool owned;
  const char* alert;         // empty: the upgrade goes through
};

// The order of the checks shows in the rows with more than one reason to refuse. Level 1 short of
// both answers with the coins, and so does level 11 short of coins, although it can go no higher;
// with the full price level 11 answers "max". The row at level 4 shows that ownership is not asked
// for.
TEST_F(ScrapperInfoTest, TheUpgradeChecksCoinsThenTheLevelThenThePoints) {
  const UpgradeCase cases[] = {
      {"exactly enough", 1, 0, 0, true, ""},
      {"points to spare stay", 1, 0, 7, true, ""},
      {"one coin short", 1, 1, 0, true, "coins"},
      {"one point short", 1, 0, -1, true, "points"},
      {"short of both: the coins first", 1, 1, -1, true, "coins"},
      {"not owned", 4, 0, 0, false, ""},
      {"ten to eleven", 10, 0, 0, true, ""},
      {"eleven is the highest", 11, 0, 0, true, "max"},
      {"eleven, short of coins: the coins first", 11, 1, 0, true, "coins"},
      {"twelve", 12, 0, 0, true, "max"},
  };
  ScrapperSO& d = gm().BSO[0];
  // The shipped content asks no coins at 11 and 12; a price there shows the order of the checks.
  d.Prices[10] = d.Prices[11] = 100;
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Prices and needs are indexed by the level being left: level 1 uses entry 0, and the step
    // from 10 to 11 uses entry 9.
    const auto at = static_cast<std::size_t>(c.level - 1);
    const std::int32_t price = d.Prices[at];
    const auto points = static_cast<std::int32_t>(d.MaxXp[at] + c.pointsOver);
    gm().ScrapperHave[0] = c.owned;
    gm().ScrapperLevel[0] = c.level;
    gm().ScrapperPoints[0] = points;
    gm().Coins = price - c.coinsShort;
    // An upgrade in an earlier row leaves this panel open, and then the check on it below would
    // say nothing about the present row.
    info().NewSkinPanel->SetActive(false);
    info().ChangeCurrentBSO(0);
    // Counted after the opening and right before the call, so that a difference comes from the
    // upgrade alone.
    const std::size_t alertsBefore = Alerts();

    info().UpgradeScrapper();

    const bool upgraded = std::string(c.alert).empty();
    EXPECT_EQ(Alerts(), alertsBefore + (upgraded ? 0 : 1));
    if (!upgraded) {
      EXPECT_EQ(LastAlert(), c.alert);
    }
    // A refusal must leave level, coins and points as they were. A success raises the level by
    // one, takes the whole price, which leaves 0 coins, and keeps the points beyond the need, 7 in
    // the second row.
    EXPECT_EQ(gm().ScrapperLevel[0], upgraded ? c.level + 1 : c.level);
    EXPECT_EQ(gm().Coins, upgraded ? 0 : price - c.coinsShort);
    EXPECT_EQ(gm().ScrapperPoints[0], upgraded ? points - static_cast<std::int32_t>(d.MaxXp[at]) : points);
    EXPECT_EQ(info().NewSkinPanel->ActiveSelf(), upgraded);
    if (upgraded) {
      game.runner().RunFrames(1);  // several changes in one frame are stored together in the next
      EXPECT_EQ(Stored().ScrapperLevel[0], c.level + 1) << "stored at once";
    }
  }
}

// With 12 points in hand, a need of 10.5 is taken as 10 and leaves 2, 11.5 is taken as 12 and
// leaves 0, and 9.5 is taken as 10 and leaves 2. Rounding halves up would leave 1 in the first
// case; cutting off the fraction would leave 1 in the second and 3 in the third.
TEST_F(ScrapperInfoTest, UpgradePointsAreTakenRoundedHalvesToEven) {
  ScrapperSO& d = gm().BSO[0];
  for (const auto& [need, left] : {std::pair{10.5f, 2}, std::pair{11.5f, 0}, std::pair{9.5f, 2}}) {
    d.MaxXp[0] = need;
    // The round before raised the level and spent points and coins, so all three are set again. At
    // level 2 the need written to entry 0 would no longer be the one that counts.
    gm().ScrapperLevel[0] = 1;
    gm().ScrapperPoints[0] = 12;
    gm().Coins = d.Prices[0];
    info().ChangeCurrentBSO(0);
    info().UpgradeScrapper();
    EXPECT_EQ(gm().ScrapperPoints[0], left) << need;
  }
}

struct LevelLook {
  std::int32_t level;
  const char* starPowerLine;
  std::size_t lockedSlots;
  const char* badge;
  bool onPlatform;
};

// Four slots are locked at level 6, three at level 7, one at level 9 and none at level 10. The
// line names level 7 as the goal until it is reached and the next level after that, so level 9
// reads 10. Levels 11 and 12 both have a full bar, but they differ in the badge, the line, the
// button's text and the platform's picture.
TEST_F(ScrapperInfoTest, EachLevelShowsItsSkinSlotsBarAndStarPowerLine) {
  const LevelLook looks[] = {
      {1, "Raise N0 to level 7.", 4, "ui/star-locked", false},
      {6, "Raise N0 to level 7.", 4, "ui/star-locked", false},
      {7, "Raise N0 to level  8", 3, "ui/star-locked", false},
      {9, "Raise N0 to level  10", 1, "ui/star-locked", false},
      {10, "N0: all open", 0, "ui/star-locked", false},
      {11, "star power in boxes", 0, "ui/star-empty", true},
      {12, "N0: all open", 0, "ui/star", true},
  };
  const ScrapperSO& d = gm().BSO[0];
  for (const LevelLook& look : looks) {
    SCOPED_TRACE(::testing::Message() << "level " << look.level);
    Show(0, look.level);
    const auto at = static_cast<std::size_t>(look.level - 1);
    EXPECT_EQ(info().StarPowerText->Text(), look.starPowerLine);
    EXPECT_EQ(info().ScrapperImage->picture, d.IDFullySprite[at]);
    EXPECT_EQ(info().ScrapperName->Text(), d.SkinName[at]);
    EXPECT_EQ(info().PriceText->Text(), std::to_string(d.Prices[at]));
    EXPECT_EQ(info().PowerText->Text(), "Power   <color=white><size=20>" + std::to_string(look.level) + "</size></color>");
    EXPECT_EQ(info().StarPower->picture.name, look.badge);
    EXPECT_EQ(info().Platform->ActiveSelf(), look.onPlatform);
    EXPECT_EQ(info().Omber->ActiveSelf(), !look.onPlatform);
    std::size_t locked = 0;
    for (const auto& lock : info().Locked) locked += lock->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(locked, look.lockedSlots);
    // The last slot is the last to open, so it keeps its locked picture as long as a single lock
    // is shown.
    EXPECT_EQ(info().StarPower2->picture, look.lockedSlots > 0 ? d.GadgetUNAbl[3] : d.GadgetAbl[3]);
    if (look.onPlatform) {
      // A full bar, a blue button: nothing more to upgrade.
      EXPECT_EQ(info().LevelSlider->Fraction(), 1.0f);
      EXPECT_EQ(info().UpgradeImage->picture, info().BlueBtn);
      EXPECT_EQ(info().SliderText->Text(), "max");
      EXPECT_EQ(info().UpgradeText->Text(), look.level == 12 ? "star power owned" : "fully upgraded");
      EXPECT_EQ(info().Platforimage->picture, look.level == 12 ? info().GoldPlatf : info().SilverPlatf);
    } else {
      EXPECT_EQ(info().UpgradeText->Text(), "Up to  " + std::to_string(look.level + 1) + "  <color=green>now</color>");
    }
  }
}

// The need at level 3 is entry 2. One point less leaves the button blue and the bar magenta, and
// exactly the need turns both green.
TEST_F(ScrapperInfoTest, TheButtonTurnsGreenWhenThePointsAreThere) {
  const ScrapperSO& d = gm().BSO[0];
  gm().ScrapperPoints[0] = static_cast<std::int32_t>(d.MaxXp[2]) - 1;
  Show(0, 3);
  EXPECT_EQ(info().UpgradeImage->picture, info().BlueBtn);
  EXPECT_EQ(info().FillPart->color, platform::Color::Magenta());
  EXPECT_EQ(info().SliderText->Text(), std::to_string(gm().ScrapperPoints[0]) + "/" + std::to_string(static_cast<int>(d.MaxXp[2])));
  gm().ScrapperPoints[0] += 1;
  // The scrapper is not opened again here: a running frame has to pick up the changed points by
  // itself.
  game.runner().RunFrames(1);
  EXPECT_EQ(info().UpgradeImage->picture, info().GreenBtn);
  EXPECT_EQ(info().FillPart->color, platform::Color::Green());
}

// At level 10 all four slots are open, at level 7 only the first. The other three must go back to
// locked pictures, and to those of scrapper 5, or the slots of the scrapper opened before would
// stay on the screen.
TEST_F(ScrapperInfoTest, OpeningALevelSevenAfterALevelTenShowsItsOwnLockedSlots) {
  Show(0, 10);
  Show(5, 7);
  const ScrapperSO& d = gm().BSO[5];
  EXPECT_EQ(info().Gadget1->picture, d.GadgetAbl[0]);
  EXPECT_EQ(info().Gadget2->picture, d.GadgetUNAbl[1]);
  EXPECT_EQ(info().StarPower1->picture, d.GadgetUNAbl[2]);
  EXPECT_EQ(info().StarPower2->picture, d.GadgetUNAbl[3]);
}

TEST_F(ScrapperInfoTest, OpeningShowsTheRarityAndHidesTheTrophiesOfAScrapperNotOwned) {
  Show(0, 1);
  EXPECT_TRUE(info().Owner().ActiveSelf());
  EXPECT_FALSE(info().ScrappersPanel->ActiveSelf());
  EXPECT_TRUE(info().TrphLevelSliderObj->ActiveSelf());
  EXPECT_EQ(info().Line->picture, info().NemeBackground);
  EXPECT_EQ(info().Line->color, gm().BSO[0].RarityColor);
  EXPECT_EQ(info().SUPERATTACK->Text(), gm().BSO[0].SuperAttack);  // no translation in this table

  Show(50, 1);  // chromatic, not owned
  EXPECT_FALSE(info().TrphLevelSliderObj->ActiveSelf());
  EXPECT_EQ(info().Line->picture, info().Newchrom);
  EXPECT_EQ(info().Line->color, platform::Color::White());
  EXPECT_EQ(info().RarityText->Text(), "Chroma");
  EXPECT_EQ(info().RarityText->GetColor(), gm().BSO[50].RarityTextColor);
}

// A frame pays for one rank at most, by taking the present rank's threshold off the trophies.
// Starting from threshold(1) + threshold(2) + 3, the first frame reaches rank 2 and the second
// rank 3 with 3 trophies left, and five more frames change nothing because 3 is below
// threshold(3).
TEST_F(ScrapperInfoTest, TrophiesRaiseTheRankAStepAFrameAndAreNotCountedTwice) {
  // Ranks count from 1 and the table from 0, so the price of leaving rank 3 is entry 2.
  const auto threshold = [&](std::int32_t rank) { return gm().MaxLevelTrph[static_cast<std::size_t>(rank - 1)]; };
  gm().ScrapperTrophys[0] = threshold(1) + threshold(2) + 3;
  info().ChangeCurrentBSO(0);
  // Opening alone pays for nothing: the caption still sets the full number of trophies against the
  // first threshold.
  EXPECT_EQ(info().TrphLevelSlText->Text(), std::to_string(gm().ScrapperTrophys[0]) + "/" + std::to_string(threshold(1)));
  game.runner().RunFrames(1);
  EXPECT_EQ(gm().ScrapperLevelRank[0], 2);
  game.runner().RunFrames(1);
  EXPECT_EQ(gm().ScrapperLevelRank[0], 3);
  game.runner().RunFrames(5);
  EXPECT_EQ(gm().ScrapperLevelRank[0], 3);
  EXPECT_EQ(info().TrphLevelSlText->Text(), "3/" + std::to_string(threshold(3)));
  EXPECT_EQ(info().Rank->picture, gm().Rank[2]);
  // The stored trophies paid for the ranks: opening again or building the roster adds none.
  EXPECT_EQ(gm().ScrapperTrophys[0], 3);
  info().ChangeCurrentBSO(0);
  game.runner().RunFrames(3);
  game.scene().FindAll<ScrapperScript>().front()->Build();
  EXPECT_EQ(gm().ScrapperLevelRank[0], 3);

  // At the top the rank stays and the caption says so.
  gm().ScrapperLevelRank[0] = 35;
  gm().ScrapperTrophys[0] = threshold(35);
  info().ChangeCurrentBSO(0);
  game.runner().RunFrames(1);
  EXPECT_EQ(gm().ScrapperLevelRank[0], 35);
  // The threshold is taken off at the top as well, which leaves 0, though no rank is added for it.
  EXPECT_EQ(gm().ScrapperTrophys[0], 0);
  EXPECT_EQ(info().TrphLevelSlText->Text(), "top rank");
}

// The look's name in the player's language where the language has it, else the content's
// English one; shaped in Arabic as every shown text is.
TEST_F(ScrapperInfoTest, SkinNamesComeFromTheLanguageAndTheContentFillsTheGaps) {
  const ScrapperSO& d = gm().BSO[0];
  Language table = Lang();
  table.ScrappersSkinNames[0] = "Tinbuckle de la Casse";
  table.ScrappersSkinNames[1] = "Tinbuckle Rapiécé";
  // Each scrapper has 12 entries in a row, so a look is found at 12 * id + level - 1. This one is
  // scrapper 1 at level 12; entry 11, scrapper 0 at level 12, stays unfilled for the fallback
  // below.
  table.ScrappersSkinNames[12 + 11] = "Clonkers l'Indéboulonnable";
  ReplaceLang(table);
  Show(0, 1);
  EXPECT_EQ(info().ScrapperName->Text(), "Tinbuckle de la Casse");
  Show(0, 12);
  EXPECT_EQ(info().ScrapperName->Text(), d.SkinName[11]);
  Show(1, 12);
  EXPECT_EQ(info().ScrapperName->Text(), "Clonkers l'Indéboulonnable");

  gm().Coins = d.Prices[0];
  gm().ScrapperPoints[0] = static_cast<std::int32_t>(d.MaxXp[0]);
  // Scrapper 0 was last shown at level 12, so it goes back to 1 before the upgrade. The panel then
  // names the look just gained, level 2, which is entry 1.
  Show(0, 1);
  info().UpgradeScrapper();
  EXPECT_EQ(info().GetedScrapperName->Text(), "Tinbuckle Rapiécé");

  table.ScrappersSkinNames[2] = "تينباكل المبرشم";
  // The local table is a copy, so a new entry counts only after the table has been handed in
  // again.
  ReplaceLang(table);
  game.services.store.SetString("Language", "AR");
  Show(0, 3);
  EXPECT_EQ(info().ScrapperName->Text(), ShapeForDisplay(game.services.store, "تينباكل المبرشم"));
  // If shaping gave the text back unchanged, the check above would pass without proving anything;
  // this one rules that out.
  EXPECT_NE(info().ScrapperName->Text(), "تينباكل المبرشم");
}

TEST_F(ScrapperInfoTest, TheNewSkinPanelShowsTheSkinAndHoldsItsButtonHalfASecond) {
  gm().qCurrentValue[0] = 1;
  const ScrapperSO& d = gm().BSO[0];
  gm().Coins = d.Prices[0];
  gm().ScrapperPoints[0] = static_cast<std::int32_t>(d.MaxXp[0]);
  info().ChangeCurrentBSO(0);
  info().UpgradeScrapper();
  EXPECT_EQ(info().GetedScrapperName->Text(), d.SkinName[1]);
  EXPECT_EQ(info().FullScrapperSkinCl->picture, d.IDFullySprite[1]);
  EXPECT_EQ(info().RaritySkinText->Text(), "1 / " + std::to_string(info().maxScrapValue[0]) + "  Common");
  EXPECT_EQ(info().NewScrapSkinBg->picture, info().Mask);
  EXPECT_EQ(info().NewScrapSkinBg->color, d.BGColor);
  EXPECT_EQ(info().NewSkinLine->color, d.RarityColor);
  EXPECT_FALSE(info().ButtonPanelSkin->Interactable());
  // The button is still held after 29 frames and free after 31. The exact frame in between is left
  // open.
  game.runner().RunFrames(29);
  EXPECT_FALSE(info().ButtonPanelSkin->Interactable());
  game.runner().RunFrames(2);
  EXPECT_TRUE(info().ButtonPanelSkin->Interactable());

  // Set directly, without an opening or an upgrade, so GetNewSkin alone has to change the panel.
  // The line still carries the rarity colour of the call before, so white shows that the colour is
  // set anew.
  info().CurrentBSO = 50;  // chromatic
  info().GetNewSkin();
  EXPECT_EQ(info().NewScrapSkinBg->picture, info().Chromatic);
  EXPECT_EQ(info().NewSkinLine->picture, info().Newchrom);
  EXPECT_EQ(info().NewSkinLine->color, platform::Color::White());
}

// The detail screen's "Select" says what it did: an owned scrapper is taken and the player is
// told so; one not owned is refused as the icon grid refuses it, and the profile stays.
TEST_F(ScrapperInfoTest, SelectTakesAnOwnedScrapperAndSaysSoAndRefusesAMissingOne) {
  Language table = Lang();
  table.UNABLE_PANEL_TXT = "Still missing:";
  table.PROFILE_CHOSEN = "Your profile now";
  ReplaceLang(table);
  struct Case {
    std::int32_t id;
    bool owned;
    const char* alert;
  };
  const Case cases[] = {{30, false, "Still missing: N30"}, {30, true, "Your profile now"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned ? "owned" : "missing");
    // Plain braced lists cannot be operands of the conditional operator, so both sides name their
    // type.
    OwnOnly(gm(), c.owned ? std::initializer_list<int>{0, 30} : std::initializer_list<int>{0});
    // Set back to 0, so that the 30 expected for the owned scrapper can only come from the
    // selection below.
    gm().IconIndex = 0;
    info().ChangeCurrentBSO(c.id);
    info().SelectIconInfo();
    EXPECT_EQ(LastAlert(), c.alert);
    EXPECT_EQ(gm().IconIndex, c.owned ? c.id : 0);
    game.runner().RunFrames(1);
    EXPECT_EQ(Stored().IconIndex, c.owned ? c.id : 0);
  }
}

// The clips do not follow the order of the calls: the first call plays clip 0, the random one
// plays the clip drawn, and the last one plays clip 1.
TEST_F(ScrapperInfoTest, TheScrapperSpeaksItsLinesOnTheBoxOverlaysSource) {
  OpenScript& os = *game.main().os;
  const ScrapperSO& d = gm().BSO[7];
  info().ChangeCurrentBSO(7);
  auto& played = game.services.audio.played;
  // Sounds played before this point would shift the indexes checked below.
  played.clear();
  os.ScrapperAudiopanel1(info());
  // Fixes the next draw before the call that uses it. Clip 2 is neither of the two that the other
  // calls play, so a mix-up would show.
  game.services.random.Then(2);
  os.RandomScrapSound(info());
  os.ScrapperAudioPanel2(info());
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].clip, d.IDSound[0].name);
  EXPECT_EQ(played[1].clip, d.IDSound[2].name);
  EXPECT_EQ(played[2].clip, d.IDSound[1].name);
  EXPECT_EQ(played[0].source, os.Owner().Name());
  EXPECT_TRUE(info().Owner().ActiveSelf());
  EXPECT_FALSE(os.scrappers->ActiveSelf());
}

}  // namespace
}  // namespace scrappers
