#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/scene/Assets.h"

namespace scrappers {

// The mark that tells a rarity by its shape, beside its colour, wherever a rarity shows.
inline platform::Picture RarityMark(std::int32_t rarity) {
  return {"badge/rarity/" + std::to_string(std::clamp<std::int32_t>(rarity, 0, 6))};
}

}  // namespace scrappers
