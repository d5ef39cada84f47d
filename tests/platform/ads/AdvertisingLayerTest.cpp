/*
 * Drives the advertising layer through a headless scene and checks which network serves an advert,
 * how it counts down and closes, and what its callbacks report. One fixture builds the objects the
 * layer writes to, two networks whose identifiers a test can change, and a content function that
 * counts the adverts it supplies. A test sets the identifiers, initialises the layer, asks for an
 * advert, lets time pass on the runner and closes it by pressing the button named "Close". The
 * order matters: identifiers set after Initialise() are not seen, and requests made before it are
 * refused with a logged error.
 */
#include "platform/ads/AdvertisingLayer.h"

#include <gtest/gtest.h>

#include "platform/ads/BannerRoom.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace platform {
namespace {

// Returns the new component rather than its object, so a field of the layer can be wired in one
// line. T cannot be deduced and has to be named at each call.
template <class T>
T& Part(SceneObject& parent, const char* name) {
  return parent.AddChild(name).AddComponent<T>();
}

// The layer with the objects it shows, and two networks before the house one.
class AdvertisingLayerTest : public ::testing::Test {
 protected:
  AdvertisingLayerTest() {
    SceneObject& root = scene.CreateObject("Adverts");
    layer = &root.AddComponent<AdvertisingLayer>();
    SceneObject& banner = root.AddChild("Banner");
    layer->banner = &banner;
    layer->bannerPicture = &Part<Image>(banner, "BannerPicture");
    layer->bannerText = &Part<Label>(banner, "BannerText");
    layer->bannerNetwork = &Part<Label>(banner, "BannerNetwork");
    // The banner, like the screen below, starts hidden, so a test that finds it active knows that
    // the layer showed it.
    banner.SetActive(false);
    SceneObject& screen = root.AddChild("Screen");
    layer->screen = &screen;
    layer->picture = &Part<Image>(screen, "Picture");
    layer->headline = &Part<Label>(screen, "Headline");
    layer->line = &Part<Label>(screen, "Line");
    layer->network = &Part<Label>(screen, "Network");
    layer->countdownPanel = &screen.AddChild("Countdown");
    layer->countdown = &Part<Label>(*layer->countdownPanel, "CountdownText");
    layer->progress = &Part<Slider>(screen, "Progress");
    layer->close = &Part<Button>(screen, "Close");
    // Pressing "Close" through the runner reaches the layer by this link alone; without it those
    // presses would close nothing.
    layer->close->onPress.Add(*layer, &AdvertisingLayer::Close);
    screen.SetActive(false);
    // The headline ends in the number of the advert's kind, so a test can tell which kind was
    // asked for: "A box0" on the banner, "A box1" on an interstitial.
    layer->content = [this](AdvertKind kind) {
      ++served;
      return HouseAdvert{{"box/3"}, "A box" + std::to_string(static_cast<int>(kind)), "Play", "Done!", {}};
    };
    // The functions read `first` and `second` when they are called, not here, which lets a test
    // fill them in after the fixture is built. The order of the list is the order of preference.
    layer->adapters = {{"First", [this] { return first; }, {}}, {"Second", [this] { return second; }, {}}};
    runner.RunFrames(1);
  }

  void Watch(double seconds) { runner.RunSeconds(seconds); }
  // Asks for the whole hierarchy, so a close button that is itself active under a hidden screen
  // does not count as shown.
  bool CloseShown() const { return layer->close->Owner().ActiveInHierarchy(); }

