// A player opens gem boxes until the gem-box quest is reached, claims it on the Quests page,
// exchanges in the Shop, and finds the balances on the home screen and in the stored record.
#include <gtest/gtest.h>

#include "boxes/OpenScript.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progress/QuestController.h"
#include "progress/QuestCounters.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

// Reads what the named label shows at this moment, so a page must have had a frame to refresh
// before its text is compared. Both names have to exist in the scene, because the lookups are
// dereferenced without a check.
std::string Shown(testing::Game& game, const char* page, const char* label) {
  return game.Object(page).FindDescendant(label)->GetComponent<platform::Label>()->Text();
}

TEST(PlayThrough, BoxesToAQuestToTheShopToTheHomeScreen) {
  testing::Game game;
  game.Start();
  game.services.http.ServeAllFiles();  // the language file
  game.runner().RunFrames(2);
  game.Object("NicknamePanel").SetActive(false);
  GameManager& gm = game.gm();
  QuestController& quest = *game.Object("Quest9").GetComponent<QuestController>();
  ASSERT_EQ(quest.cQuest.id, static_cast<std::int32_t>(quest_counters::kGemBoxes));
  const auto boxes = static_cast<std::int32_t>(quest.cQuest.maxValue);
  gm.Gems = 50 * boxes;

  for (std::int32_t box = 0; box < boxes; ++box) {
    ASSERT_TRUE(game.runner().Press("Box3"));
    for (int tap = 0; tap < 40 && game.main().os->OpenPanel->ActiveSelf(); ++tap) {
      game.runner().RunFrames(31);
      game.runner().Tap({540, 960});
    }
    ASSERT_FALSE(game.main().os->OpenPanel->ActiveSelf());
  }
  game.runner().RunFrames(1);
  EXPECT_EQ(gm.qCurrentValue[quest_counters::kGemBoxes], boxes);
  EXPECT_TRUE(quest.GetButton->Interactable());

  ASSERT_TRUE(game.runner().Press("Nav2"));
  game.runner().RunFrames(60);
  const std::int32_t coins = gm.Coins, gems = gm.Gems, stars = gm.Stars;
  ASSERT_TRUE(quest.GetButton->Press());
  EXPECT_EQ(gm.Coins, coins + quest.cQuest.coinReward);
  EXPECT_EQ(gm.Gems, gems + quest.cQuest.gemReward);
  EXPECT_EQ(gm.Stars, stars + quest.cQuest.starReward);
  game.runner().RunFrames(1);
  EXPECT_EQ(quest.ButtonText->Text(), Lang().CLAIMED);

  ASSERT_TRUE(game.runner().Press("Nav0"));
  game.runner().RunFrames(60);
  const ShopSO& shop = testing::ShippedContent().Shop;
  gm.Coins = std::max(gm.Coins, shop.GemPrice[0]);
  const std::int32_t coinsBefore = gm.Coins, gemsBefore = gm.Gems;
  ASSERT_TRUE(game.Object("BuyGem_0").FindDescendant("Buy")->GetComponent<platform::Button>()->Press());
  EXPECT_EQ(gm.Coins, coinsBefore - shop.GemPrice[0]);
  EXPECT_EQ(gm.Gems, gemsBefore + shop.GemReward[0]);

  ASSERT_TRUE(game.runner().Press("Nav1"));
  game.runner().RunFrames(60);
  EXPECT_EQ(Shown(game, "HomePage", "CoinsText"), std::to_string(gm.Coins));
  EXPECT_EQ(Shown(game, "HomePage", "GemsText"), std::to_string(gm.Gems));
  EXPECT_EQ(Shown(game, "HomePage", "StarsText"), std::to_string(gm.Stars));
  // Stored with no pause or quit: the process may end now and keep it all.
  const PlayerData stored = platform::json::Parse<PlayerData>(game.services.store.GetString("SAVEDATA"));
  EXPECT_EQ(stored.Coins, gm.Coins);
  EXPECT_EQ(stored.Gems, gm.Gems);
  EXPECT_EQ(stored.Stars, gm.Stars);
  EXPECT_TRUE(stored.qRewardGiven[9]);
  game.Restart();
  EXPECT_EQ(game.gm().Gems, stored.Gems);
  EXPECT_TRUE(game.gm().qRewardGiven[9]);
  // The advert manager writes its banner notices to the error log; nothing else is there.
  std::vector<std::string> errors = game.services.log.Errors();
  std::erase_if(errors, [](const std::string& line) {
    return line == "banner is showed now..." || line == "banner is hided now...";
  });
  EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace scrappers
