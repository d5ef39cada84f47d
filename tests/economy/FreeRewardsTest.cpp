// The free rewards of the Shop page and its bonus menu, played through the game's buttons with
// the frames driven here: a rewarded video watched to the end pays, one closed early does not,
// and each button stays locked for its cool-down.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/WaitTimer.h"
#include "localisation/Lang.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/Currency.h"
#include "support/Adverts.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::Layer;
using testing::StartBeforeTheConfig;
using testing::StartWithConfig;
using testing::WatchAndClose;

// Plays the free rewards as a player would: it presses a button by name, lets a video run for a
// chosen time, and reads balances, locks, labels and alerts afterwards. The fixture starts the
// game with an empty configuration and goes to the Shop page, where its tests begin. Time passes
// only as frames are run, so cool-downs of minutes can be checked to a fraction of a second. Two
// tests build their own Game instead, because they need a different start: one before the
// configuration has arrived, the other with Arabic stored as the language.
class FreeRewardsTest : public ::testing::Test {
 protected:
  FreeRewardsTest() {
    StartWithConfig(game, "{}");
    // EXPECT and not ASSERT, since ASSERT returns from the function, which a constructor does not
    // allow.
    EXPECT_TRUE(game.runner().Press("Nav0"));
    game.runner().RunFrames(60);
  }
  // Looked up on each call, not kept, so that a test can go on using it after game.Restart().
  WaitTimer& timer() { return *game.Object("FreeRewards").GetComponent<WaitTimer>(); }
  platform::Button& Button(const char* name) { return *game.Object(name).GetComponent<platform::Button>(); }
  std::string ShopCoinsLabel() {
    // The search starts at ShopPage because other pages have a label of the same name.
    return game.Object("ShopPage").FindDescendant("CoinsText")->GetComponent<platform::Label>()->Text();
  }
  std::string LastAlert() {
    platform::SceneObject& alerts = *game.gm().CanvasTransform;
    // Without this check, ChildCount() - 1 would wrap round when there are no alerts.
    if (alerts.ChildCount() == 0) return "";
    return alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text();
  }
  // The bonus menu, whose first opening shows an interstitial: it is closed again.
  void OpenMenu() {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(game.runner().Press("DailyBonus"));
    if (Layer(game).Showing()) {
      ASSERT_TRUE(WatchAndClose(game, 5.1));
    }
  }

  Game game;
};

// One free-reward button with what it pays and how many seconds it stays locked, counted from the
// press.
struct RewardCase {
  const char* button;
  Currency currency;
  std::int32_t payout;
  double coolDown;
};
const RewardCase kRewards[] = {
    {"FreeCoins", Currency::Coins, 30, 60},
    {"FreeGems", Currency::Gems, 30, 60},
    {"FreeStars", Currency::Stars, 30, 60},
    {"FreeShop", Currency::Coins, 400, 300},
};

TEST_F(FreeRewardsTest, AVideoWatchedToTheEndPaysAndOneClosedEarlyDoesNotAndTheButtonWaitsItsCoolDown) {
  OpenMenu();
  // The second pass presses the same buttons again, which works only because each case of the
  // first pass waits until its button is free.
  for (const bool watched : {true, false}) {
    for (const RewardCase& c : kRewards) {
      SCOPED_TRACE(std::string(c.button) + (watched ? " watched" : " closed early"));
      // A reference to the live balance, so the later check sees the payout; the copy below keeps
      // the old value.
      std::int32_t& balance = Balance(game.gm(), c.currency);
      const std::int32_t before = balance;
      // Taken before the press, because the lock runs from the press and not from the closing of
      // the video.
      const auto started = game.services.clock.NowMicros();
      ASSERT_TRUE(game.runner().Press(c.button));
      EXPECT_TRUE(Layer(game).Showing());
      EXPECT_FALSE(Button(c.button).Interactable());
      EXPECT_TRUE(WatchAndClose(game, watched ? 15.1 : 3));
      // The button says how long it stays locked.
      const double seconds = watched ? 15.1 : 3;
      const std::string wait = std::string(c.button) + "Wait";
      EXPECT_TRUE(game.Object(wait).ActiveInHierarchy());
      // Part seconds round up. After a full video, 60 - 15.1 = 44.9 gives 45 and the label "0:45";
      // the 300-second button closed after 3 seconds has 297 left and shows "4:57".
      const int left = static_cast<int>(std::ceil(c.coolDown - seconds));
      EXPECT_EQ(game.Object(wait).GetComponent<platform::Label>()->Text(),
                std::to_string(left / 60) + ":" + (left % 60 < 10 ? "0" : "") + std::to_string(left % 60));
      EXPECT_EQ(balance, before + (watched ? c.payout : 0));
      // Closed early, the player is told why nothing came.
      EXPECT_EQ(LastAlert() == Lang().VIDEO_CLOSED_EARLY, !watched) << LastAlert();
      game.runner().RunSeconds(5);  // the alert fades away
      EXPECT_TRUE(game.services.log.Has(std::string("Closed rewarded from: House -> Completed ") +
                                        (watched ? "True" : "False")));
      // Locked for the whole cool-down from the press, whatever became of the video.
      const double waited = static_cast<double>(game.services.clock.NowMicros() - started) / 1e6;
      // Measured from the clock, so the time of the video and the alert is already taken off.
      // About 20.1 seconds have gone after a watched video, leaving some 39.8 to run before the
      // check at 0.1 second short of the end.
      game.runner().RunSeconds(c.coolDown - waited - 0.1);
      EXPECT_FALSE(Button(c.button).Interactable());
      game.runner().RunSeconds(0.2);
      EXPECT_TRUE(Button(c.button).Interactable());
      // The waiting label is given one more frame to disappear after the button is free.
      game.runner().RunFrames(1);
      EXPECT_FALSE(game.Object(wait).ActiveSelf());
    }
  }
}

