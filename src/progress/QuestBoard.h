#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "state/QuestSO.h"

namespace platform {
class Button;
class FlowLayout;
}  // namespace platform

namespace scrappers {

class QuestController;

// The quest page's list as a whole: it keeps the entries in display order (the ones to claim
// first, the paid ones last) and claims every reached quest at once.
class QuestBoard final : public platform::ComponentOf<QuestBoard> {
 public:
  std::vector<platform::Ref<QuestController>> Entries;
  platform::Ref<platform::Button> ClaimAllButton;
  // The list's flow, which stacks the entries in the order given.
  platform::Ref<platform::FlowLayout> Flow;

  // Whether some entry's reward waits to be claimed.
  bool AnyClaimable() const;

  void OnFrame() override;
  // Presses every reached quest's claim, in the order shown: it pays exactly what claiming them
  // one by one would.
  void ClaimAll();

 private:
  void Arrange();
  std::vector<std::size_t> shown_;
  // Kept from frame to frame, so that ordering the quests allocates nothing.
  std::vector<const QuestSO*> quests_;
  std::vector<std::size_t> order_;
};

}  // namespace scrappers
