// The dots that say where something waits: each shows on its place and on its page's tab while
// its cause holds, and goes with it.
#include <gtest/gtest.h>

#include <functional>

#include "economy/WaitTimer.h"
#include "platform/ui/Button.h"
#include "progress/QuestBoard.h"
#include "progress/QuestCounters.h"
#include "support/Adverts.h"

namespace scrappers {
namespace {

using testing::Game;

struct Cause {
  const char* what;
  const char* dot;
  const char* tab;
  std::function<void(Game&)> comes;
  std::function<void(Game&)> goes;
};

QuestBoard& Board(Game& game) { return *game.Object("QuestsViewContent").GetComponent<QuestBoard>(); }
WaitTimer& Timer(Game& game) { return *game.Object("FreeRewards").GetComponent<WaitTimer>(); }

const Cause kCauses[] = {
    {"a video to watch", "FreeCoinsDot", "Nav0Dot",
     [](Game& game) { game.runner().RunSeconds(10); },  // the configuration's time runs out: videos can show
     [](Game& game) {
       // Each one watched: locked for its cool-down.
       for (const WaitTimer::Reward& reward : WaitTimer::Rewards()) (Timer(game).*reward.button)->SetInteractable(false);
     }},
    {"a quest to claim", "ClaimAllDot", "Nav2Dot",
     [](Game& game) { game.gm().qCurrentValue[quest_counters::kCoinBoxes] = 10; },
     [](Game& game) { Board(game).ClaimAll(); }},
    {"a scrapper to upgrade", "Entry0Dot", "Nav3Dot",
     [](Game& game) {
       GameManager& gm = game.gm();
       gm.ScrapperPoints[0] = static_cast<std::int32_t>(gm.BSO[0].MaxXp[0]);
       gm.Coins = gm.BSO[0].Prices[0];
     },
     [](Game& game) { game.gm().Coins -= 1; }},  // the coins spent elsewhere
};

TEST(WaitingDotsTest, ADotShowsOnItsPlaceAndTabWhileItsCauseHolds) {
  for (const Cause& cause : kCauses) {
    SCOPED_TRACE(cause.what);
    Game game;
    testing::StartBeforeTheConfig(game);
    Board(game).ClaimAll();  // a new player's welcome gift
    game.runner().RunFrames(2);
    const auto shown = [&](const char* name) { return game.Object(name).ActiveSelf(); };
    for (const char* tab : {"Nav0Dot", "Nav1Dot", "Nav2Dot", "Nav3Dot"}) ASSERT_FALSE(shown(tab)) << tab;

    cause.comes(game);
    game.runner().RunFrames(2);
    EXPECT_TRUE(shown(cause.dot));
    EXPECT_TRUE(shown(cause.tab));

    cause.goes(game);
    game.runner().RunFrames(2);
    EXPECT_FALSE(shown(cause.dot));
    EXPECT_FALSE(shown(cause.tab));
  }
}

}  // namespace
}  // namespace scrappers
