#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "state/QuestSO.h"

namespace platform {
class Button;
class Label;
class SceneObject;
class Slider;
}  // namespace platform

namespace scrappers {

class GameManager;

// One entry of the quest page: shows its quest's condition, progress and rewards, latches the
// target once reached and pays the reward once, when the claim button is pressed.
class QuestController final : public platform::ComponentOf<QuestController> {
 public:
  platform::Ref<GameManager> GM;
  platform::Ref<platform::Label> CoinText;
  platform::Ref<platform::Label> GemText;
  platform::Ref<platform::Label> StarText;
  platform::Ref<platform::Label> ProgressText;
  platform::Ref<platform::Label> Condition;
  platform::Ref<platform::Label> ButtonText;
  platform::Ref<platform::Button> GetButton;
  platform::Ref<platform::Slider> Progress;
  platform::Ref<platform::SceneObject> CheckMark;
  platform::Ref<platform::SceneObject> LockMark;
  QuestSO cQuest;

  void OnStart() override;
  void OnFrame() override;
  void GetReward();

 private:
  // What the entry shows; its labels are written again only when this changes.
  struct Shown {
    std::int32_t counter = 0;
    bool paid = false;
    bool done = false;
    std::uint64_t texts = 0;
    bool operator==(const Shown&) const = default;
  };
  Shown Now() const;
  void Show(const Shown& state);

  bool written_ = false;
  Shown shown_;
};

}  // namespace scrappers
