#include "economy/HouseAdverts.h"

#include <vector>

#include "localisation/Lang.h"
#include "localisation/NumberText.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "state/GameManager.h"

namespace scrappers {

namespace {

// The two rarest kinds are what an advert for a rare scrapper shows.
bool Rare(const ScrapperSO& scrapper) {
  return scrapper.ScrapperRarity == Rarity::LEGENDARY || scrapper.ScrapperRarity == Rarity::CHROMATIC;
}

}  // namespace

platform::HouseAdvert HouseAdverts::Next(platform::AdvertKind /*kind*/) {
  const Language& lang = Lang();
  platform::KeyValueStore& store = *Engine().store;
  const auto shaped = [&store](const std::string& text) { return ShapeForDisplay(store, text); };
  const std::uint32_t turn = shown_++;
  platform::HouseAdvert advert;
  advert.watched = shaped(lang.AD_WATCHED);
  advert.line = shaped(lang.HOUSE_LINE);
  // Kept by the layer while the video shows, so it holds its own copy of the text.
  advert.rewardIn = [store = &store, text = lang.AD_REWARD_IN](int seconds) {
    return ShapeForDisplay(*store, WithFigure(text, std::to_string(seconds)));
  };
  std::vector<const ScrapperSO*> rare;
  for (const ScrapperSO& scrapper : GM->BSO)
    if (Rare(scrapper)) rare.push_back(&scrapper);
  switch (turn % 3) {
    case 0:
      advert.picture = {"box/3"};
      advert.headline = shaped(lang.HOUSE_BOX);
      break;
    case 1:
      if (!rare.empty()) {
        const ScrapperSO& scrapper = *rare[(turn / 3) % rare.size()];
        advert.picture = scrapper.FullySprite;
        advert.headline = shaped(lang.HOUSE_RARE);
        break;
      }
      [[fallthrough]];
    default:
      advert.picture = {"box/advert"};
      advert.headline = shaped(lang.HOUSE_TIP);
      break;
  }
  return advert;
}

}  // namespace scrappers
