// The six exchanges of the shop, its refusals and sounds, and the shop page's buttons.
#include <gtest/gtest.h>

#include <limits>

#include "economy/ShopManager.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using testing::Game;

// The largest balance a currency can hold, used to place a receiving balance just at and just past
// the limit.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Starts a whole game for each test and swaps in a language table with known texts, so that alerts
// can be compared word for word. The helpers look up the manager and the shop page on each call
// instead of keeping references.
class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table is replaced after the start, so that the test's texts are the ones in place when a
    // purchase is refused.
    game.Start();
    Language table;
    table.NOT_ENOUGH_MOENY = "Not enough money";
    table.PURSE_FULL = "Purse full";
    ReplaceLang(table);
  }
  GameManager& gm() { return game.gm(); }
  ShopManager& shop() { return *game.Object("ShopPage").GetComponent<ShopManager>(); }
  // Takes the last child of the alert canvas as the newest alert, and gives an empty string when
  // there is none. Alerts of earlier purchases may still be there, so the text proves something
  // only right after a refusal.
  std::string LastAlert() {
    platform::SceneObject& alerts = *gm().CanvasTransform;
    if (alerts.ChildCount() == 0) return "";
    return alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text();
  }
  // Only the latest clip counts; the list of played sounds is not cleared between purchases.
  std::string LastClip() {
    const auto& played = game.services.audio.played;
    return played.empty() ? "" : played.back().clip;
  }
  PlayerData Stored() { return platform::json::Parse<PlayerData>(game.services.store.GetString("SAVEDATA")); }

  Game game;
};

// One exchange with the currency it takes, the currency it gives and the clip a successful
// purchase plays.
struct Purchase {
  Exchange exchange;
  Currency pays, receives;
  const char* clip;
};

// The rows must stay in the order of the Exchange values, because the button test below uses an
// operation's number as the index into this table.
const Purchase kPurchases[] = {
    {Exchange::BuyGem, Currency::Coins, Currency::Gems, "sound/gems"},
    {Exchange::BuyGem2, Currency::Stars, Currency::Gems, "sound/gems"},
    {Exchange::BuyCoins, Currency::Gems, Currency::Coins, "sound/coins"},
    {Exchange::BuyCoins2, Currency::Stars, Currency::Coins, "sound/coins"},
    {Exchange::BuyStars, Currency::Coins, Currency::Stars, "sound/stars"},
    {Exchange::BuyStars2, Currency::Gems, Currency::Stars, "sound/stars"},
};

TEST_F(ShopTest, EachExchangeChargesItsPriceOrRefusesWithTheAlertAndItsSound) {
  struct Held {
    const char* what;
    std::int32_t belowPrice;  // the paying balance is the price minus this
    // Negative values are markers, not balances; they are turned into amounts near the limit once
    // the payout is known.
    std::int32_t received;    // the receiving balance before
    bool buys;
    const char* alert;
  };
  const Held cases[] = {
      {"exactly the price", 0, 7, true, ""},
      {"one below the price", 1, 7, false, "Not enough money"},
      {"room for exactly the payout", 0, -1, true, ""},  // -1: the largest amount minus the payout
      {"no room for the payout", 0, -2, false, "Purse full"},  // -2: one more than that
  };
  for (const Purchase& p : kPurchases) {
    for (const Held& c : cases) {
      SCOPED_TRACE(std::string(kExchangeNames[static_cast<std::size_t>(p.exchange)]) + ", " + c.what);
      const OfferLists lists = ListsOf(testing::ShippedContent().Shop, p.exchange);
      // The last offer of the list is bought, so the index, price and payout all have to come from
      // the same position.
      const std::int32_t index = static_cast<std::int32_t>(lists.prices.size()) - 1;
      const std::int32_t price = lists.prices.back();
      const std::int32_t reward = lists.rewards.back();
      // Every balance starts at 5, and the two that take part are then overwritten. The third must
      // still be 5 afterwards, which catches an exchange that touches the wrong currency.
      gm().Coins = gm().Gems = gm().Stars = 5;
      Balance(gm(), p.pays) = price - c.belowPrice;
      // With a payout of 100, marker -1 gives the limit minus 100, which the purchase fills
      // exactly. Marker -2 gives the limit minus 99, where adding 100 would overflow, so the
      // purchase must be refused. Subtracting first keeps this sum itself within range.
      const std::int32_t before = c.received == -1 ? kMax - reward : c.received == -2 ? kMax - reward + 1 : c.received;
      Balance(gm(), p.receives) = before;
      // Finds the currency that takes no part. It relies on the three values being 0, 1 and 2,
      // which add up to 3: paying with 0 and receiving 2 leaves 1.
      const Currency other = static_cast<Currency>(3 - static_cast<int>(p.pays) - static_cast<int>(p.receives));
      (shop().*ShopManager::OperationOf(p.exchange))(index);
      // A purchase empties the paying balance, since the buying cases hold exactly the price. A
      // refusal must leave both balances as they were.
      EXPECT_EQ(Balance(gm(), p.pays), c.buys ? 0 : price - c.belowPrice);
      EXPECT_EQ(Balance(gm(), p.receives), c.buys ? before + reward : before);
      EXPECT_EQ(Balance(gm(), other), 5);
      EXPECT_EQ(LastClip(), c.buys ? p.clip : "sound/refuse");
      // The alert is compared only for refusals: after a purchase the last alert may be one left
      // by an earlier case.
      if (!c.buys) {
        EXPECT_EQ(LastAlert(), c.alert);
        continue;
      }
      // Every currency line shows it, and the record holds it by the end of the frame.
      EXPECT_EQ(gm().CoinsTexts.back()->Text(), std::to_string(gm().Coins));
      game.runner().RunFrames(1);
      EXPECT_EQ(Stored().Gems, gm().Gems);
      EXPECT_EQ(Stored().Stars, gm().Stars);
    }
  }
}

