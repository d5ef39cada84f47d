// The two advert managers on the whole game: the remote configuration's values, the counted
// interstitial, the 20-gem video and the store page.
#include <gtest/gtest.h>

#include "economy/AdMAnagerRemote.h"
#include "economy/AdManager.h"
#include "platform/scene/Scene.h"
#include "support/Adverts.h"
#include "support/OpenBoxes.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::Layer;
using testing::StartWithConfig;
using testing::WatchAndClose;

// Plays adverts through the whole game and judges the two components on the "Adverts" object by
// their visible effects: what the advert layer shows, what the log holds, which balances move and
// which page the browser opens. Most tests hand a JSON text to StartWithConfig, trigger an advert,
// and use WatchAndClose to let game time pass and dismiss it. Each test, and each row of a table,
// builds its own Game, so that counters, balances and log lines start afresh.
AdMAnagerRemote& Remote(Game& game) { return *game.Object("Adverts").GetComponent<AdMAnagerRemote>(); }
AdManager& Manager(Game& game) { return *game.Object("Adverts").GetComponent<AdManager>(); }

TEST(AdvertManagers, TheCountedInterstitialComesOnEveryCountNumberthCall) {
  // One configuration and the calls, out of nine, after which an interstitial must be on screen.
  struct Case {
    const char* config;
    std::vector<int> shownOn;  // of calls 1 to 9
  };
  // The sign of the count makes no difference: -3 shows on calls 3, 6 and 9 just as 3 does. Zero
  // and a missing key both mean that none is shown, and the lowest 32-bit value has no multiple
  // among the first nine calls.
  const Case cases[] = {
      {R"({"CountNumber": 3})", {3, 6, 9}},
      {R"({"CountNumber": -3})", {3, 6, 9}},
      {R"({"CountNumber": 0})", {}},
      {R"({})", {}},
      {R"({"CountNumber": 1})", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {R"({"CountNumber": -1})", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {R"({"CountNumber": -2147483648})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    Game game;
    StartWithConfig(game, c.config);
    std::vector<int> shown;
    for (int call = 1; call <= 9; ++call) {
      Remote(game).showInterstitialCounter();
      // A call that shows nothing still counts, which the check for a Counter of 9 below confirms
      // for every row.
      if (!Layer(game).Showing()) continue;
      shown.push_back(call);
      // The advert has to be gone before the next call, or Showing() would still be true and that
      // call would be recorded as well.
      EXPECT_TRUE(WatchAndClose(game, 5.1));
    }
    EXPECT_EQ(shown, c.shownOn);
    // Counter holds the calls made, not the adverts shown, and isn't reset by a showing. It
    // reaches 9 even when the count is 0.
    EXPECT_EQ(Remote(game).Counter, 9);
    const auto errors = game.services.log.Errors();
    // These notices go to the error log, and std::count compares whole lines. One opening and one
    // closing line are expected for each advert, so with a count of 3 there are three of both.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "interstitial is showed now..."),
              static_cast<long>(c.shownOn.size()));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "interstitialclosed..."), static_cast<long>(c.shownOn.size()));
  }
}

TEST(AdvertManagers, TheCountedInterstitialComesAsABoxOpenedTapByTapCloses) {
  Game game;
  StartWithConfig(game, R"({"CountNumber": 2})");
  game.gm().Coins = 1000;
  std::vector<bool> shown;
  for (int box = 1; box <= 4; ++box) {
    // Nothing here calls the manager directly: the box's closing has to do it, once per box. With
    // a count of 2 the adverts fall on boxes 2 and 4.
    testing::OpenToTheEnd(*game.main().os, 1);
    shown.push_back(Layer(game).Showing());
    if (shown.back()) {
      EXPECT_TRUE(WatchAndClose(game, 5.1));
    }
  }
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(Remote(game).Counter, 4);
}

TEST(AdvertManagers, TheKeysGoIntoTheirFieldsAndTheNetworksTakeTheirsWhenTheLayerInitialises) {
  Game game;
  // Identifiers for two rewarded networks are given at once, and AdColonyAppID is deliberately a
  // number, to test both the choice of network and the handling of a wrong type.
  StartWithConfig(game, R"({"AdmobBannerID": "ca-b", "AdmobRewaredID": "ca-r", "VelmoAppID": "v-app",
                            "VelmoInterstitialID": "v-i", "IronsourceRewaredID": "iron", "AdColonyAppID": 12,
                            "CountNumber": 4})");
  AdMAnagerRemote& remote = Remote(game);
  EXPECT_EQ(AdMAnagerRemote::instance, &remote);
  EXPECT_EQ(remote.AdmobBannerID, "ca-b");
  EXPECT_EQ(remote.AdmobRewaredID, "ca-r");
  EXPECT_EQ(remote.VelmoAppID, "v-app");
  EXPECT_EQ(remote.IronsourceRewaredID, "iron");
  EXPECT_EQ(remote.AdColonyAppID, "") << "a number where a text belongs reads as the default";
  EXPECT_TRUE(game.services.log.Has("remote configuration: AdColonyAppID holds 12, not a text; the default is used"));
  EXPECT_EQ(remote.CountNumber, 4);
  EXPECT_EQ(AdMAnagerRemote::StringKeys().size(), 28u);
  // The first and last keys are pinned together with the size, so a key added at either end of the
  // table shows up here.
  EXPECT_STREQ(AdMAnagerRemote::StringKeys().front().key, "AdmobBannerID");
  EXPECT_STREQ(AdMAnagerRemote::StringKeys().back().key, "IronsourceRewaredID");
  platform::AdvertisingLayer& layer = Layer(game);
  ASSERT_TRUE(layer.Initialised());
  EXPECT_EQ(layer.NetworkFor(platform::AdvertKind::Banner), "AdMob");
  EXPECT_EQ(layer.NetworkFor(platform::AdvertKind::Interstitial), "Velmo");
  // AdMob is chosen for rewarded videos although an Ironsource identifier is configured too.
  EXPECT_EQ(layer.NetworkFor(platform::AdvertKind::Rewarded), "AdMob");
}

