/*
 * Sorts quests into groups from the two flags the game state holds for each quest id.
 */
#include "progress/QuestOrder.h"

#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

bool QuestClaimable(const GameManager& gm, const QuestSO& quest) {
  const std::size_t id = Index(quest.id);
  return gm.qDone.at(id) && !gm.qRewardGiven.at(id);
}

void QuestDisplayOrder(const GameManager& gm, std::span<const QuestSO* const> quests, std::vector<std::size_t>& order) {
  const auto group = [&](const QuestSO& quest) {
    if (gm.qRewardGiven.at(Index(quest.id))) return 2;
    return QuestClaimable(gm, quest) ? 0 : 1;
  };
  order.clear();
  // One pass per group keeps the authored order within it: quests in groups 1, 0, 2, 0 give
  // positions 1, 3, 0, 2.
  for (int listed = 0; listed < 3; ++listed)
    for (std::size_t i = 0; i < quests.size(); ++i)
      if (group(*quests[i]) == listed) order.push_back(i);
}

}  // namespace scrappers
