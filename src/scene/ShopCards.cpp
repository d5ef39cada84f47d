/*
 * Lays out a shop row in coordinates centred on the row, a title strip along the top edge and a
 * card below it, and returns the parts so that the caller can add the words and the button.
 */
#include "scene/ShopCards.h"

#include "platform/ui/Label.h"
#include "scene/Build.h"

namespace scrappers::screens::shop_cards {

using namespace build;

platform::Label& RowTitle(platform::SceneObject& row, const std::string& prefix, platform::Picture icon) {
  // Like the offers, the title's icons and words run from the right in a right-to-left language.
  platform::SceneObject& title = MirrorsInRightToLeft(
      Panel(row, prefix + "RowTitle", {0, row.Size().y / 2 - kTitle / 2}, {1000, kTitle - 8}, palette::kPanel, 24)
          .Owner());
  Picture(title, prefix + "Sells", {-455, 0}, {56, 56}, std::move(icon));
  platform::Label& text =
      Text(title, prefix + "PackTitle", {-80, 0}, {680, 62}, "", 42, palette::kText, platform::HorizontalAlign::Left);
  text.bold = true;
  return text;
}

platform::SceneObject& Card(platform::SceneObject& row, const std::string& name, std::size_t position,
                            Currency currency, std::int32_t payout) {
  // Position 1 is the middle one: with kCard.x 320 and kGap 18, positions 0, 1 and 2 land at x
  // -338, 0 and 338.
  const float x = (static_cast<float>(position) - 1) * (kCard.x + kGap);
  platform::SceneObject& card = Panel(row, name, {x, -kTitle / 2 - kGap / 2}, kCard, palette::kPanelLight, 30).Owner();
  Picture(card, "Pile", {0, 82}, {130, 130}, CurrencyPile(currency));
  Text(card, "Payout", {0, -20}, {290, 70}, "+" + std::to_string(payout), 54, CurrencyColor(currency)).bold = true;
  return card;
}

}  // namespace scrappers::screens::shop_cards
