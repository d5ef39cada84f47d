/*
 * Opens boxes in a running game and checks what is charged, shown, heard and felt. Some tests call
 * OpenScript directly; others press named buttons or tap the screen and then run frames. A box
 * goes from its own panel to the money panel, then through its items until the overlay closes.
 * Each panel holds taps back for half a second, 30 frames, so the tests run 31 before the next
 * step. Where a test goes through several cases in one game, it must close or finish the last box
 * before it opens another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "boxes/BoxPrefabData.h"
#include "boxes/OpenScript.h"
#include "effects/RevealMotion.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Button.h"
#include "platform/ui/CountUp.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;

// Each test gets a new fixture and so a new game, but the cases looped over inside one test share
// that game and must reset what they depend on.
class BoxOpeningTest : public ::testing::Test {
 protected:
  // Only these three texts are set in the new table. The payment test compares the alerts with
  // them, so it does not depend on the wording of a shipped language.
  void SetUp() override {
    game.Start();
    Language table;
    table.NOT_ENOUGH_COINS = "Not enough coins";
    table.NOT_ENOUGH_GEMS = "Not enough gems";
    table.NOT_ENOUGH_BLINGS = "Not enough star points";
    ReplaceLang(table);
  }
  Game game;
  GameManager& gm() { return game.gm(); }
  OpenScript& os() { return *game.main().os; }
  bool OverlayOpen() { return os().OpenPanel->ActiveSelf(); }
  // The newest alert is the last child of the alerts' parent, and no alert reads as an empty
  // string. Older alerts may still be there, so this tells which came last, not how many there
  // are.
  std::string LastAlert() {
    platform::SceneObject& alerts = *gm().CanvasTransform;
    if (alerts.ChildCount() == 0) return "";
    return alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text();
  }
};

// One attempt at a box: the balances before and after it, and the place in qCurrentValue that must
// count it if it opens. `alert` is read only for a refused box.
struct Payment {
  std::int32_t kind, coins, gems, stars;
  bool adChest;
  bool opens;
  std::int32_t coinsAfter, gemsAfter, starsAfter;
  std::size_t counter;
  const char* alert;
};

// The paid kinds are tried at their price and one below it: 200 coins open kind 1 and leave 0,
// while 199 are refused and stay 199. Kind 2 costs 100 star points and kind 3 costs 50 gems. Kinds
// 0 and 4 are free, and so is kind 2 when isAdChest is set.
TEST_F(BoxOpeningTest, EachKindChargesItsPriceOrRefusesWithAnAlert) {
  const Payment cases[] = {
      {1, 200, 0, 0, false, true, 0, 0, 0, 8, ""},
      {1, 199, 0, 0, false, false, 199, 0, 0, 8, "Not enough coins"},
      {2, 0, 0, 100, false, true, 0, 0, 0, 10, ""},
      {2, 0, 0, 99, false, false, 0, 0, 99, 10, "Not enough star points"},
      {2, 0, 0, 0, true, true, 0, 0, 0, 7, ""},
      {3, 0, 50, 0, false, true, 0, 0, 0, 9, ""},
      {3, 0, 49, 0, false, false, 0, 49, 0, 9, "Not enough gems"},
      {0, 0, 0, 0, false, true, 0, 0, 0, 7, ""},
      {4, 0, 0, 0, false, true, 0, 0, 0, 7, ""},
  };
  for (const Payment& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << (c.adChest ? " advert" : ""));
    // The row before may have left the overlay open, which would make a refused box look opened.
    // The counters go back to 0 for the same reason, so that a 1 below can only come from this
    // row.
    os().OpenPanel->SetActive(false);
    gm().qCurrentValue.assign(15, 0);
    gm().Coins = c.coins;
    gm().Gems = c.gems;
    gm().Stars = c.stars;
    // Set in every row, so that the advert row's true does not reach the rows after it.
    os().isAdChest = c.adChest;
    os().OpenBox(c.kind);
    EXPECT_EQ(OverlayOpen(), c.opens);
    EXPECT_EQ(gm().Coins, c.coinsAfter);
    EXPECT_EQ(gm().Gems, c.gemsAfter);
    EXPECT_EQ(gm().Stars, c.starsAfter);
    EXPECT_EQ(gm().qCurrentValue[c.counter], c.opens ? 1 : 0);
    if (!c.opens) {
      EXPECT_EQ(LastAlert(), c.alert);
    }
    if (c.opens) {
      EXPECT_EQ(os().itemsRemain, os().Boxes[static_cast<std::size_t>(c.kind)].ItemsCount);
      EXPECT_EQ(os().BoxImage->picture, c.adChest ? os().AdBoxSprite : os().Boxes[static_cast<std::size_t>(c.kind)].MainSprite);
      // No frame has run since the box opened, so the first panel's button is still held back.
      EXPECT_FALSE(os().ButtonPanels[0]->Interactable());
    }
  }
}

// The candy layer's own thresholds would send it away for these, but the box is refused: it must
// stay, and its routine run on, rather than be gone for good.
TEST_F(BoxOpeningTest, ARefusedBoxLeavesTheCandyLayerAsItWas) {
  struct Case {
    const char* button;
    std::int32_t gems, stars;
  };
  // Each case lacks the currency its box asks for but holds plenty of another: 150 gems do not
  // help with star points, nor 60 star points with gems.
  const Case cases[] = {{"Box2", 150, 0}, {"Box3", 0, 60}};  // Box2 while adverts are not ready
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    game.Object("NicknamePanel").SetActive(false);
    gm().Coins = 0, gm().Gems = c.gems, gm().Stars = c.stars;
    game.runner().RunFrames(31);
    // Compared with the count after the press rather than with a fixed number, so both a stopped
    // routine and a second one started beside it would show.
    const std::size_t candyRoutines = game.scene().Routines().CountRunning(gm(), "CandyBackg");
    ASSERT_TRUE(game.runner().Press(c.button));
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(game.Object("Candy").ActiveSelf());
    EXPECT_TRUE(gm().SkullCandy);
    EXPECT_EQ(game.scene().Routines().CountRunning(gm(), "CandyBackg"), candyRoutines);
  }
}

// 5 is the first number past the last kind and -1 the first below kind 0. The 1000 coins would be
// enough for a paid box, so an unchanged balance means that nothing was charged.
TEST_F(BoxOpeningTest, KindsOutsideTheFiveChangeNothing) {
  gm().Coins = 1000;
  const std::vector<std::int32_t> counters = gm().qCurrentValue;
  for (const std::int32_t kind : {5, -1}) {
    os().OpenBox(kind);
    EXPECT_FALSE(OverlayOpen());
  }
  EXPECT_EQ(gm().Coins, 1000);
  EXPECT_EQ(gm().qCurrentValue, counters);
}

TEST_F(BoxOpeningTest, APanelsButtonTakesNoTapForHalfASecond) {
  ASSERT_TRUE(game.runner().Press("Box0"));
  EXPECT_TRUE(OverlayOpen());
  EXPECT_FALSE(game.runner().Press("BoxTap"));
  game.runner().RunFrames(29);  // 29 frames of 1/60 s: not yet half a second
  // This refused press must not start the wait again: one more frame makes 30 in all, and the
  // button then works.
  EXPECT_FALSE(game.runner().Press("BoxTap"));
  game.runner().RunFrames(1);
  EXPECT_TRUE(game.runner().Press("BoxTap"));
  EXPECT_TRUE(game.Object("MoneyPanel").ActiveSelf());
}

// A tap that the tap guard holds back ends the panel's show in its end state and takes no step;
// with motion turned down every show starts there.
TEST_F(BoxOpeningTest, ATapDuringAShowLandsInItsEndStateAndTakesNoStep) {
  game.Object("NicknamePanel").SetActive(false);
  // Gives the show that runs on a panel. The pointer is followed unchecked, so the named panel
  // must have a RevealMotion.
  const auto show = [&](const char* panel) -> RevealMotion& {
    return *game.Object(panel).GetComponent<RevealMotion>();
  };
  platform::SceneObject& box = os().BoxImage->Owner();
  ASSERT_TRUE(game.runner().Press("Box0"));
  // 12 frames are 0.2 s, within the half second in which the panel takes no tap, so the show is
  // caught midway.
  game.runner().RunFrames(12);
  EXPECT_TRUE(show("BoxPanel").Running());
  EXPECT_NE(box.LocalRotation(), 0) << "the box shakes";
  // The tap is reported as taken although the box does not move on: it is used up by ending the
  // show.
  EXPECT_TRUE(game.runner().Tap({540, 960}));
  EXPECT_FALSE(show("BoxPanel").Running());
  EXPECT_EQ(box.LocalRotation(), 0);
  EXPECT_TRUE(game.Object("BoxPanel").ActiveSelf()) << "no step taken";

  game.runner().RunFrames(31);
  ASSERT_TRUE(game.runner().Tap({540, 960}));
  ASSERT_TRUE(game.Object("MoneyPanel").ActiveSelf());
  // Read once the money panel is up, so the comparison further down shows that the held-back tap
  // gave nothing a second time.
  const std::int32_t balances = gm().Coins + gm().Gems + gm().Stars;
  game.runner().RunFrames(4);
  const platform::CountUp& amount = *os().GivenMoneyCount->Owner().GetComponent<platform::CountUp>();
  // The label's text already holds the final amount, while CountUp shows a smaller figure on its
  // way there. The two agree only once the count has ended.
  EXPECT_NE(amount.Shown(), os().GivenMoneyCount->Text()) << "the amount counts up";
  EXPECT_TRUE(game.Object("MoneyPanelFlash").ActiveSelf());
  EXPECT_TRUE(game.runner().Tap({540, 960}));
  EXPECT_EQ(amount.Shown(), os().GivenMoneyCount->Text());
  EXPECT_FALSE(game.Object("MoneyPanelFlash").ActiveSelf());
  EXPECT_FLOAT_EQ(os().MoneyTypeImage->Owner().GetComponent<platform::TurnOver>()->width, 1);
  EXPECT_TRUE(game.Object("MoneyPanel").ActiveSelf());
  EXPECT_EQ(gm().Coins + gm().Gems + gm().Stars, balances);

  game.scene().Motion().SetReduced(true);
  // Box0 is pressed again below, so this box has to be over first.
  os().FinishOpenBox();  // the rest of the box given at once, as at a quit
  game.runner().RunFrames(31);
  ASSERT_TRUE(game.runner().Press("Box0"));
  // The same 12 frames after which the show was running and the box shaking above.
  game.runner().RunFrames(12);
  EXPECT_FALSE(show("BoxPanel").Running());
  EXPECT_EQ(box.LocalRotation(), 0);
}

TEST_F(BoxOpeningTest, TheBackgroundFollowsTheTheme) {
  EXPECT_EQ(os().bgState, 7);
  os().OpenBox(0);
  game.runner().RunFrames(1);
  // State 7 takes its backdrop from place 6 but its colour and icons from place 7. State 4,
  // further down, uses place 4 for the backdrop and the icon colour alike, so the places cannot be
  // taken as equal for every state.
  EXPECT_EQ(os().BG->picture, os().BGSprites[6]);
  EXPECT_EQ(os().BgIconsParant->GetComponent<platform::Image>()->color, os().BGColor[7]);
  EXPECT_EQ(os().BgIconsParant->Child(0).Child(0).GetComponent<platform::Image>()->picture, os().BGImages[7]);
  os().ChangeBgState(4);
  game.runner().RunFrames(1);
  EXPECT_EQ(os().BG->picture, os().BGSprites[4]);
  // The parent's children are groups with no image of their own; the icons are one level further
  // down.
  EXPECT_EQ(os().BgIconsParant->Child(1).GetComponent<platform::Image>(), nullptr);
  EXPECT_EQ(os().BgIconsParant->Child(1).Child(2).GetComponent<platform::Image>()->color, os().BgImagesColor[4]);
}

TEST_F(BoxOpeningTest, AWholeBoxByItsButtonsEndsClosedWithZeroItemsLeft) {
  game.Object("NicknamePanel").SetActive(false);  // as once a nickname is chosen
  gm().Coins = 0;
  ASSERT_TRUE(game.runner().Press("Box0"));
  EXPECT_FALSE(game.Object("Candy").ActiveSelf());
  // Each pass waits out the tap guard and then taps the same point, whichever panel is up. The
  // limit of 40 makes a box that never closes fail the check below instead of looping for ever.
  for (int step = 0; step < 40 && OverlayOpen(); ++step) {
    game.runner().RunFrames(31);
    EXPECT_TRUE(game.runner().Tap({540, 960}));
  }
  EXPECT_FALSE(OverlayOpen());
  // One more frame lets the label catch up with the last item.
  game.runner().RunFrames(1);
  EXPECT_EQ(os().ItemsRemain->Text(), "0");
  EXPECT_TRUE(game.Object("Candy").ActiveSelf());
  EXPECT_TRUE(game.Object("MainPanel").ActiveSelf());
  EXPECT_GT(gm().Coins + gm().Gems + gm().Stars, 0);
  EXPECT_TRUE(game.services.log.Errors().empty());
}

// The widget is put together by hand, so its label, shadow and outline must be handed to it before
// the first frame. After that only isBought or the language changes, and a single frame must be
// enough for the label to follow.
TEST_F(BoxOpeningTest, TheOfferLabelShowsWhetherItWasBoughtInTheCurrentLanguage) {
  Language french;
  french.OFFER_FREE = "GRATUIT";
  french.CLAIMED = "Récupéré";
  ReplaceLang(french);
  platform::SceneObject& offer = game.scene().CreateObject("Offer");
  auto& label = offer.AddComponent<platform::Label>();
  auto& widget = offer.AddComponent<BoxPrefabData>();
  widget.GetText = &label;
  widget.GetTextShadow = &offer.AddComponent<platform::TextShadow>();
  widget.GetTextOutline = &offer.AddComponent<platform::TextOutline>();
  game.runner().RunFrames(1);
  EXPECT_EQ(label.Text(), "GRATUIT");
  EXPECT_EQ(label.GetColor(), platform::Color::Green());
  EXPECT_TRUE(widget.GetTextShadow->Enabled() && widget.GetTextOutline->Enabled());
  widget.isBought = true;
  game.runner().RunFrames(1);
  EXPECT_EQ(label.Text(), "Récupéré");
  EXPECT_EQ(label.GetColor(), platform::Color::Black());
  EXPECT_FALSE(widget.GetTextShadow->Enabled() || widget.GetTextOutline->Enabled());
  // Another language's texts arrive while the label shows.
  Language spanish;
  spanish.OFFER_FREE = "GRATIS";
  spanish.CLAIMED = "Reclamado";
  ReplaceLang(spanish);
  game.runner().RunFrames(1);
  EXPECT_EQ(label.Text(), "Reclamado");
  // The way back must work too: a label that has shown the bought text returns to the free one.
  widget.isBought = false;
  game.runner().RunFrames(1);
  EXPECT_EQ(label.Text(), "GRATIS");
}

TEST_F(BoxOpeningTest, EachRevealPanelIsHeardAsItAppears) {
  game.Object("NicknamePanel").SetActive(false);  // as once a nickname is chosen
  struct Case {
    const char* what;
    std::function<void()> collection;
    const char* panel;  // the second tap's panel
    // Matched as the start of the clip's name, so "sound/jingle/" accepts any jingle.
    std::string clip;
  };
  // The collection decides the second tap's panel: a few scrappers owned give points, none owned
  // gives a new scrapper, and all owned at level 11 give a star power.
  const Case cases[] = {
      {"points", [&] { testing::OwnOnly(gm(), {0, 1, 2}); }, "ScrapperPointsPanel", "sound/points"},
      {"a new scrapper", [&] { testing::OwnOnly(gm(), {}); }, "NewScrapperPanel", "sound/jingle/"},
      {"a star power", [&] { testing::OwnAll(gm(), 11); }, "StarPowerPanel", "sound/star-power"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.collection();
    // With the chances at 0, a player who owns some scrappers gets points and no new one. A player
    // who owns none must still get a new scrapper, which the second case relies on.
    for (auto& box : os().Boxes) box.NewScrapperChance.assign(box.NewScrapperChance.size(), 0);
    ASSERT_TRUE(game.runner().Press("Box0"));
    game.runner().RunFrames(31);
    ASSERT_TRUE(game.runner().Press("BoxTap"));
    game.runner().RunFrames(1);
    const std::string currency = game.services.audio.played.back().clip;
    // Which currency the box gives is drawn at random, so any of the three sounds will do.
    EXPECT_TRUE(currency == "sound/coins" || currency == "sound/gems" || currency == "sound/stars") << currency;
    game.runner().RunFrames(31);
    ASSERT_TRUE(game.runner().Press("MoneyTap"));
    game.runner().RunFrames(1);
    EXPECT_TRUE(game.Object(c.panel).ActiveInHierarchy());
    EXPECT_TRUE(game.services.audio.played.back().clip.starts_with(c.clip)) << game.services.audio.played.back().clip;
    if (c.clip == "sound/points") {
      // The next item shows the panel again, and is heard again.
      const std::size_t before = game.services.audio.played.size();
      game.runner().RunFrames(31);
      ASSERT_TRUE(game.runner().Press("ScrapperPointsTap"));
      game.runner().RunFrames(1);
      // The clip has the same name as the one before, so only a longer list proves that it was
      // played again.
      ASSERT_GT(game.services.audio.played.size(), before);
      EXPECT_EQ(game.services.audio.played.back().clip, "sound/points");
    }
    // Taps through the rest of the box so that the next case can press Box0. The result of each
    // tap does not matter here, only that the overlay closes.
    for (int step = 0; step < 40 && OverlayOpen(); ++step) {
      game.runner().RunFrames(31);
      game.runner().Tap({540, 960});
    }
    ASSERT_FALSE(OverlayOpen());
    game.runner().RunFrames(31);
  }
}

// Only a rare or better find is felt, a rarer one more strongly, and nothing with motion turned down.
TEST_F(BoxOpeningTest, ARareOrBetterRevealRumblesAControllerUnlessMotionIsDown) {
  game.Object("NicknamePanel").SetActive(false);
  // Returns a step to be run later, when its case comes up, so `rarity` is captured by value. The
  // step gives the player everything at level 1 and then takes away the first scrapper of that
  // rarity, leaving one possible find.
  const auto missingOnly = [&](std::int32_t rarity) {
    return [this, rarity] {
      testing::OwnAll(gm(), 1);
      for (const ScrapperSO& s : gm().BSO)
        if (s.Rarity == rarity) {
          gm().ScrapperHave[static_cast<std::size_t>(s.Id)] = false;
          break;
        }
      // The draw reads lists made from ScrapperHave, so they have to be sorted anew after the
      // change above.
      gm().SortScrappers();
    };
  };
  struct Case {
    const char* what;
    std::function<void()> collection;
    bool reduced;
    // The number of rumbles expected from the reveal.
    std::size_t felt;
  };
  const Case cases[] = {
      {"a common new scrapper", missingOnly(0), false, 0},
      {"a rare new scrapper", missingOnly(1), false, 1},
      {"a legendary new scrapper", missingOnly(5), false, 1},
      {"a rare one with motion down", missingOnly(1), true, 0},
      {"a star power", [&] { testing::OwnAll(gm(), 11); }, false, 1},
      {"a star power with motion down", [&] { testing::OwnAll(gm(), 11); }, true, 0},
  };
  std::vector<float> strengths;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.services.haptics.felt.clear();
    game.scene().Motion().SetReduced(c.reduced);
    c.collection();
    // With the chances at 100 the one missing scrapper is sure to come at the second tap. Where
    // all are owned at level 11 there is none to find, and a star power comes instead.
    for (auto& box : os().Boxes) box.NewScrapperChance.assign(box.NewScrapperChance.size(), 100);
    ASSERT_TRUE(game.runner().Press("Box0"));
    game.runner().RunFrames(31);
    ASSERT_TRUE(game.runner().Press("BoxTap"));
    game.runner().RunFrames(31);
    ASSERT_TRUE(game.runner().Press("MoneyTap"));
    game.runner().RunFrames(1);
    EXPECT_EQ(game.services.haptics.felt.size(), c.felt);
    // Collected across the cases in their order, so the rare find comes first, the legendary one
    // second and the star power last.
    for (const auto& felt : game.services.haptics.felt) strengths.push_back(felt.strength);
    os().FinishOpenBox();
    game.runner().RunFrames(31);
  }
  // Three cases expect a rumble. The assertion also stops the test before the indexes below could
  // run past the end.
  ASSERT_EQ(strengths.size(), 3u);
  EXPECT_LT(strengths[0], strengths[1]) << "a legendary find is felt more than a rare one";
}

}  // namespace
}  // namespace scrappers
