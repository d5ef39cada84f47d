#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "state/Numbers.h"

// How far a quest has come, as every screen that shows a quest shows it.
namespace scrappers::quest_progress {

// The counter within 0 and the goal; a quest reached (or paid) shows its goal whatever its
// counter does afterwards, so it never reads more than it asks (8/4) nor undone.
inline float Shown(std::int32_t counter, float goal, bool reached) {
  return reached ? goal : std::clamp(static_cast<float>(counter), 0.0f, goal);
}

inline std::string Text(std::int32_t counter, float goal, bool reached) {
  return FloatText(Shown(counter, goal, reached)) + "/" + FloatText(goal);
}

}  // namespace scrappers::quest_progress
