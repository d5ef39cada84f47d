#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "progress/Promotion.h"

namespace platform {
class Button;
class Image;
class Label;
class SceneObject;
class Slider;
}  // namespace platform

namespace scrappers {

class GameManager;
struct ScrapperSO;

// The detail screen of one scrapper, opened from the roster: it redraws itself every frame from
// the game manager's state, upgrades the scrapper for coins and points, presents the new skin
// after an upgrade and can make the scrapper the profile one.
class ScrapperInfo final : public platform::ComponentOf<ScrapperInfo> {
 public:
  using LabelRef = platform::Ref<platform::Label>;
  using ImageRef = platform::Ref<platform::Image>;
  using ObjectRef = platform::Ref<platform::SceneObject>;

  platform::Ref<GameManager> GM;
  std::vector<std::int32_t> maxScrapValue;  // scrappers of each rarity
  std::int32_t CurrentBSO = 0;
  // The screen's own trophy counter for the shown scrapper, taken by its rank steps.
  std::int32_t CurrentTrophy = 0;
  LabelRef TrphLevelSlText;
  platform::Ref<platform::Slider> TrphLevelSlider;
  ObjectRef TrphLevelSliderObj;
  ImageRef Rank;
  LabelRef RarityText, ScrapperName, PriceText, SliderText, UpgradeText, PowerText;
  LabelRef Gemstext, Coinstext, Starstext;
  LabelRef StarPowerText;
  ImageRef UpgradeImage;
  ImageRef Line, Line2;
  LabelRef Line4;
  ImageRef NewSkinLine;
  LabelRef NewSkinText;
  ImageRef FillPart;
  ImageRef StarPower;
  ImageRef ScrapperImage;
  platform::Ref<platform::Slider> LevelSlider;
  platform::Picture GreenBtn, BlueBtn, StarLock, StarEmpty, StarFull, Chromatic, Newchrom, NemeBackground, Mask;
  ObjectRef ScrappersPanel;
  ObjectRef NewSkinPanel;
  platform::Ref<platform::Button> ButtonPanelSkin;
  ImageRef NewScrapSkinBg;
  LabelRef GetedScrapperName, GetedScrapperDescription;
  ImageRef FullScrapperSkinBl, FullScrapperSkinCl;
  LabelRef RaritySkinText, ClassText;
  LabelRef ClassInfoText;
  ImageRef ATTACK, HEALTH, ADVANTGE;
  LabelRef SUPERATTACK;
  ImageRef Gadget1, Gadget2, StarPower1, StarPower2;
  std::array<ObjectRef, promotion::kAbilitySlots> Locked;
  ObjectRef Omber;
  ObjectRef Platform;
  ImageRef Platforimage;
  platform::Picture SilverPlatf, GoldPlatf;

  // Opens the screen for the scrapper at `index` in the game manager's definitions.
  void ChangeCurrentBSO(std::int32_t index);
  // Raises the shown scrapper one power level for coins and points, or says why not.
  void UpgradeScrapper();
  // Fills the new-skin panel for the shown scrapper at its level now, and holds its button.
  void GetNewSkin();
  // Makes the shown scrapper the profile one, owned or not.
  void SelectIconInfo();
  void OnFrame() override;

 private:
  platform::Routine Pause();
  const ScrapperSO& Shown() const;
  void ShowLevel(const ScrapperSO& d, std::int32_t level);
  void ShowTrophies(std::size_t id);
  void ShowSlots(const ScrapperSO& d, std::int32_t level);
  std::string PowerLine(std::int32_t level) const;
  std::string SkinName(const ScrapperSO& d, std::size_t at) const;
  std::string StarPowerLine(std::size_t id, std::int32_t level) const;
};

}  // namespace scrappers
