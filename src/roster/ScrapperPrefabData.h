#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "state/BoxesSO.h"

namespace platform {
class Image;
class Label;
class SceneObject;
class Slider;
class TextOutline;
class TextShadow;
}  // namespace platform

namespace scrappers {

class GameManager;
class ScrapperScript;

// An offer on the roster page: a number of upgrade points for one scrapper at a coin price. The
// price and the points are the texts the entry shows, as they were authored.
class ScrapperPrefabData final : public platform::ComponentOf<ScrapperPrefabData> {
 public:
  platform::Ref<GameManager> GM;
  // The roster whose cards show the points bought.
  platform::Ref<ScrapperScript> Roster;
  platform::Ref<platform::SceneObject> CoinIcon;
  platform::Ref<platform::Image> ScrapperIco;
  platform::Ref<platform::Label> Price;
  platform::Ref<platform::Label> PointsCount;
  platform::Ref<platform::Label> SliderText;
  platform::Ref<platform::TextShadow> TextShadow;
  platform::Ref<platform::TextOutline> TextOutline;
  platform::Ref<platform::Slider> PointsSlider;
  // Only its ID is read: the scrapper that receives the points.
  BoxesSO CurrentBSO;

  // Buys the points when the coins cover the price and the scrapper can hold them, as often as
  // the player likes; otherwise says why not.
  void BuyPoints();
  void OnFrame() override;

 private:
  // Nothing sells out today, so no offer counts as purchased yet; the look is ready for one.
  bool isBought = false;
};

}  // namespace scrappers
