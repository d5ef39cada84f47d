#pragma once

#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Image;
class Label;
class SceneObject;
class Slider;
}  // namespace platform

namespace scrappers {

class GameManager;

// The roster screen: one entry per scrapper with its picture, name, power level, points, trophies,
// rank, abilities and one of four looks. Filling an entry also advances its trophy rank.
class ScrapperScript final : public platform::ComponentOf<ScrapperScript> {
 public:
  template <class T>
  using Refs = std::vector<platform::Ref<T>>;

  platform::Ref<GameManager> GM;
  platform::Ref<platform::Label> ScrappersCountText;
  Refs<platform::SceneObject> AblePanel;
  Refs<platform::SceneObject> UnAblePanel;
  Refs<platform::Label> UnAblePanelText;
  Refs<platform::SceneObject> UpGrade;
  Refs<platform::SceneObject> PassiveIs;
  Refs<platform::SceneObject> PassiveEmpty;
  Refs<platform::SceneObject> TrophySLider;
  Refs<platform::Slider> LevelProgress;
  Refs<platform::Slider> LevelTrophy;
  Refs<platform::Label> Name;
  Refs<platform::Label> Level;
  Refs<platform::Label> SliderText;
  Refs<platform::Label> TrophyText;
  Refs<platform::Image> MainImage;
  // Each entry's rarity by its shape.
  Refs<platform::Image> RarityMark;
  Refs<platform::Image> Rank;
  Refs<platform::Image> Progress;
  Refs<platform::Button> ScrapperButton;
  Refs<platform::Image> A;
  Refs<platform::Image> B;
  Refs<platform::Image> C;
  Refs<platform::Image> D;
  platform::Picture Gadget;
  platform::Picture PowerStar;

  void OnStart() override { Build(); }
  // Fills every entry from the game manager's state; public so that a control can rebuild.
  void Build();

 private:
  void FillEntry(std::size_t i);
  std::string HeaderLine() const;
};

}  // namespace scrappers
