#include "roster/ScrapperPrefabData.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "roster/ScrapperScript.h"
#include "state/Currency.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

namespace {

std::optional<std::int32_t> WholeNumber(const std::string& text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Both texts are read before anything changes, so that an offer whose texts are not whole
// numbers takes no coins without giving points.
void ScrapperPrefabData::BuyPoints() {
  GameManager& gm = *GM;
  const std::optional<std::int32_t> price = WholeNumber(Price->Text());
  const std::optional<std::int32_t> points = WholeNumber(PointsCount->Text());
  if (!price || !points) {
    Engine().log->Error("The points offer for scrapper " + std::to_string(CurrentBSO.ID) + " is not for sale: its price \"" +
                        Price->Text() + "\" or its points \"" + PointsCount->Text() + "\" are not whole numbers");
    return;
  }
  // Short of coins the player is told so, as every other refusal of the game tells it.
  if (gm.Coins < *price) return gm.Alert(ShapeForDisplay(*Engine().store, Lang().NOT_ENOUGH_COINS));
  std::int32_t& held = gm.ScrapperPoints.at(Index(CurrentBSO.ID));
  // Points the scrapper cannot hold would be paid for and lost: the purchase is refused whole.
  if (!CanHold(held, *points)) return gm.Alert(ShapeForDisplay(*Engine().store, Lang().PURSE_FULL));
  gm.Coins -= *price;
  held += *points;
  // Every page shows the new coins, and the roster the new points, at once.
  gm.MoneyLine();
  Roster->Build();
  gm.SaveProgress();
}

void ScrapperPrefabData::OnFrame() {
  if (!isBought) return;
  Price->SetText("Purchased");
  Price->SetColor(platform::Color::Black());
  CoinIcon->SetActive(false);
  TextShadow->SetEnabled(false);
  TextOutline->SetEnabled(false);
}

}  // namespace scrappers
