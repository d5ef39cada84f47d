#include "progress/QuestOrder.h"

#include <algorithm>
#include <numeric>

#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

bool QuestClaimable(const GameManager& gm, const QuestSO& quest) {
  const std::size_t id = Index(quest.id);
  return gm.qDone.at(id) && !gm.qRewardGiven.at(id);
}

std::vector<std::size_t> QuestDisplayOrder(const GameManager& gm, const std::vector<QuestSO>& quests) {
  const auto group = [&](const QuestSO& quest) {
    if (gm.qRewardGiven.at(Index(quest.id))) return 2;
    return QuestClaimable(gm, quest) ? 0 : 1;
  };
  std::vector<std::size_t> order(quests.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return group(quests[a]) < group(quests[b]); });
  return order;
}

}  // namespace scrappers
