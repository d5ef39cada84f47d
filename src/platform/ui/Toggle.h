#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Listeners.h"

namespace platform {

class SceneObject;

// An on/off switch; its check mark object is shown while it is on.
class Toggle final : public ComponentOf<Toggle> {
 public:
  bool IsOn() const { return isOn_; }
  // Notifies the value-changed handlers when the state changes.
  void SetIsOn(bool on);
  void SetIsOnQuietly(bool on);
  // A press by the player flips it, when shown and interactable.
  bool Press();

  bool interactable = true;
  Ref<SceneObject> checkmark;
  Listeners<bool> onValueChanged;

  void OnCreate() override { ShowCheckmark(); }

 private:
  void ShowCheckmark();
  bool isOn_ = false;
};

}  // namespace platform
