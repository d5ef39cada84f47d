#pragma once

#include <cstdint>
#include <string>

namespace scrappers {

// One quest as authored; `id` picks its counter and its translated text.
struct QuestSO {
  std::string Condition;
  float maxValue = 0;
  std::int32_t gemReward = 0;
  std::int32_t starReward = 0;
  std::int32_t coinReward = 0;
  std::int32_t id = 0;
};

}  // namespace scrappers