TEST_F(ShopTest, TheTwoExchangesOfOneCurrencyShareItsPriceAndPayout) {
  ShopManager& s = shop();
  // Offers of the test's own make the sums independent of the shipped content. Both exchanges take
  // 70 from their own currency, leaving 30 of 100 in each, and the two payouts of 9 add up to 18
  // gems.
  s.GemPrice = {70};
  s.GemReward = {9};
  gm().Coins = 100;
  gm().Stars = 100;
  gm().Gems = 0;
  s.BuyGem(0);
  s.BuyGem2(0);
  EXPECT_EQ(gm().Coins, 30);
  EXPECT_EQ(gm().Stars, 30);
  EXPECT_EQ(gm().Gems, 18);
}

TEST_F(ShopTest, WithArabicTheRefusalIsShaped) {
  // The language is set in the store because ShapeForDisplay is given that store; the same call
  // then produces the expected text.
  game.services.store.SetString("Language", "AR");
  Language table;
  table.NOT_ENOUGH_MOENY = "المال غير كاف!";
  ReplaceLang(table);
  gm().Coins = 0;
  shop().BuyGem(0);
  EXPECT_EQ(LastAlert(), ShapeForDisplay(game.services.store, "المال غير كاف!"));
  // Without this check the comparison above would also pass if shaping returned the text
  // unchanged.
  EXPECT_NE(LastAlert(), "المال غير كاف!");
}

// Every button of the page buys the offer it shows: its price and payout come from the content.
TEST_F(ShopTest, EveryOfferButtonBuysWhatItShows) {
  const ShopSO& content = testing::ShippedContent().Shop;
  game.Object("NicknamePanel").SetActive(false);
  for (const ShopRow& row : content.Rows) {
    const Purchase& p = kPurchases[static_cast<std::size_t>(row.operation)];
    for (const std::int32_t index : row.Offers) {
      // Cards are named after the exchange and the offer's index, such as BuyGem_0.
      const std::string name = std::string(kExchangeNames[static_cast<std::size_t>(row.operation)]) + "_" +
                               std::to_string(index);
      SCOPED_TRACE(name);
      platform::SceneObject& card = game.Object(name);
      const OfferLists lists = ListsOf(content, row.operation);
      // An index in a row that has no matching offer throws here and fails the test, instead of
      // reading past the list.
      const std::int32_t price = lists.prices.at(static_cast<std::size_t>(index));
      const std::int32_t reward = lists.rewards.at(static_cast<std::size_t>(index));
      EXPECT_EQ(card.FindDescendant("Price")->GetComponent<platform::Label>()->Text(), std::to_string(price));
      EXPECT_EQ(card.FindDescendant("Payout")->GetComponent<platform::Label>()->Text(), "+" + std::to_string(reward));
      // Only the paying currency holds anything, and it holds exactly the price. A button wired to
      // another currency or a dearer offer cannot pay, and one wired to a cheaper offer leaves a
      // remainder.
      gm().Coins = gm().Gems = gm().Stars = 0;
      Balance(gm(), p.pays) = price;
      EXPECT_TRUE(card.FindDescendant("Buy")->GetComponent<platform::Button>()->Press());
      EXPECT_EQ(Balance(gm(), p.pays), 0);
      EXPECT_EQ(Balance(gm(), p.receives), reward);
    }
  }
}

}  // namespace
}  // namespace scrappers
