#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"
#include "state/BoxesSO.h"
#include "state/ScrapperSO.h"

namespace platform {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace platform

namespace scrappers {

class GameManager;
class ScrapperInfo;

// The box overlay: buying a box, then one tap per reveal (a currency amount, then scrapper
// items) until the box is empty. Every step is a public operation a panel's button invokes.
class OpenScript final : public platform::ComponentOf<OpenScript> {
 public:
  // One (lower, upper) row per box kind; a draw from a row never reaches the upper value.
  using RangeTable = std::array<std::array<std::int32_t, 2>, 5>;

  platform::Ref<GameManager> GM;
  std::vector<BoxesSO> Boxes;
  platform::Ref<platform::SceneObject> OpenPanel;
  std::vector<platform::Ref<platform::SceneObject>> OtherElements;
  std::vector<platform::Ref<platform::Button>> ButtonPanels;
  platform::Ref<platform::Image> BoxImage;
  platform::Picture AdBoxSprite;
  platform::Ref<platform::Image> BG;
  std::vector<platform::Picture> BGSprites;
  platform::Ref<platform::SceneObject> BgIconsParant;
  std::vector<platform::Picture> BGImages;
  std::vector<platform::Color> BgImagesColor;
  std::vector<platform::Color> BGColor;
  platform::Ref<platform::Label> ItemsRemain;
  platform::Ref<platform::Label> ItemsRemainText;

  // The reveal panels.
  platform::Ref<platform::Image> MoneyTypeImage;
  platform::Ref<platform::Image> MoneyTypeIcon;
  std::vector<platform::Picture> MoneyTypeSprites;
  std::vector<platform::Picture> MoneyIconSprites;
  platform::Ref<platform::Label> MoneyTypeText;
  platform::Ref<platform::Label> GivenMoneyCount;
  // The amount's colour by currency kind, so that coins, gems and star points each read as
  // their own.
  std::vector<platform::Color> MoneyTextColors;
  std::vector<platform::Sound> givenMoneyClip;
  platform::Ref<platform::SceneObject> ScrapperPointsPanel;
  platform::Ref<platform::Image> IconScrapperImage;
  platform::Ref<platform::Label> GivenScrapperName;
  platform::Ref<platform::Label> GivenScrapperPoints;
  platform::Ref<platform::Label> GivenScrapperTrophys;
  platform::Ref<platform::Label> PowerPointsText;
  platform::Ref<platform::SceneObject> NewScrapperPanel;
  platform::Ref<platform::Image> FullScrapperImageBL;
  platform::Ref<platform::Image> FullScrapperImageCL;
  platform::Ref<platform::Label> GetedScrapperName;
  platform::Ref<platform::Label> GetedScrapperDescription;
  platform::Ref<platform::Label> RarityScrapText;
  platform::Ref<platform::Label> ClassScrapText;
  platform::Ref<platform::Label> NewScrapText;
  platform::Ref<platform::Image> NewScrapBg;
  platform::Ref<platform::Image> NewScrapLine;
  platform::Picture Chromatic;
  platform::Picture Newchrom;
  platform::Picture Mask;
  platform::Picture NemeBackground;
  std::vector<std::int32_t> maxScrapValue;
  std::vector<platform::Sound> NewScrapClip;
  platform::Ref<platform::SceneObject> StarPowerPanel;
  platform::Ref<platform::Image> StarPowerScrapperImage;
  platform::Ref<platform::Label> StarPowerScrapperName;
  platform::Ref<platform::Label> StarPowerScrapperDesc;
  // The roster, which the detail screen covers while it is open.
  platform::Ref<platform::SceneObject> scrappers;

  // Run-time state.
  std::int32_t currentBox = 0;
  std::int32_t itemsRemain = 0;
  std::int32_t bgState = 7;
  bool isAdChest = false;
  std::int32_t currentMoney = 0;
  std::int32_t givenMoney = 0;
  std::int32_t givenPoints = 0;
  std::int32_t givenTrophys = 0;
  const ScrapperSO* CurrentScrapper = nullptr;

  void OpenBox(std::int32_t index);
  void ChangeBgState(std::int32_t index);
  void BackGroundController();
  void OnFrame() override;

  void MoneyPage();
  void ScrapperPage();
  void GetScrapperPoint();
  void GetNewScrapper();
  const ScrapperSO& NewScrapper(const std::vector<const ScrapperSO*>& cScrapList);
  void GetNewScrapClip();
  // The voice lines of the scrapper that the detail screen shows: one at random, line 0, and
  // line 1 as the screen opens over the roster.
  void RandomScrapSound(ScrapperInfo& scrapperInfo);
  void ScrapperAudiopanel1(ScrapperInfo& scrapperInfo);
  void ScrapperAudioPanel2(ScrapperInfo& scrapperInfo);

 private:
  // The amounts of each box kind, fixed with the game rather than set in the scene.
  static constexpr RangeTable CoinsRange{{{20, 59}, {60, 99}, {100, 149}, {150, 199}, {200, 250}}};
  static constexpr RangeTable GemsAndTickets{{{1, 5}, {6, 10}, {11, 20}, {21, 30}, {31, 40}}};
  static constexpr RangeTable BlingsRange{{{5, 15}, {16, 39}, {40, 79}, {80, 119}, {120, 150}}};
  static constexpr RangeTable pointsRange{{{8, 15}, {16, 27}, {30, 45}, {45, 60}, {61, 80}}};
  static constexpr RangeTable TrophysRange{{{1, 3}, {1, 5}, {1, 7}, {1, 9}, {1, 11}}};

  platform::Routine Pause(std::int32_t index);
  void HoldButton(std::int32_t index);
  std::int32_t Draw(const RangeTable& table);
  void GrantStarPower();
  void CloseBox();
  void PlayOnce(const platform::Sound& clip);
  const std::vector<platform::Sound>& VoiceOf(const ScrapperInfo& scrapperInfo) const;
};

}  // namespace scrappers
