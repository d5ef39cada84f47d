#pragma once

#include <cstddef>
#include <string>

#include "platform/scene/Assets.h"
#include "platform/scene/Math.h"
#include "state/Currency.h"

namespace platform {
class Label;
class SceneObject;
}  // namespace platform

// The Shop page's rows: a title across the top and three cards under it, each with the pile of
// what it pays and the amount. The exchange offers and the free rewards are laid out alike.
namespace scrappers::screens::shop_cards {

constexpr platform::Vec2 kCard{320, 330};
constexpr float kTitle = 76;
constexpr float kGap = 18;
// A row's height without the gap under it.
constexpr float kRow = kTitle + kCard.y;

// The title of a row, with `icon` at its start; returns its text. Its objects are named
// `prefix` + "RowTitle", "Sells" and "PackTitle".
platform::Label& RowTitle(platform::SceneObject& row, const std::string& prefix, platform::Picture icon);
// The card at `position` (0 to 2) of a row, showing the pile of `currency` and "+" `payout`.
platform::SceneObject& Card(platform::SceneObject& row, const std::string& name, std::size_t position,
                            Currency currency, std::int32_t payout);

}  // namespace scrappers::screens::shop_cards
