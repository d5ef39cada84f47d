// The quest counters, the quest entries and the claiming of their rewards, played through the
// scene.
#include <gtest/gtest.h>

#include <limits>

#include "boxes/OpenScript.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "progress/QuestBoard.h"
#include "progress/QuestController.h"
#include "progress/QuestCounters.h"
#include "progress/QuestManager.h"
#include "profile/SettingsController.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::OwnOnly;
namespace counters = quest_counters;

// The most a balance can hold. It is used to build one reward that fits exactly and one that is a
// single gem too large.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class QuestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    UseTexts();
  }
  void UseTexts() {
    Language table;
    table.GET_REWARD = "Claim";
    table.CLAIMED = "Claimed";
    table.PURSE_FULL = "Purse full";
    table.QUESTS = {"Own the common one", "", "", "", "", "", "", "", "", "", "", "A gift", "Play 5 minutes"};
    table.QUESTS.resize(15);
    ReplaceLang(table);
  }
  GameManager& gm() { return game.gm(); }
  QuestController& Entry(int id) { return *game.Object("Quest" + std::to_string(id)).GetComponent<QuestController>(); }
  const QuestSO& Quest(int id) { return Entry(id).cQuest; }
  // The player's clock moves on (or back) by that many seconds; then a frame runs.
  void Clock(std::int64_t seconds) {
    game.services.dateTime.Shift(seconds);
    game.runner().RunFrames(1);
  }
  QuestBoard& Board() { return *game.Object("QuestsViewContent").GetComponent<QuestBoard>(); }
  // The quest ids from the top of the page down.
  std::vector<std::int32_t> ShownOrder() {
    std::vector<QuestController*> entries;
    for (const auto& entry : Board().Entries) entries.push_back(&*entry);
    std::stable_sort(entries.begin(), entries.end(), [](QuestController* a, QuestController* b) {
      return a->Owner().LocalPosition().y > b->Owner().LocalPosition().y;
    });
    std::vector<std::int32_t> ids;
    for (QuestController* entry : entries) ids.push_back(entry->cQuest.id);
    return ids;
  }
  PlayerData Stored() { return platform::json::Parse<PlayerData>(game.services.store.GetString("SAVEDATA")); }
  std::string LastAlert() {
    platform::SceneObject& alerts = *gm().CanvasTransform;
    if (alerts.ChildCount() == 0) return "";
    return alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text();
  }

  Game game;
};