TEST(AdvertManagers, UntilTheFetchCompletesNothingIsInitialisedAndAnUnreachableOneGivesTheDefaults) {
  Game game;
  // The address is set in the callback given to Start, and the request then stays pending until
  // the test answers it.
  game.Start([](MainScene& main) { main.config->address = "http://config.test/adverts.json"; });
  game.runner().RunFrames(30);
  EXPECT_FALSE(Layer(game).Initialised());
  // Status 0 with an empty body and an error text stands for a connection that never got an HTTP
  // answer.
  for (const auto& request : game.services.http.Pending())
    if (request->Url() == "http://config.test/adverts.json") request->Finish(0, "", "Couldn't connect to server");
  game.runner().RunFrames(2);
  EXPECT_TRUE(Layer(game).Initialised());
  EXPECT_EQ(Remote(game).CountNumber, 0);
  // With no identifiers configured, the layer falls back on "House".
  EXPECT_EQ(Layer(game).NetworkFor(platform::AdvertKind::Rewarded), "House");
}

TEST(AdvertManagers, ASecondManagerRemovesItselfAndFetchesNothing) {
  Game game;
  StartWithConfig(game, "{}");
  AdMAnagerRemote& first = Remote(game);
  platform::SceneObject& other = game.scene().CreateObject("OtherAdverts");
  auto& second = other.AddComponent<AdMAnagerRemote>();
  second.config = first.config;
  second.ads = first.ads;
  // Counted before any frame runs for the second manager, so a fetch begun by it would raise the
  // number.
  const std::size_t pending = game.services.http.Pending().size();
  game.runner().RunFrames(2);
  EXPECT_EQ(AdMAnagerRemote::instance, &first);
  // The whole object goes, not just the component on it.
  EXPECT_EQ(game.scene().Find("OtherAdverts", true), nullptr);
  EXPECT_EQ(game.services.http.Pending().size(), pending);
}

TEST(AdvertManagers, TheVideoPaysTwentyGemsOnlyWhenWatchedToTheEnd) {
  struct Case {
    double watch;
    std::int32_t gems;
    const char* line;
  };
  // The rows lie on both sides of the video's full length: 15.1 seconds completes it and 14.0 does
  // not. Even a video closed at once closes normally and logs its result.
  const Case cases[] = {
      {15.1, 20, "Closed rewarded from: House -> Completed True"},
      {14.0, 0, "Closed rewarded from: House -> Completed False"},
      {0, 0, "Closed rewarded from: House -> Completed False"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watch);
    Game game;
    StartWithConfig(game, "{}");
    const std::int32_t before = game.gm().Gems;
    Manager(game).ShowRewardedvideoAd();
    EXPECT_TRUE(WatchAndClose(game, c.watch));
    EXPECT_EQ(game.gm().Gems, before + c.gems);
    EXPECT_TRUE(game.services.log.Has(c.line));
  }
}

TEST(AdvertManagers, TheRemoteManagersVideoOnlyLogs) {
  Game game;
  StartWithConfig(game, "{}");
  GameManager& gm = game.gm();
  const std::int32_t coins = gm.Coins, gems = gm.Gems, stars = gm.Stars;
  Remote(game).showRewardedVideo();
  // The video is watched to its end, so the unchanged balances can't be put down to an early
  // close.
  EXPECT_TRUE(WatchAndClose(game, 15.1));
  EXPECT_EQ(gm.Coins, coins);
  EXPECT_EQ(gm.Gems, gems);
  EXPECT_EQ(gm.Stars, stars);
  EXPECT_TRUE(game.services.log.Has("video showed..."));
  EXPECT_TRUE(game.services.log.Has("Closed rewarded from: House -> Completed True"));
}

TEST(AdvertManagers, TheStorePageOpensItsAddress) {
  Game game;
  StartWithConfig(game, "{}");
  Manager(game).StorePageAddress = "http://127.0.0.1:9/maker";
  Manager(game).OpenStorePage();
  // An assertion, because calling back() on an empty list is undefined.
  ASSERT_FALSE(game.services.browser.opened.empty());
  EXPECT_EQ(game.services.browser.opened.back(), "http://127.0.0.1:9/maker");
}

}  // namespace
}  // namespace scrappers
