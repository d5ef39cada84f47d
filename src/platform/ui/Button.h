#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

namespace platform {

class Button final : public ComponentOf<Button> {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  // Can a player press it now: shown and interactable.
  bool Pressable() const;
  // A press by the player; ignored unless pressable. Returns whether the handlers ran.
  bool Press();

  Listeners<> onPress;

 private:
  bool interactable_ = true;
};

}  // namespace platform