TEST_F(FreeRewardsTest, ThePlayerSeesTheNewBalanceWhenTheAdvertClosesAndItIsStored) {
  const std::int32_t before = game.gm().Coins;
  ASSERT_TRUE(game.runner().Press("FreeCoins"));
  EXPECT_EQ(Layer(game).line->Text(), "+30 " + Lang().COINS) << "the video says what it pays";
  EXPECT_EQ(ShopCoinsLabel(), std::to_string(before)) << "the payout is not in while the video runs";
  EXPECT_TRUE(WatchAndClose(game, 15.1));
  // Read straight after the advert closes, with no further frames run by the test, as is the
  // stored record below.
  EXPECT_EQ(ShopCoinsLabel(), std::to_string(before + 30));
  const PlayerData stored = platform::json::Parse<PlayerData>(game.services.store.GetString("SAVEDATA"));
  EXPECT_EQ(stored.Coins, before + 30);
}

TEST_F(FreeRewardsTest, ARestartEndsEveryCoolDown) {
  OpenMenu();
  for (const RewardCase& c : kRewards) {
    ASSERT_TRUE(game.runner().Press(c.button));
    // Closing at once is enough here, since the lock starts with the press whatever the video
    // does.
    EXPECT_TRUE(WatchAndClose(game, 0));
  }
  // None of the four cool-downs has run out by now, so buttons that are free afterwards owe it to
  // the restart.
  game.Restart();
  for (const RewardCase& c : kRewards) EXPECT_TRUE(Button(c.button).Interactable()) << c.button;
  EXPECT_EQ(timer().clickNbr, 0);
  EXPECT_FALSE(timer().chekeer);
}

TEST(FreeRewardsBeforeTheAdverts, APressSaysWhyNoVideoShowsAndLeavesTheButtonFree) {
  Game game;
  StartBeforeTheConfig(game);
  ASSERT_TRUE(game.runner().Press("Nav0"));
  game.runner().RunFrames(60);
  platform::SceneObject& alerts = *game.gm().CanvasTransform;
  // The old number of alerts is also the index of the next one, which the text check below relies
  // on.
  const std::size_t before = alerts.ChildCount();
  ASSERT_TRUE(game.runner().Press("FreeCoins"));
  EXPECT_FALSE(Layer(game).Showing());
  ASSERT_EQ(alerts.ChildCount(), before + 1);
  // Rules out a missing text, as two empty strings would pass the comparison that follows.
  EXPECT_FALSE(Lang().ADS_NOT_READY.empty());
  EXPECT_EQ(alerts.Child(before).GetComponentInChildren<platform::Label>()->Text(), Lang().ADS_NOT_READY);
  // No video means no lock; the player can try again straight away.
  EXPECT_TRUE(game.Object("FreeCoins").GetComponent<platform::Button>()->Interactable());
  // The configuration's time runs out, the layer starts with its defaults, and the press works.
  game.runner().RunSeconds(10);
  ASSERT_TRUE(Layer(game).Initialised());
  ASSERT_TRUE(game.runner().Press("FreeCoins"));
  EXPECT_TRUE(Layer(game).Showing());
  EXPECT_FALSE(game.Object("FreeCoins").GetComponent<platform::Button>()->Interactable());
}

TEST(FreeRewardsInArabic, TheBonusPanelAndTheVideoButtonsLeadFromTheRight) {
  Game game;
  // Stored before the game starts, so that the whole layout is built in Arabic.
  game.services.store.SetString("Language", "AR");
  StartWithConfig(game, "{}");
  ASSERT_TRUE(game.runner().Press("Nav0"));
  game.runner().RunFrames(60);
  ASSERT_TRUE(game.runner().Press("DailyBonus"));
  ASSERT_TRUE(WatchAndClose(game, 5.1));  // the menu's first opening shows an interstitial
  game.runner().RunFrames(1);
  // A larger x lies further to the right, so in Arabic the item that leads must have the greater
  // value.
  const auto x = [&](const char* name) { return game.Object(name).Position().x; };
  EXPECT_GT(x("ShopBonusPile"), x("ShopBonusWatch")) << "the coins lead, then the words and the button";
  EXPECT_GT(x("ShopBonusPile"), x("FreeShop"));
  for (const char* button : {"FreeCoins", "FreeGems", "FreeStars", "FreeShop"}) {
    EXPECT_GT(x((std::string(button) + "Icon").c_str()), x((std::string(button) + "Text").c_str())) << button;
  }
}

