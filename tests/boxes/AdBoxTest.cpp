// The advert box: a player short of star points watches a rewarded advert on the star-point box's
// button and the box opens free.
#include <gtest/gtest.h>

#include "boxes/OpenScript.h"
#include "localisation/Lang.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/QuestCounters.h"
#include "support/Adverts.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::Layer;
using testing::StartBeforeTheConfig;
using testing::StartWithConfig;
using testing::WatchAndClose;

constexpr std::size_t kFreeBoxesCounter = quest_counters::kFreeBoxes;
constexpr std::size_t kStarBoxesCounter = quest_counters::kStarBoxes;

// The star box costs 100 star points, so 99 still brings the advert and 100 pays at once. A watch
// of 15.1 earns the box and one of 10 does not. Every case starts a game of its own, so nothing
// carries over.
TEST(AdBox, ShortOfStarPointsAWatchedAdvertOpensTheStarBoxFreeAndOneClosedEarlyNothing) {
  struct Case {
    std::int32_t stars;
    double watch;
    bool opens;
    bool advert;
  };
  const Case cases[] = {
      {0, 15.1, true, true},
      {99, 15.1, true, true},
      {0, 10, false, true},
      {100, 0, true, false},  // paid as ever
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stars) + " star points, watched " + std::to_string(c.watch));
    Game game;
    StartWithConfig(game, "{}");
    GameManager& gm = game.gm();
    OpenScript& os = *game.main().os;
    gm.Stars = c.stars;
    game.runner().RunFrames(1);
    EXPECT_EQ(game.Object("AdBoxBadge").ActiveSelf(), c.advert);
    // A copy, not a reference, so the counters from before the press can be compared with those
    // after it.
    const auto quests = gm.qCurrentValue;
    ASSERT_TRUE(game.runner().Press("Box2"));
    EXPECT_EQ(Layer(game).Showing(), c.advert);
    // For the paid case `advert` is false and this holds whatever the panel does, as that box may
    // open at the press itself.
    EXPECT_FALSE(c.advert && os.OpenPanel->ActiveSelf()) << "the box waits for the advert";
    if (c.advert) {
      EXPECT_EQ(Layer(game).line->Text(), Lang().FREE_STAR_BOX) << "the advert says what it gives";
      EXPECT_TRUE(WatchAndClose(game, c.watch));
    }
    EXPECT_EQ(os.OpenPanel->ActiveSelf(), c.opens);
    if (!c.opens) continue;
    EXPECT_EQ(os.BoxImage->picture.name, c.advert ? "box/advert" : "box/2");
    // A watched advert leaves the star points alone, so 99 stays 99, while paying takes 100 down
    // to 0.
    EXPECT_EQ(gm.Stars, c.advert ? c.stars : 0);
    // Just one of the two counters may rise: the free one after an advert, the star one after a
    // payment.
    EXPECT_EQ(gm.qCurrentValue[kFreeBoxesCounter], quests[kFreeBoxesCounter] + (c.advert ? 1 : 0));
    EXPECT_EQ(gm.qCurrentValue[kStarBoxesCounter], quests[kStarBoxesCounter] + (c.advert ? 0 : 1));
  }
}

// The press itself must still be taken, with no star points and no advert to offer, and must leave
// an alert behind. Only the alert's presence is checked, not its text.
TEST(AdBox, BeforeTheAdvertsAreReadyTheButtonSaysWhyItCannotOpen) {
  Game game;
  StartBeforeTheConfig(game);
  game.gm().Stars = 0;
  game.runner().RunFrames(1);
  EXPECT_FALSE(game.Object("AdBoxBadge").ActiveSelf());
  ASSERT_TRUE(game.runner().Press("Box2"));
  EXPECT_FALSE(game.main().os->OpenPanel->ActiveSelf());
  EXPECT_FALSE(Layer(game).Showing());
  EXPECT_NE(game.Object("Alerts").ChildCount(), 0u) << "the shortfall alert";
}

}  // namespace
}  // namespace scrappers
