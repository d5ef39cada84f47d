// The player's three balances in a row of pills; every page that spends or pays out shows them,
// and each counts to its new amount when it changes.
#include "platform/ui/CountUp.h"
#include "platform/ui/LargeTextPlaces.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;

// Ties a currency to the GameManager list its label joins; the pointer to member lets one loop
// fill three separate lists.
struct CurrencyLine {
  const char* name;
  Currency currency;
  std::vector<platform::Ref<platform::Label>> GameManager::*labels;
};

}  // namespace

void BuildCurrencyLines(platform::SceneObject& parent, GameManager& gm, platform::Vec2 at) {
  const CurrencyLine lines[] = {
      {"Coins", Currency::Coins, &GameManager::CoinsTexts},
      {"Gems", Currency::Gems, &GameManager::GemsTexts},
      {"Stars", Currency::Stars, &GameManager::StarsTexts},
  };
  float x = at.x - 345;
  for (const CurrencyLine& line : lines) {
    platform::SceneObject& pill =
        Panel(parent, std::string(line.name) + "Line", {x, at.y}, {320, 86}, {0, 0, 0, 0.40f}, 43).Owner();
    Picture(pill, std::string(line.name) + "Icon", {-118, 0}, {72, 72}, CurrencyIcon(line.currency));
    platform::Label& amount = Text(pill, std::string(line.name) + "Text", {36, 0}, {220, 70}, "0", 46,
                                   CurrencyColor(line.currency), platform::HorizontalAlign::Left);
    amount.bold = true;
    amount.Owner().AddComponent<platform::CountUp>();
    (gm.*line.labels).push_back(&amount);
    // The pill takes what room lies around it for larger text.
    auto& large = pill.AddComponent<platform::LargeTextPlaces>();
    large.Add(pill, {x, at.y - 4}, {320, 96});
    large.Add(amount.Owner(), {36, 0}, {220, 94});
    x += 345;
  }
}

}  // namespace scrappers::screens
