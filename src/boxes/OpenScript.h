#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "boxes/BoxPrice.h"
#include "boxes/BoxRanges.h"
#include "history/BoxHistory.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Listeners.h"
#include "state/BoxesSO.h"
#include "state/ScrapperSO.h"

namespace platform {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace platform

namespace scrappers {

class BoxHistoryKeeper;
class GameManager;
class ScrapperInfo;

// The box overlay: buying a box, then one tap per reveal (a currency amount, then scrapper
// items) until the box is empty. Every step is a public operation a panel's button invokes.
class OpenScript final : public platform::ComponentOf<OpenScript> {
 public:
  using RangeTable = box_ranges::RangeTable;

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
  platform::Ref<platform::Image> RarityScrapMark;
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
  // Played as the points panel and the star power panel appear.
  platform::Sound PointsClip;
  platform::Sound StarPowerClip;
  platform::Ref<platform::SceneObject> StarPowerPanel;
  platform::Ref<platform::Image> StarPowerScrapperImage;
  platform::Ref<platform::Label> StarPowerScrapperName;
  platform::Ref<platform::Label> StarPowerScrapperDesc;
  // The roster, which the detail screen covers while it is open.
  platform::Ref<platform::SceneObject> scrappers;
  // Where each box opened to the end is recorded.
  platform::Ref<BoxHistoryKeeper> History;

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
  // The box being opened: its odds when it was bought and what it has given so far.
  history::BoxHistoryEntry opening;
  // The scrapper the last points item went to.
  const ScrapperSO* givenScrapper = nullptr;
  // Runs when a box opened tap by tap closes its last panel: a natural pause in play.
  platform::Listeners<> onClosed;
  // Set while boxes are opened many at once: no tap guard, no item written on its panel, and the
  // currency lines and the save once at the end.
  bool openingMany = false;

  // Boxes opened many at once begin and end here. Meanwhile nothing is drawn, so the overlay
  // stays shown from box to box and goes at the end, once the last box has closed.
  void BeginMany();
  void EndMany();
  // Whether the box on the overlay is still being opened.
  bool BoxOpen() const;

  void OpenBox(std::int32_t index);
  // A box button's press: the box opens as OpenBox opens it, and the main screen's candy layer
  // makes way for it.
  void BuyBox(std::int32_t index);
  // Runs the steps the open box's taps would still run, quietly, so that it is given whole:
  // its draws are the same as the taps would have made. Nothing when no box is open.
  void FinishOpenBox();
  // What a box of this kind costs now: the advert box is free while it is offered.
  BoxPrice PriceNow(std::int32_t index) const;
  void ChangeBgState(std::int32_t index);
  void BackGroundController();
  void OnFrame() override;

  void MoneyPage();
  void ScrapperPage();
  void GetScrapperPoint();
  void GetNewScrapper();
  const ScrapperSO& NewScrapper(const std::vector<const ScrapperSO*>& cScrapList);
  void GetNewScrapClip();
  void GetPointsClip();
  void GetStarPowerClip();
  // A rare or better new scrapper, and every star power, is felt on a game controller as well.
  void RumbleNewScrap();
  void RumbleStarPower();
  // The voice lines of the scrapper that the detail screen shows: one at random, line 0, and
  // line 1 as the screen opens over the roster.
  void RandomScrapSound(ScrapperInfo& scrapperInfo);
  void ScrapperAudiopanel1(ScrapperInfo& scrapperInfo);
  void ScrapperAudioPanel2(ScrapperInfo& scrapperInfo);

 private:
  static constexpr const RangeTable& CoinsRange = box_ranges::CoinsRange;
  static constexpr const RangeTable& GemsAndTickets = box_ranges::GemsAndTickets;
  static constexpr const RangeTable& BlingsRange = box_ranges::BlingsRange;
  static constexpr const RangeTable& pointsRange = box_ranges::pointsRange;
  static constexpr const RangeTable& TrophysRange = box_ranges::TrophysRange;

  // The step the next tap on the overlay runs.
  enum class Step { Money, FirstItem, Items };
  Step next_ = Step::Money;

  platform::Routine Pause(std::int32_t index);
  void HoldButton(std::int32_t index);
  static std::int32_t ItemsToCome(const GameManager& gm, std::int32_t itemsCount);
  std::int32_t Draw(const RangeTable& table);
  void GrantStarPower();
  void CloseBox();
  // Of boxes opened many at once: when they were asked for (the time each of them is recorded
  // with), whether the one being opened is still open, and whether the star powers' levels have
  // been applied since they began and no star power was given since (the progress refresh then
  // leaves them, which it would otherwise walk at every item).
  std::string manyOpenedAt_;
  bool manyBoxOpen_ = false;
  bool manyStarLevelsApplied_ = false;

  // What a step shows on its panel; boxes opened many at once show none of it.
  void ShowMoney();
  void ShowNewScrapper(const ScrapperSO& s);
  // The progress panel's promotions at each item; boxes opened many at once show the panel once,
  // at the end.
  void RefreshProgress();
  void PlayOnce(const platform::Sound& clip);
  void Rumble(float strength, double seconds);
  const std::vector<platform::Sound>& VoiceOf(const ScrapperInfo& scrapperInfo) const;
};

}  // namespace scrappers
