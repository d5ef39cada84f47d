#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "state/QuestSO.h"

namespace scrappers {

class GameManager;

// Whether a quest's reward waits to be claimed: its target is reached and it is not paid yet.
bool QuestClaimable(const GameManager& gm, const QuestSO& quest);

// The positions of `quests` in the order the quest page lists them: the ones to claim first, the
// running ones next, the paid ones last, each group in its authored order. Written into `order`,
// whose storage is kept: the page orders its quests every frame, and allocates nothing for it.
void QuestDisplayOrder(const GameManager& gm, std::span<const QuestSO* const> quests, std::vector<std::size_t>& order);

}  // namespace scrappers
