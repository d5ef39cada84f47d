#pragma once

#include <cstdint>

#include "platform/ads/AdvertNetwork.h"
#include "platform/ads/HouseAdvert.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace scrappers {

class GameManager;

// Our own adverts for the game itself, in turn: a box, a rare scrapper, a tip. Texts in the
// current language, ready for display.
class HouseAdverts final : public platform::ComponentOf<HouseAdverts> {
 public:
  platform::Ref<GameManager> GM;

  platform::HouseAdvert Next(platform::AdvertKind kind);

 private:
  std::uint32_t shown_ = 0;
};

}  // namespace scrappers
