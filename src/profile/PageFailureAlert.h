#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace scrappers {

class GameManager;

// Tells the player when a page outside the game (rate, policy, terms) could not be opened, with
// the address to open by hand, instead of a press that seems to do nothing.
class PageFailureAlert final : public platform::ComponentOf<PageFailureAlert> {
 public:
  platform::Ref<GameManager> GM;

  void OnFrame() override;
};

}  // namespace scrappers