  TestServices services;
  Scene scene{services.Get()};
  HeadlessRunner runner{scene, services.clock, 0.1};
  AdvertisingLayer* layer = nullptr;
  AdvertIdentifiers first;
  AdvertIdentifiers second;
  int served = 0;
};

TEST_F(AdvertisingLayerTest, EachKindComesFromTheFirstNetworkWithItsIdentifierAndTheHouseServesTheRest) {
  struct Case {
    AdvertIdentifiers first;
    AdvertIdentifiers second;
    const char* banner;
    const char* interstitial;
    const char* rewarded;
  };
  // Each kind is looked up on its own. In the last case First has only an interstitial identifier
  // and Second only a rewarded one, so each serves that kind and the banner falls to the house. In
  // the middle case both have all three, and First wins by its place in the list.
  const Case cases[] = {
      {{}, {}, "House", "House", "House"},
      {{"", "b-1", "i-1", "r-1"}, {"app", "b-2", "i-2", "r-2"}, "First", "First", "First"},
      {{"", "", "i-1", ""}, {"app", "", "", "r-2"}, "House", "First", "Second"},
  };
  for (const Case& c : cases) {
    first = c.first;
    second = c.second;
    // The same layer is initialised again for each case, so a new call must replace the
    // identifiers taken by the one before.
    layer->Initialise();
    EXPECT_EQ(layer->NetworkFor(AdvertKind::Banner), c.banner);
    EXPECT_EQ(layer->NetworkFor(AdvertKind::Interstitial), c.interstitial);
    EXPECT_EQ(layer->NetworkFor(AdvertKind::Rewarded), c.rewarded);
  }
  // The identifiers are taken when the layer initialises, not later.
  first = {"", "b-9", "i-9", "r-9"};
  EXPECT_EQ(layer->NetworkFor(AdvertKind::Banner), "House");
}

TEST_F(AdvertisingLayerTest, NothingShowsBeforeTheLayerIsInitialised) {
  int calls = 0;
  // Starts as true so that the false expected below can only have come from the callback.
  bool watched = true;
  layer->ShowRewardedVideo([&](bool completed, const std::string&) {
    ++calls;
    watched = completed;
  });
  layer->ShowInterstitial([&] { ++calls; });
  layer->ShowBanner();
  EXPECT_EQ(calls, 1) << "the rewarded video reports at once that it was not watched";
  EXPECT_FALSE(watched);
  EXPECT_FALSE(layer->Showing());
  EXPECT_FALSE(layer->BannerShown());
  EXPECT_EQ(served, 0);
  // One error for each of the three refused requests.
  EXPECT_EQ(services.log.Errors().size(), 3u);
}

TEST_F(AdvertisingLayerTest, AnInterstitialCanBeClosedOnlyAfterItsCountdownAndThenCallsBack) {
  layer->Initialise();
  int closed = 0;
  layer->ShowInterstitial([&] {
    ++closed;
    EXPECT_FALSE(layer->screen->ActiveSelf()) << "called back once the advert is away";
  });
  EXPECT_TRUE(layer->screen->ActiveSelf());
  EXPECT_EQ(layer->headline->Text(), "A box1");
  EXPECT_EQ(layer->network->Text(), "House");
  EXPECT_EQ(layer->countdown->Text(), "5");
  EXPECT_FALSE(CloseShown());
  // After 2.05 of the 5 seconds 2.95 remain, and the countdown rounds up to 3. The extra 0.05
  // keeps the check clear of the moment the number changes.
  Watch(2.05);
  EXPECT_EQ(layer->countdown->Text(), "3");
  layer->Close();  // a key press, say, before the time
  EXPECT_TRUE(layer->Showing());
  // Brings the total to 5.05 seconds, just past the end of the countdown.
  Watch(3);
  EXPECT_TRUE(CloseShown());
  EXPECT_FALSE(layer->countdownPanel->ActiveSelf());
  EXPECT_TRUE(runner.Press("Close"));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(layer->Showing());
}

TEST_F(AdvertisingLayerTest, ARewardedVideoIsCompletedOnlyWhenWatchedToTheEnd) {
  // Only Second has a rewarded identifier, so the reports below must carry its name.
  second.rewarded = "r-2";
  layer->Initialise();
  struct Case {
    double watch;
    bool completed;
    const char* countdown;  // when it is closed
  };
  // At 14.5 seconds half a second is left, which still reads "1" and does not count as watched. At
  // 40 the advert is long finished, yet it stays up and reports nothing until it is closed.
  for (const Case c : {Case{0, false, "15"}, Case{14.5, false, "1"}, Case{15.05, true, "Done!"}, Case{40, true, "Done!"}}) {
    SCOPED_TRACE(c.watch);
    std::vector<std::pair<bool, std::string>> reports;
    layer->ShowRewardedVideo([&](bool completed, const std::string& network) { reports.emplace_back(completed, network); });
    EXPECT_TRUE(CloseShown()) << "a rewarded video can be closed at any time";
    EXPECT_EQ(layer->countdown->Text(), "15");
    // For 0 no frame runs at all, so that case closes the video in the very state in which it was
    // shown.
    if (c.watch > 0) Watch(c.watch);
    EXPECT_TRUE(reports.empty()) << "nothing is reported while it shows";
    EXPECT_EQ(layer->countdown->Text(), c.countdown);
    EXPECT_TRUE(runner.Press("Close"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, c.completed);
    EXPECT_EQ(reports[0].second, "Second");
  }
}

TEST_F(AdvertisingLayerTest, ARewardedVideosCountdownSaysItCountsToTheRewardAndAnInterstitialsDoesNot) {
  int written = 0;
  // Replaces the fixture's content function, so `served` does not count in this test. The advert's
  // rewardIn refers to `written`, which has to outlive the showing.
  layer->content = [&](AdvertKind) {
    HouseAdvert advert{{"box/3"}, "A box", "Play", "Done!", {}};
    advert.rewardIn = [&](int seconds) {
      ++written;
      return "Reward in " + std::to_string(seconds) + " s";
    };
    return advert;
  };
  layer->Initialise();
  layer->ShowRewardedVideo([](bool, const std::string&) {});
  EXPECT_EQ(layer->countdown->Text(), "Reward in 15 s");
  Watch(2.05);
  EXPECT_EQ(layer->countdown->Text(), "Reward in 13 s");
  // The three texts are those for 15, 14 and 13 seconds.
  EXPECT_EQ(written, 3) << "written again only as the seconds change, not every frame";
  Watch(13);
  EXPECT_EQ(layer->countdown->Text(), "Done!");
  EXPECT_TRUE(runner.Press("Close"));
  layer->ShowInterstitial();
  EXPECT_EQ(layer->countdown->Text(), "5") << "an interstitial has no reward to wait for";
}

TEST_F(AdvertisingLayerTest, ARewardedVideoSaysWhatItGivesInPlaceOfItsAdvertsLine) {
  layer->Initialise();
  layer->ShowRewardedVideo([](bool, const std::string&) {}, "+30 Coins");
  EXPECT_EQ(layer->line->Text(), "+30 Coins");
  EXPECT_TRUE(runner.Press("Close"));
  // A second showing without an offer also proves that the first one's text is not carried over.
  layer->ShowRewardedVideo([](bool, const std::string&) {});
  EXPECT_EQ(layer->line->Text(), "Play") << "without an offer, the advert's own line";
}

TEST_F(AdvertisingLayerTest, WhatWaitsForNoAdvertRunsOnceTheAdvertHasClosedOrAtTheNextFrame) {
  layer->Initialise();
  std::vector<std::string> ran;
  layer->WhenNoneShows([&] { ran.push_back("none showing"); });
  EXPECT_TRUE(ran.empty()) << "not from within the press that asked";
  runner.RunFrames(1);
  EXPECT_EQ(ran, std::vector<std::string>{"none showing"});
  layer->ShowInterstitial();
  // The inner request is made while the waiting actions are being run, so the layer must cope with
  // its list growing at that moment.
  layer->WhenNoneShows([&] {
    ran.push_back("after the interstitial");
    layer->WhenNoneShows([&] { ran.push_back("asked by an action"); });
  });
  Watch(5.05);
  EXPECT_EQ(ran.size(), 1u) << "it waits while the advert shows";
  EXPECT_TRUE(runner.Press("Close"));
  // Two frames, because an action asked for by another action may have to wait for the frame after
  // it.
  runner.RunFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"none showing", "after the interstitial", "asked by an action"}));
}