TEST_F(FreeRewardsTest, ThePressCounterShowsAnInterstitialOnTheFirstPressAndEverySixthAfter) {
  std::vector<int> shown;
  // Calls the counter directly and leaves the menu shut, so the first call here is the first one
  // counted. Thirteen calls are the fewest that show the gap of six twice.
  for (int press = 1; press <= 13; ++press) {
    timer().showInter();
    if (!Layer(game).Showing()) continue;
    shown.push_back(press);
    EXPECT_TRUE(WatchAndClose(game, 5.1));
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 7, 13}));
}

TEST_F(FreeRewardsTest, TheCountdownBringsTheGroupIntoViewAndAPressLocksItForAMinute) {
  OpenMenu();
  platform::SceneObject& label = game.Object("BonusCountdown");
  EXPECT_TRUE(label.ActiveInHierarchy());
  EXPECT_FALSE(game.Object("BonusGems").ActiveSelf());
  // Started again at 60 (the menu's opening started it while its interstitial showed), it
  // counts whole seconds, truncated.
  timer().chrono();
  game.runner().RunSeconds(0.5);
  EXPECT_EQ(label.GetComponent<platform::Label>()->Text(), "59");
  game.runner().RunSeconds(1);
  EXPECT_EQ(label.GetComponent<platform::Label>()->Text(), "58");
  EXPECT_FALSE(game.Object("BonusGems").ActiveSelf());
  game.runner().RunSeconds(58.6);
  EXPECT_FALSE(label.ActiveSelf());
  for (const char* name : {"BonusGems", "BonusMoreGames", "BonusStarBox"}) EXPECT_TRUE(game.Object(name).ActiveSelf());

  ASSERT_TRUE(game.runner().Press("BonusMoreGames"));
  EXPECT_TRUE(Layer(game).Showing()) << "the group's press shows an interstitial";
  // Pressing one button of the group locks all three.
  for (const char* name : {"BonusGems", "BonusMoreGames", "BonusStarBox"}) EXPECT_FALSE(Button(name).Interactable());
  // The store page opens once the interstitial has closed, so that nothing it brings is hidden.
  game.runner().RunFrames(2);
  EXPECT_TRUE(game.services.browser.opened.empty());
  ASSERT_TRUE(WatchAndClose(game, 5.1));
  game.runner().RunFrames(1);
  EXPECT_EQ(game.services.browser.opened, std::vector<std::string>{"https://scrappers.example.org/more-games"});
  // Each locked button says how long it stays so, in place of its caption.
  const auto shows = [&](const char* name, const char* part) {
    return game.Object(name).FindDescendant(std::string(name) + part)->ActiveInHierarchy();
  };
  // Brings the time since the press to 30 seconds by taking off the 5.1 of the interstitial and
  // the three single frames run above. Half of the minute is then left, hence "0:30".
  game.runner().RunSeconds(30 - 5.1 - 3 * game.runner().FrameSeconds());
  for (const char* name : {"BonusGems", "BonusMoreGames", "BonusStarBox"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(shows(name, "Wait"));
    EXPECT_FALSE(shows(name, "Text"));
    EXPECT_EQ(game.Object(name).FindDescendant(std::string(name) + "Wait")->GetComponent<platform::Label>()->Text(),
              "0:30");
  }
  // Reaches 59.8 seconds, still locked; the next 0.3 passes the full minute at 60.1.
  game.runner().RunSeconds(29.8);
  EXPECT_FALSE(Button("BonusGems").Interactable());
  game.runner().RunSeconds(0.3);
  for (const char* name : {"BonusGems", "BonusMoreGames", "BonusStarBox"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Button(name).Interactable());
    EXPECT_TRUE(shows(name, "Text"));
    EXPECT_FALSE(shows(name, "Wait"));
  }
}

TEST_F(FreeRewardsTest, TheMenuOpensWholeAndClosesToNothing) {
  OpenMenu();
  platform::SceneObject& menu = game.Object("ShopMenu");
  EXPECT_TRUE(menu.ActiveSelf());
  EXPECT_FLOAT_EQ(menu.LocalScale().x, 1.00008f);
  EXPECT_FLOAT_EQ(game.Object("ShopMenuCard").Position().y, 0);
  ASSERT_TRUE(game.runner().Press("ShopMenuClose"));
  // Exactly zero, and checked without running any frames after the press.
  EXPECT_EQ(menu.LocalScale().x, 0);
  EXPECT_EQ(menu.LocalScale().y, 0);
}

}  // namespace
}  // namespace scrappers
