#pragma once

#include <cstdint>

#include "boxes/BoxRecap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
}

namespace scrappers {

class GameManager;
class OpenScript;
class QuestManager;
class RecapPanel;

// Opens the box on the overlay and more of its kind at once, or just that box when the reveals
// are skipped. Every box goes through the very steps its taps would run, in the same order, so
// it makes the same draws; the boxes are stored once, at the end, and one recap says what they gave.
class OpenMany final : public platform::ComponentOf<OpenMany> {
 public:
  // "Open all" stops here, so that one press never keeps the game busy for long.
  static constexpr std::int32_t kMostAtOnce = 10000;

  platform::Ref<GameManager> GM;
  platform::Ref<OpenScript> OS;
  platform::Ref<QuestManager> Quests;
  platform::Ref<RecapPanel> Recap;
  // Shown only for a box that has a price: with none, nothing would end "all".
  platform::Ref<platform::SceneObject> OpenAllButton;

  void OpenTen();
  void OpenAll();
  // The tap on the box: its first reveal, or, with the reveals skipped, the whole box at once.
  void TapBox();
  void OnFrame() override;

  // Opens the box on the overlay and up to `boxes` - 1 more of its kind while they can be paid.
  BoxRecap Open(std::int32_t boxes);

 private:
  void OpenAndShow(std::int32_t boxes);
};

}  // namespace scrappers
