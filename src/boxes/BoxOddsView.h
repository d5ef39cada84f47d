#pragma once

#include <cstdint>
#include <vector>

#include "boxes/BoxOdds.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Label;
class SceneObject;
}  // namespace platform

namespace scrappers {

class GameManager;
class OpenScript;

// The odds panel of one box kind: the exact odds for the player's state now, worked out again
// every frame it is shown, so that it follows every change; its figures are rewritten when one
// of them or the language changes. It sits on the panel, so it runs only while shown. The
// captions translate themselves.
class BoxOddsView final : public platform::ComponentOf<BoxOddsView> {
 public:
  platform::Ref<GameManager> GM;
  platform::Ref<OpenScript> OS;
  platform::Ref<platform::Image> BoxImage;
  platform::Ref<platform::Label> NewScrapperValue;
  platform::Ref<platform::Label> StarPowerValue;
  // Coins, gems, star points.
  std::vector<platform::Ref<platform::Label>> CurrencyValues;
  platform::Ref<platform::Label> PointsValue;
  platform::Ref<platform::Label> TrophiesValue;
  platform::Ref<platform::Label> ItemsValue;
  // By rarity.
  std::vector<platform::Ref<platform::Label>> RarityNames;
  std::vector<platform::Ref<platform::Label>> RarityValues;
  platform::Ref<platform::Label> NoneLeft;
  // The list of single scrappers: its content, whose flow stacks the rows shown, and one row per
  // scrapper the box can bring.
  platform::Ref<platform::SceneObject> List;
  std::vector<platform::Ref<platform::SceneObject>> Rows;
  std::vector<platform::Ref<platform::Label>> RowNames;
  std::vector<platform::Ref<platform::Image>> RowMarks;
  std::vector<platform::Ref<platform::Label>> RowValues;

  std::int32_t kind = 0;

  // Shows the panel with the odds of a box of `boxKind`.
  void Show(std::int32_t boxKind);
  void OnFrame() override;

 private:
  void WriteRarityNames();
  void WriteFigures(const BoxOdds& odds);

  BoxOdds shown_;
  std::int32_t shownKind_ = -1;
  std::uint64_t texts_ = 0;
  bool written_ = false;
};

}  // namespace scrappers
