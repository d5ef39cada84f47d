#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

namespace platform {

class Button final : public ComponentOf<Button> {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Whether it is drawn as out of use: not interactable, and with motion turned down not just
  // for a moment, so that a tap guard's half second does not flash.
  bool LooksOutOfUse() const;

  // Can a player press it now: shown and interactable.
  bool Pressable() const;
  // A press by the player; ignored unless pressable. Returns whether the handlers ran.
  bool Press();

  Listeners<> onPress;

 private:
  bool interactable_ = true;
  std::int64_t changedMicros_ = 0;  // game time of the last change of the flag
};

}  // namespace platform
