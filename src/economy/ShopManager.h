#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "state/Currency.h"
#include "state/ShopSO.h"

namespace scrappers {

class GameManager;

// The shop on its page: exchanges one currency for another. Offer i of a currency costs its
// price list's entry i and pays its payout list's entry i, whichever currency pays.
class ShopManager final : public platform::ComponentOf<ShopManager> {
 public:
  using Operation = void (ShopManager::*)(std::int32_t index);

  platform::Ref<GameManager> GM;
  std::vector<std::int32_t> GemReward;
  std::vector<std::int32_t> GemPrice;
  std::vector<std::int32_t> CoinReward;
  std::vector<std::int32_t> CoinPrice;
  std::vector<std::int32_t> StarReward;
  std::vector<std::int32_t> StarPrice;
  // 0 gems bought, 1 star points bought, 2 coins bought, 3 refused.
  std::vector<platform::Sound> ShopClip;

  void BuyGem(std::int32_t index);
  void BuyGem2(std::int32_t index);
  void BuyCoins(std::int32_t index);
  void BuyCoins2(std::int32_t index);
  void BuyStars(std::int32_t index);
  void BuyStars2(std::int32_t index);

  // The operation a button of that exchange calls.
  static Operation OperationOf(Exchange exchange);

 private:
  void Buy(Exchange exchange, const std::vector<std::int32_t>& prices, const std::vector<std::int32_t>& rewards,
           std::int32_t index, std::size_t clip);
  void Refuse(const std::string& text);
  void Play(std::size_t clip);
};

}  // namespace scrappers
