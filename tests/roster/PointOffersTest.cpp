/*
 * Checks the offers that sell upgrade points for coins, by calling BuyPoints directly on the
 * offers found in a started game. Price and amount are read back from the offer's own labels, so
 * the tests hold whatever numbers the game put there. They compare coins, points, alert children,
 * stored data and the roster card before and after a purchase. The Arabic case builds its own
 * game, because the language has to be in the store before Start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/json/Json.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "roster/ScrapperPrefabData.h"
#include "roster/ScrapperScript.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using testing::Game;

// Reads the leading number of a label. from_chars leaves the value alone when nothing parses, so
// -1 means no number at the start; it also stops at the first other character, so "25 points"
// would read as 25 here.
std::int32_t Number(const platform::Label& label) {
  std::int32_t value = -1;
  std::from_chars(label.Text().data(), label.Text().data() + label.Text().size(), value);
  return value;
}

class PointOffersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    Language table;
    table.NOT_ENOUGH_COINS = "Not enough coins";
    table.PURSE_FULL = "Purse full";
    ReplaceLang(table);
  }
  ScrapperPrefabData& Offer(std::size_t i) { return *game.scene().FindAll<ScrapperPrefabData>().at(i); }
  GameManager& gm() { return game.gm(); }
  Game game;
};

// One row of the purchase table. The purse is filled with price * times + coinsOverPrice, so with
// a price of 20 the rows start at 20, 19 and 60 coins.
struct Purchase {
  const char* what;
  std::int32_t coinsOverPrice;
  int times;
  bool bought;
};

TEST_F(PointOffersTest, APurchaseCostsThePriceAndGivesThePointsEachTime) {
  const Purchase cases[] = {
      {"exactly the price", 0, 1, true},
      {"one coin short: nothing but the alert", -1, 1, false},
      {"three times over", 0, 3, true},
  };
  for (std::size_t o = 0; o < 3; ++o) {
    ScrapperPrefabData& offer = Offer(o);
    const std::int32_t price = Number(*offer.Price);
    const std::int32_t points = Number(*offer.PointsCount);
    ASSERT_GT(price, 0);
    ASSERT_GT(points, 0);
    const auto id = static_cast<std::size_t>(offer.CurrentBSO.ID);
    for (const Purchase& c : cases) {
      SCOPED_TRACE(::testing::Message() << "offer " << o << ", " << c.what);
      gm().Coins = price * c.times + c.coinsOverPrice;
      gm().ScrapperPoints[id] = 5;
      // Alerts are counted as children of the canvas. The count is taken afresh for each case,
      // since an earlier refusal may have left its alert there; a new one then sits at index
      // `alerts`.
      const std::size_t alerts = gm().CanvasTransform->ChildCount();
      for (int t = 0; t < c.times; ++t) offer.BuyPoints();
      // A sale leaves just the surplus, 0 in the rows that buy; a refusal leaves the purse as it
      // was filled, one coin below the price.
      EXPECT_EQ(gm().Coins, c.bought ? c.coinsOverPrice : price + c.coinsOverPrice);
      EXPECT_EQ(gm().ScrapperPoints[id], c.bought ? 5 + points * c.times : 5);
      EXPECT_EQ(gm().CanvasTransform->ChildCount(), alerts + (c.bought ? 0 : 1));
      if (!c.bought) {
        EXPECT_EQ(gm().CanvasTransform->Child(alerts).GetComponentInChildren<platform::Label>()->Text(),
                  "Not enough coins");
      }
      if (c.bought) {
        game.runner().RunFrames(1);  // purchases in one frame are stored together in the next
        EXPECT_EQ(platform::json::Parse<PlayerData>(game.services.store.GetString("SAVEDATA")).ScrapperPoints[id],
                  gm().ScrapperPoints[id])
            << "stored at once";
      }
    }
  }
  // The second offer's scrapper is not owned at the start; its points count all the same.
  EXPECT_FALSE(gm().ScrapperHave[static_cast<std::size_t>(Offer(1).CurrentBSO.ID)]);
}

// A purchase shows at once: the coin line of every page and the scrapper's roster card.
TEST_F(PointOffersTest, APurchaseRefreshesTheCoinLinesAndTheRosterCard) {
  ScrapperPrefabData& offer = Offer(0);
  const auto id = static_cast<std::size_t>(offer.CurrentBSO.ID);
  const std::int32_t price = Number(*offer.Price);
  // The 7 coins left over are what the coin lines must show, a value that an emptied purse could
  // not give by chance.
  gm().Coins = price + 7;
  gm().ScrapperPoints[id] = 0;
  offer.BuyPoints();
  ASSERT_FALSE(gm().CoinsTexts.empty());
  for (const auto& coins : gm().CoinsTexts) EXPECT_EQ(coins->Text(), "7");
  const platform::Slider& card = *offer.Roster->LevelProgress.at(id);
  // The points began at 0, so the bar should stand at the amount bought, or at its maximum if the
  // offer gives more than the level needs.
  EXPECT_FLOAT_EQ(card.Value(), std::min(static_cast<float>(Number(*offer.PointsCount)), card.Max()));
  EXPECT_GT(card.Value(), 0);
}

// Points past the 32-bit limit would be paid for and lost, as a shop payout would.
TEST_F(PointOffersTest, PointsTheScrapperCannotHoldAreRefusedWhole) {
  ScrapperPrefabData& offer = Offer(0);
  const auto id = static_cast<std::size_t>(offer.CurrentBSO.ID);
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  gm().Coins = 1000;
  // One point too many: with an offer of 25 the scrapper holds 2147483623, and the sum would be
  // 2147483648, one past the limit. Coins and points must both stay as they are.
  gm().ScrapperPoints[id] = most - Number(*offer.PointsCount) + 1;
  const std::size_t alerts = gm().CanvasTransform->ChildCount();
  offer.BuyPoints();
  EXPECT_EQ(gm().Coins, 1000);
  EXPECT_EQ(gm().ScrapperPoints[id], most - Number(*offer.PointsCount) + 1);
  ASSERT_EQ(gm().CanvasTransform->ChildCount(), alerts + 1);
  EXPECT_EQ(gm().CanvasTransform->Child(alerts).GetComponentInChildren<platform::Label>()->Text(), "Purse full");
}

TEST_F(PointOffersTest, TextsThatAreNotWholeNumbersSellNothing) {
  ScrapperPrefabData& offer = Offer(0);
  // The text begins with a valid number on purpose: reading only the leading digits would sell 25
  // points, so the offer has to look at the whole text.
  offer.PointsCount->SetText("25 points");
  gm().Coins = 1000;
  offer.BuyPoints();
  EXPECT_EQ(gm().Coins, 1000);
  EXPECT_EQ(gm().ScrapperPoints[0], 0);
  EXPECT_EQ(game.services.log.Errors().size(), 1u);
}

TEST_F(PointOffersTest, AnOfferNotBoughtKeepsItsPriceIconAndEffects) {
  ScrapperPrefabData& offer = Offer(0);
  const std::string price = offer.Price->Text();
  game.runner().RunFrames(3);
  EXPECT_EQ(offer.Price->Text(), price);
  EXPECT_TRUE(offer.CoinIcon->ActiveSelf());
  EXPECT_TRUE(offer.TextShadow->Enabled() && offer.TextOutline->Enabled());
}

// The Arabic display pass goes over every label; the prices must still read as numbers.
TEST(PointOffersInArabic, StillSellAtTheirPrice) {
  Game game;
  game.services.store.SetString("Language", "AR");
  game.Start();
  ScrapperPrefabData& offer = *game.scene().FindAll<ScrapperPrefabData>().front();
  // Taken before the Arabic texts are served, to compare with the label after the frames below.
  // Number reads ASCII digits only, so a price turned into other digits would come back as -1.
  const std::int32_t price = Number(*offer.Price);
  game.services.http.ServeAllFiles();
  game.runner().RunFrames(3);
  ASSERT_FALSE(Lang().SCRAPPER_INFO.empty()) << "the Arabic texts arrived";
  EXPECT_EQ(Number(*offer.Price), price) << offer.Price->Text();
  game.gm().Coins = price;
  offer.BuyPoints();
  EXPECT_EQ(game.gm().Coins, 0);
  EXPECT_EQ(game.gm().ScrapperPoints[0], Number(*offer.PointsCount));
}

}  // namespace
}  // namespace scrappers