TEST_F(AdvertisingLayerTest, OneFullScreenAdvertAtATimeAndACallbackMayAskForTheNext) {
  layer->Initialise();
  int refused = 0;
  bool next = false;
  // The callback asks for an advert from within the closing of this one, which works only if the
  // layer counts as free before it calls back.
  layer->ShowRewardedVideo([&](bool, const std::string&) { layer->ShowInterstitial([&] { next = true; }); });
  // Asked while the first video is still up: the request is answered at once with false and no
  // network name, and is not kept for later.
  layer->ShowRewardedVideo([&](bool completed, const std::string& network) {
    EXPECT_FALSE(completed);
    EXPECT_EQ(network, "");
    ++refused;
  });
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(runner.Press("Close"));
  EXPECT_TRUE(layer->Showing()) << "the interstitial the callback asked for";
  Watch(5.05);
  EXPECT_TRUE(runner.Press("Close"));
  EXPECT_TRUE(next);
}

TEST_F(AdvertisingLayerTest, TheBannerShowsItsAdvertAndWhatMakesRoomForItShrinksFromBelow) {
  SceneObject& list = scene.CreateObject("List");
  list.SetSize({1000, 1200});
  auto& room = list.AddComponent<BannerRoom>();
  room.layer = layer;
  room.room = 100;
  layer->Initialise();
  layer->ShowBanner();
  runner.RunFrames(1);
  EXPECT_TRUE(layer->BannerShown());
  EXPECT_EQ(layer->bannerText->Text(), "A box0");
  // The list gives up the 100 of room from its 1200. Its centre rises by half of that, so the top
  // edge stays put, at 600 before and 50 + 550 = 600 now, and only the bottom edge moves.
  EXPECT_EQ(list.Size().y, 1100);
  EXPECT_EQ(list.LocalPosition().y, 50);
  layer->ShowBanner();  // already shown: no new advert
  EXPECT_EQ(served, 1);
  layer->HideBanner();
  runner.RunFrames(1);
  // Hiding the banner must restore the exact size and position, or the list would shrink a little
  // more with each showing.
  EXPECT_EQ(list.Size().y, 1200);
  EXPECT_EQ(list.LocalPosition().y, 0);
}

}  // namespace
}  // namespace platform
