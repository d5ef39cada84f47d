/*
 * Exchanges one currency for another at the price and payout that the offer's index selects. The
 * public purchases differ only in the exchange, the lists and the sound they hand to one shared
 * routine, which makes both of its checks before it touches a balance. A completed purchase then
 * plays its sound, refreshes the money display and saves; a refusal changes no balance and shows
 * an alert instead.
 */
#include "economy/ShopManager.h"

#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

namespace {

constexpr std::size_t kGemsClip = 0;
constexpr std::size_t kStarsClip = 1;
constexpr std::size_t kCoinsClip = 2;
constexpr std::size_t kRefusedClip = 3;

}  // namespace

void ShopManager::BuyGem(std::int32_t index) { Buy(Exchange::BuyGem, GemPrice, GemReward, index, kGemsClip); }
void ShopManager::BuyGem2(std::int32_t index) { Buy(Exchange::BuyGem2, GemPrice, GemReward, index, kGemsClip); }
void ShopManager::BuyCoins(std::int32_t index) { Buy(Exchange::BuyCoins, CoinPrice, CoinReward, index, kCoinsClip); }
void ShopManager::BuyCoins2(std::int32_t index) { Buy(Exchange::BuyCoins2, CoinPrice, CoinReward, index, kCoinsClip); }
void ShopManager::BuyStars(std::int32_t index) { Buy(Exchange::BuyStars, StarPrice, StarReward, index, kStarsClip); }
void ShopManager::BuyStars2(std::int32_t index) { Buy(Exchange::BuyStars2, StarPrice, StarReward, index, kStarsClip); }

ShopManager::Operation ShopManager::OperationOf(Exchange exchange) {
  // The exchange's value is the index here, so the entries have to stand in the order of the
  // Exchange enumerators.
  static constexpr Operation kOperations[] = {&ShopManager::BuyGem,    &ShopManager::BuyGem2,  &ShopManager::BuyCoins,
                                              &ShopManager::BuyCoins2, &ShopManager::BuyStars, &ShopManager::BuyStars2};
  return kOperations[static_cast<std::size_t>(exchange)];
}

void ShopManager::Buy(Exchange exchange, const std::vector<std::int32_t>& prices,
                      const std::vector<std::int32_t>& rewards, std::int32_t index, std::size_t clip) {
  GameManager& gm = *GM;
  const ExchangeCurrencies currencies = CurrenciesOf(exchange);
  // Both entries are read before any balance changes, so an index outside either list throws with
  // nothing paid.
  const std::int32_t price = prices.at(Index(index));
  const std::int32_t reward = rewards.at(Index(index));
  std::int32_t& paying = Balance(gm, currencies.pays);
  std::int32_t& receiving = Balance(gm, currencies.receives);
  // A balance equal to the price is enough: 50 against a price of 50 goes through and leaves 0.
  if (paying < price) return Refuse(Lang().NOT_ENOUGH_MOENY);
  // A payout the balance cannot hold would be paid for and lost: the purchase is refused whole.
  if (!CanHold(receiving, reward)) return Refuse(Lang().PURSE_FULL);
  paying -= price;
  receiving += reward;
  Play(clip);
  gm.MoneyLine();
  gm.SaveProgress();
}

void ShopManager::Refuse(const std::string& text) {
  GM->Alert(ShapeForDisplay(*Engine().store, text));
  Play(kRefusedClip);
}

void ShopManager::Play(std::size_t clip) {
  // Without an audio source on the object the shop stays silent and the purchase or refusal
  // stands.
  if (auto* source = Owner().GetComponent<platform::AudioSource>()) source->PlayOneShot(ShopClip.at(clip));
}

}  // namespace scrappers
