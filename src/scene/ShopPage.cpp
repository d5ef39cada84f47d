// The Shop page: the player's balances, then the exchange offers in a scrolling list, a row per
// exchange: a pack's title, and cards that show the payout and a button with the price.
#include "economy/ShopManager.h"
#include "localisation/LanguageController.h"
#include "platform/ads/BannerRoom.h"
#include "platform/audio/Audio.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/GrowsWithText.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "scene/ShopCards.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::HorizontalAlign;
using shop_cards::kCard;
using shop_cards::kGap;

// The labels each row's title is written into, by the currency it sells.
LanguageController::Refs<platform::Label>& PackTitles(LanguageController& language, Currency sells) {
  switch (sells) {
    case Currency::Gems:
      return language.GEMS_PACK;
    case Currency::Stars:
      return language.BLINGS_PACK;
    case Currency::Coins:
      break;
  }
  return language.COINS_PACK;
}

// The badge's text is built empty and its label is stored in `label`, a field of the language
// controller. Centred at y 330 / 2 - 4 = 161 and 52 high, the badge stands 22 above the card's top
// edge at 165.
void Badge(platform::SceneObject& card, const char* name, platform::Color color,
           platform::Ref<platform::Label>& label) {
  platform::SceneObject& badge = Panel(card, name, {0, kCard.y / 2 - 4}, {240, 52}, color, 26).Owner();
  label = &Text(badge, std::string(name) + "Text", {0, 0}, {224, 46}, "", 30);
  label->bold = true;
}

// `position` must lie within offers.Offers, which is read unchecked. The index found there picks
// the price and the payout from the two lists of the row's exchange, where at() throws if it is
// out of range.
void BuildCard(platform::SceneObject& row, ShopManager& shop, const ShopSO& content, const ShopRow& offers,
               std::size_t position, LanguageController& language) {
  const ExchangeCurrencies currencies = CurrenciesOf(offers.operation);
  const std::int32_t index = offers.Offers[position];
  const OfferLists lists = ListsOf(content, offers.operation);
  const std::int32_t price = lists.prices.at(static_cast<std::size_t>(index));
  const std::int32_t reward = lists.rewards.at(static_cast<std::size_t>(index));

  const std::string name =
      std::string(kExchangeNames[static_cast<std::size_t>(offers.operation)]) + "_" + std::to_string(index);
  platform::SceneObject& card = shop_cards::Card(row, name, position, currencies.receives, reward);

  platform::Button& buy = Button(card, "Buy", {0, -105}, {290, 120}, palette::kButton);
  Picture(buy.Owner(), "PriceIcon", {-92, 0}, {64, 64}, CurrencyIcon(currencies.pays));
  Text(buy.Owner(), "Price", {40, 0}, {170, 100}, std::to_string(price), 48, palette::kText, HorizontalAlign::Left)
      .bold = true;
  const ShopManager::Operation operation = ShopManager::OperationOf(offers.operation);
  // The method and the index are captured by value because the press comes after BuildCard has
  // returned. It is the same index the shown price and payout were read with.
  buy.onPress.Add(shop, [operation, index](ShopManager& s) { (s.*operation)(index); });

  // An index alone does not name an offer, since the lists of each exchange count from 0, so the
  // exchange must match too.
  const ShopOffer offer{offers.operation, index};
  if (offer == content.Popular) Badge(card, "Popular", palette::kWarn, language.POPULAR);
  if (offer == content.BestValue) Badge(card, "BestValue", palette::kAcceptFace, language.BEST_VALUE);
}

}  // namespace

ShopManager& BuildShopPage(platform::SceneObject& page, platform::SceneObject& list, platform::SceneObject& canvas,
                           GameManager& gm, const Adverts& adverts, AdBoxOffer& adBox, LanguageController& language,
                           const Content& content) {
  auto& shop = page.AddComponent<ShopManager>();
  page.AddComponent<platform::AudioSource>();
  shop.GM = &gm;
  const ShopSO& offers = content.Shop;
  // The shop gets its lists from the same ShopSO as the cards, so an index passed by a button
  // means the same offer in both.
  shop.GemReward = offers.GemReward;
  shop.GemPrice = offers.GemPrice;
  shop.CoinReward = offers.CoinReward;
  shop.CoinPrice = offers.CoinPrice;
  shop.StarReward = offers.StarReward;
  shop.StarPrice = offers.StarPrice;
  shop.ShopClip = {{"sound/gems"}, {"sound/stars"}, {"sound/coins"}, {"sound/refuse"}};

  const float top = list.Size().y / 2;
  BuildCurrencyLines(list, gm, {0, top - 55});
  // The view is 120 shorter than the list and centred 60 lower, so their bottom edges meet and the
  // top 120 are left to the balances: a list 1000 high gives a view from 380 down to -500.
  const platform::Vec2 view{kWidth, list.Size().y - 120};
  // The rows grow taller with larger text, and the list with them.
  platform::SceneObject& rows = ScrollingList(list, "ShopView", {0, -60}, view, view.y);
  platform::FlowLayout& flow = rows.AddComponent<platform::FlowLayout>();
  flow.gap = kGap;
  flow.margin = kGap;
  // While the banner shows, the list ends above it.
  auto& room = rows.Parent()->AddComponent<platform::BannerRoom>();
  room.layer = adverts.layer;
  // The banner's top edge less the view's bottom edge is the height they share, and 10 more are
  // kept clear: edges at -700 and -800 give 110.
  room.room = (kBannerCentre + kBannerHeight / 2) - (list.LocalPosition().y - 60 - view.y / 2) + 10;
  platform::SceneObject& freeRewards = Node(rows, "FreeRewards", {0, 0}, {view.x, FreeRewardsHeight()});
  BuildFreeRewards(freeRewards, canvas, gm, adverts, adBox, language);
  freeRewards.AddComponent<platform::GrowsWithText>().widens = false;
  for (std::size_t r = 0; r < offers.Rows.size(); ++r) {
    const ShopRow& row = offers.Rows[r];
    const ExchangeCurrencies currencies = CurrenciesOf(row.operation);
    // Offers, like the title's icons and words, run from the right in a right-to-left language.
    platform::SceneObject& line = Row(rows, "Row" + std::to_string(r), {0, 0}, {view.x, shop_cards::kRow});
    line.AddComponent<platform::GrowsWithText>().widens = false;
    platform::Label& pack = shop_cards::RowTitle(line, "", CurrencyIcon(currencies.receives));
    // RowTitle returns only the label, so the title panel is reached as its parent.
    platform::SceneObject& title = *pack.Owner().Parent();
    // The labels are gathered in a list because two rows may pay out the same currency.
    PackTitles(language, currencies.receives).push_back(&pack);
    Picture(title, "PaysWith", {455, 0}, {56, 56}, CurrencyIcon(currencies.pays));
    for (std::size_t position = 0; position < row.Offers.size(); ++position)
      BuildCard(line, shop, offers, row, position, language);
  }
  // The rows were all created at {0, 0}, so they are arranged once the last one is in.
  flow.Arrange();
  return shop;
}

}  // namespace scrappers::screens
