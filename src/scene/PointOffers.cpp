// The points offers at the top of the roster: a pack of upgrade points for one scrapper each,
// at a coin price, bought with a tap.
#include "platform/ui/GrowsWithText.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMirror.h"
#include "roster/ScrapperPrefabData.h"
#include "roster/ScrapperScript.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::HorizontalAlign;

struct Offer {
  std::int32_t scrapper;
  const char* points;
  const char* price;
  float size;  // how full the bar is: the bigger pack, the fuller
};

// Priced near what the coin box gives in points per coin, a little dearer for choosing.
constexpr Offer kOffers[] = {{0, "10", "40", 0.2f}, {1, "25", "90", 0.5f}, {2, "50", "160", 1.0f}};

}  // namespace

void BuildPointOffers(platform::SceneObject& row, platform::Vec2 cardSize, GameManager& gm, ScrapperScript& roster) {
  for (const Offer& offer : kOffers) {
    const std::string n = std::to_string(offer.scrapper);
    platform::Button& button = Button(row, "PointsOffer" + n, {0, 0}, cardSize, {0.16f, 0.24f, 0.44f, 1});
    button.Owner().AddComponent<platform::GrowsWithText>();
    platform::SceneObject& card = MirrorsInRightToLeft(button.Owner());
    auto& entry = card.AddComponent<ScrapperPrefabData>();
    entry.GM = &gm;
    entry.Roster = &roster;
    entry.CurrentBSO.ID = offer.scrapper;
    const ScrapperSO& scrapper = gm.BSO.at(static_cast<std::size_t>(offer.scrapper));
    entry.ScrapperIco = &Picture(card, "ScrapperIco", {-95, 25}, {120, 120}, scrapper.Icon);
    // The scrapper's name as its roster entry shows it, in the player's language.
    entry.SliderText = &Text(card, "OfferName", {60, 62}, {190, 50}, "", 30);
    entry.SliderText->bold = true;
    entry.SliderText->Owner().AddComponent<platform::TextMirror>().source =
        roster.Name.at(static_cast<std::size_t>(offer.scrapper));
    entry.PointsSlider = &Bar(card, "PointsSlider", {60, 15}, {190, 26}, palette::kGems);
    entry.PointsSlider->SetMax(1);
    entry.PointsSlider->SetValue(offer.size);
    Picture(card, "PointsIcon", {20, -35}, {48, 48}, UpgradePointsIcon());
    entry.PointsCount = &Text(card, "PointsCount", {100, -35}, {110, 50}, offer.points, 40, palette::kGems,
                              HorizontalAlign::Left);
    entry.PointsCount->bold = true;
    Outlined(*entry.PointsCount);

    platform::Image& pricePill = Panel(card, "PricePill", {0, -92}, {cardSize.x - 40, 60}, {0, 0, 0, 0.45f}, 30);
    pricePill.pressTarget = false;
    entry.CoinIcon = &Picture(pricePill.Owner(), "CoinIcon", {-50, 0}, {46, 46}, {"currency/coins"}).Owner();
    entry.Price = &Text(pricePill.Owner(), "Price", {40, 0}, {120, 52}, offer.price, 40, palette::kCoins,
                        HorizontalAlign::Left);
    entry.Price->bold = true;
    entry.TextShadow = &entry.Price->Owner().AddComponent<platform::TextShadow>();
    entry.TextOutline = &entry.Price->Owner().AddComponent<platform::TextOutline>();
    button.onPress.Add(entry, &ScrapperPrefabData::BuyPoints);
  }
}

}  // namespace scrappers::screens