TEST_F(QuestsTest, TheRarityCountersCountTheOwnedScrappersOfEachRarity) {
  struct Case {
    std::initializer_list<int> owned;
    std::vector<std::int32_t> counters;
  };
  const Case cases[] = {
      {{}, {0, 0, 0, 0, 0, 0, 0}},
      {{0, 5, 12}, {1, 1, 1, 0, 0, 0, 0}},
      {{1, 8, 9, 19, 20, 32, 33, 42, 43, 49, 50, 67}, {0, 2, 2, 2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    OwnOnly(gm(), c.owned);
    game.runner().RunFrames(1);
    const std::vector<std::int32_t> derived(gm().qCurrentValue.begin(), gm().qCurrentValue.begin() + 7);
    EXPECT_EQ(derived, c.counters);
  }
  testing::OwnAll(gm(), 1);
  game.runner().RunFrames(1);
  EXPECT_EQ(std::vector<std::int32_t>(gm().qCurrentValue.begin(), gm().qCurrentValue.begin() + 7),
            (std::vector<std::int32_t>{1, 8, 11, 13, 10, 7, 18}));
  // A counter past its goal shows the goal reached, never more than the quest asks.
  game.runner().RunFrames(1);
  for (int id = 0; id < 7; ++id) {
    const auto goal = static_cast<std::int32_t>(Quest(id).maxValue);
    const std::int32_t shown = std::min(gm().qCurrentValue[static_cast<std::size_t>(id)], goal);
    EXPECT_EQ(Entry(id).ProgressText->Text(), std::to_string(shown) + "/" + std::to_string(goal)) << id;
  }
  const QuestManager& manager = *game.Object("QuestManager").GetComponent<QuestManager>();
  EXPECT_EQ(manager.CountScrapper(9, 9), 0);
  EXPECT_EQ(manager.CountScrapper(20, 9), 0);
}

TEST_F(QuestsTest, TheBoxCountersCountBoxesByHowTheyWerePaid) {
  OpenScript& os = *game.main().os;
  gm().Coins = gm().Gems = gm().Stars = 10000;
  struct Opened {
    std::int32_t kind;
    bool advert;
  };
  // Kind 2 is opened twice, once paid for and once as an advert box. The totals expected below, 3
  // + 2 + 1 + 1, make up the seven boxes, so each box is counted once.
  const Opened boxes[] = {{0, false}, {4, false}, {1, false}, {1, false}, {3, false}, {2, false}, {2, true}};
  for (const Opened& box : boxes) {
    // Set for every box, also to false, and before OpenBox, so that no box is counted by the flag
    // of the one before it.
    os.isAdChest = box.advert;
    os.OpenBox(box.kind);
  }
  EXPECT_EQ(gm().qCurrentValue[counters::kFreeBoxes], 3);
  EXPECT_EQ(gm().qCurrentValue[counters::kCoinBoxes], 2);
  EXPECT_EQ(gm().qCurrentValue[counters::kGemBoxes], 1);
  EXPECT_EQ(gm().qCurrentValue[counters::kStarBoxes], 1);
  EXPECT_EQ(gm().qCurrentValue[counters::kNeverAdvanced], 0);
}

TEST_F(QuestsTest, ThePlayTimeCountersHoldTheMinutesPartOfTheTimeSinceTheStart) {
  struct Case {
    std::int64_t after;  // seconds since the start
    std::int32_t minutes;
  };
  // Only the minutes part counts, not the whole time in minutes: 125 minutes are 2 hours and 5
  // minutes, so the counter reads 5.
  const Case cases[] = {{0, 0}, {59, 0}, {60, 1}, {5 * 60, 5}, {59 * 60 + 59, 59}, {61 * 60, 1}, {125 * 60, 5}};
  std::int64_t now = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    // The cases give times since the start while Clock moves by a difference, so going from 59 to
    // 60 shifts it by one second.
    Clock(c.after - now);
    now = c.after;
    for (const std::size_t counter : counters::kPlayMinutes) EXPECT_EQ(gm().qCurrentValue[counter], c.minutes);
  }
}

// A reached quest stays reached when its counter drops: the minutes wrapping, the clock set back,
// a new run of the game starting its play time from zero.
TEST_F(QuestsTest, AReachedTargetStaysReachedWhenTheCounterDrops) {
  ASSERT_EQ(Quest(12).maxValue, 5);
  Clock(5 * 60);
  EXPECT_TRUE(gm().qDone[12]);
  Clock(56 * 60);  // 61 minutes: the counter reads 1
  EXPECT_EQ(gm().qCurrentValue[12], 1);
  EXPECT_TRUE(gm().qDone[12]);
  Clock(-70 * 60);  // the device's clock set back, before the start
  EXPECT_LT(gm().qCurrentValue[12], 0);
  EXPECT_TRUE(gm().qDone[12]);
  EXPECT_TRUE(Entry(12).GetButton->Interactable());
  EXPECT_EQ(Entry(12).ProgressText->Text(), "5/5") << "reached, whatever the counter reads";

  game.runner().Pause();  // the record is stored
  game.Restart();
  UseTexts();
  game.runner().RunFrames(1);
  EXPECT_EQ(gm().qCurrentValue[12], 0);
  EXPECT_TRUE(gm().qDone[12]);
  EXPECT_TRUE(Entry(12).GetButton->Interactable());
  EXPECT_FALSE(gm().qDone[13]);
}

TEST_F(QuestsTest, ATargetOfZeroIsReachedAtOnce) {
  ASSERT_EQ(Quest(11).maxValue, 0);
  // The counter of 0 already meets the target of 0, so one frame is enough without any play.
  game.runner().RunFrames(1);
  EXPECT_TRUE(gm().qDone[11]);
  EXPECT_EQ(Entry(11).ProgressText->Text(), "0/0");
  EXPECT_EQ(Entry(11).Condition->Text(), "A gift");
}

TEST_F(QuestsTest, ARewardIsPaidOnceAndOnlyWhenTheTargetIsReached) {
  struct Case {
    const char* what;
    bool reached;
    int presses;
    bool paid;
  };
  const Case cases[] = {
      {"not reached", false, 1, false},
      {"reached", true, 1, true},
      {"pressed twice before the next frame", true, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.services.store.DeleteAll();  // a new player each time
    game.Restart();
    UseTexts();
    OwnOnly(gm(), c.reached ? std::initializer_list<int>{0} : std::initializer_list<int>{1});
    gm().Coins = 10, gm().Gems = 20, gm().Stars = 30;
    game.runner().RunFrames(1);
    QuestController& entry = Entry(0);
    EXPECT_EQ(entry.GetButton->Interactable(), c.reached);
    EXPECT_EQ(entry.LockMark->ActiveSelf(), !c.reached) << "a quest under way shows its lock, not only a faded button";
    EXPECT_EQ(entry.ButtonText->Text(), "Claim");
    EXPECT_EQ(entry.Condition->Text(), "Own the common one");
    for (int press = 0; press < c.presses; ++press) entry.GetReward();
    const QuestSO& quest = entry.cQuest;
    EXPECT_EQ(gm().Coins, 10 + (c.paid ? quest.coinReward : 0));
    EXPECT_EQ(gm().Gems, 20 + (c.paid ? quest.gemReward : 0));
    EXPECT_EQ(gm().Stars, 30 + (c.paid ? quest.starReward : 0));
    EXPECT_EQ(gm().qRewardGiven[0], c.paid);
    EXPECT_FALSE(entry.GetButton->Interactable());
    if (!c.paid) continue;
    // Shown at once on every currency line, and stored at once.
    EXPECT_EQ(gm().CoinsTexts.front()->Text(), std::to_string(10 + quest.coinReward));
    EXPECT_EQ(Stored().Coins, 10 + quest.coinReward);
    EXPECT_TRUE(Stored().qRewardGiven[0]);
    OwnOnly(gm(), {});  // the counter drops after the claim
    game.runner().RunFrames(1);
    EXPECT_FALSE(entry.GetButton->Interactable());
    EXPECT_TRUE(entry.CheckMark->ActiveSelf());
    EXPECT_FALSE(entry.LockMark->ActiveSelf());
    EXPECT_EQ(entry.ButtonText->Text(), "Claimed");
    EXPECT_EQ(entry.ProgressText->Text(), "1/1");
    EXPECT_EQ(entry.Progress->Fraction(), 1);
    EXPECT_FALSE(entry.GetButton->Press());
  }
}

TEST_F(QuestsTest, ARewardABalanceCannotHoldIsRefusedAndStaysToBeClaimed) {
  game.runner().RunFrames(1);
  QuestController& gift = Entry(11);
  ASSERT_GT(gift.cQuest.gemReward, 0);
  gm().Coins = 0;
  // The sum would be kMax + 1, one gem too many. The refusal covers the whole reward: no balance
  // changes and the claim stays open.
  gm().Gems = kMax - gift.cQuest.gemReward + 1;
  gift.GetReward();
  EXPECT_EQ(LastAlert(), "Purse full");
  EXPECT_EQ(gm().Coins, 0);
  EXPECT_EQ(gm().Gems, kMax - gift.cQuest.gemReward + 1);
  EXPECT_FALSE(gm().qRewardGiven[11]);
  EXPECT_TRUE(gift.GetButton->Interactable());

  // The refusal left nothing behind, so the same claim goes through once the sum is exactly kMax.
  gm().Gems = kMax - gift.cQuest.gemReward;  // exactly room for it
  gift.GetReward();
  EXPECT_EQ(gm().Gems, kMax);
  EXPECT_TRUE(gm().qRewardGiven[11]);
}

// Every rarity quest, the coin-box quest and the gift reached; the first quest already paid; room
// for only some of the gems on offer, so that some claims are refused.
struct Claimed {
  std::int32_t coins, gems, stars;
  std::vector<bool> paid;
  std::vector<std::int32_t> order;
  bool operator==(const Claimed&) const = default;
};

TEST_F(QuestsTest, ClaimAllPaysWhatClaimingOneByOneInTheShownOrderPays) {
  const auto play = [&](bool all) {
    game.services.store.DeleteAll();
    game.Restart();
    UseTexts();
    testing::OwnAll(gm(), 1);
    gm().qCurrentValue[counters::kCoinBoxes] = 10;
    gm().qRewardGiven[0] = true;
    gm().Coins = 0, gm().Gems = kMax - 75, gm().Stars = 0;
    game.runner().RunFrames(2);  // the targets latch, then the page orders itself
    EXPECT_TRUE(Board().ClaimAllButton->Interactable());
    if (all) {
      Board().ClaimAll();
    } else {
      for (const std::int32_t id : ShownOrder())
        if (Entry(id).GetButton->Interactable()) Entry(id).GetReward();
    }
    game.runner().RunFrames(1);
    return Claimed{gm().Coins, gm().Gems, gm().Stars, gm().qRewardGiven, ShownOrder()};
  };
  const Claimed oneByOne = play(false);
  const Claimed atOnce = play(true);
  EXPECT_EQ(atOnce, oneByOne);
  // Gems 10, 15, 25 and 20 fit; the 35, 50, 80 and the gift's 20 after them do not.
  EXPECT_EQ(atOnce.gems, kMax - 5);
  EXPECT_EQ(atOnce.coins, 200 + 300 + 400 + 300);
  // The refused ones wait at the top, the running ones follow, the paid ones sink.
  EXPECT_EQ(atOnce.order, (std::vector<std::int32_t>{4, 5, 6, 11, 7, 9, 10, 12, 13, 14, 0, 1, 2, 3, 8}));
  EXPECT_TRUE(Board().ClaimAllButton->Interactable()) << "refused rewards can still be claimed";
}

TEST_F(QuestsTest, ClaimAllIsOutOfUseWithNothingToClaim) {
  game.runner().RunFrames(2);
  ASSERT_TRUE(Board().ClaimAllButton->Interactable());  // the welcome gift at least
  Board().ClaimAll();
  game.runner().RunFrames(1);
  EXPECT_FALSE(Board().ClaimAllButton->Interactable());
  EXPECT_EQ(ShownOrder().back(), 11);
  const std::int32_t coins = gm().Coins;
  Board().ClaimAll();
  EXPECT_EQ(gm().Coins, coins);
}

TEST_F(QuestsTest, AfterTheFullResetEveryQuestRunsAgain) {
  game.runner().RunFrames(1);
  Entry(11).GetReward();
  ASSERT_TRUE(gm().qRewardGiven[11]);
  game.main().settings->Reset();
  // The entry's caption, check mark and button are compared only after a frame has refreshed them.
  game.runner().RunFrames(1);
  EXPECT_FALSE(gm().qRewardGiven[11]);
  EXPECT_FALSE(Entry(11).CheckMark->ActiveSelf());
  EXPECT_EQ(Entry(11).ButtonText->Text(), "Claim");
  EXPECT_TRUE(Entry(11).GetButton->Interactable());  // its target of 0 is reached again at once
}

}  // namespace
}  // namespace scrappers
