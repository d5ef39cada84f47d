#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class AdvertisingLayer;
class PanelSet;
class SceneObject;
}  // namespace platform

namespace scrappers {

class GameManager;
class OpenScript;

// The advert box: a player who cannot pay for the star-point box may watch a rewarded advert
// instead, and the box then opens free. While that is so, `badge` shows on the box's button.
class AdBoxOffer final : public platform::ComponentOf<AdBoxOffer> {
 public:
  static constexpr std::int32_t kKind = 2;

  platform::Ref<GameManager> GM;
  platform::Ref<OpenScript> OS;
  platform::Ref<platform::AdvertisingLayer> ads;
  // The box overlay's reveal panels: a box starts on the first.
  platform::Ref<platform::PanelSet> reveals;
  platform::Ref<platform::SceneObject> badge;

  // Whether the advert is what the box's button offers now.
  bool Offered() const;
  // The star-point box's button: the box is bought when it can be, the advert offered otherwise.
  void Press();
  // A rewarded advert; watched to the end, it opens the box free.
  void WatchForBox();

  void OnFrame() override;

 private:
  void Open();
};

}  // namespace scrappers
