#include "platform/ui/Toggle.h"

#include "platform/scene/Scene.h"

namespace platform {

void Toggle::SetIsOnQuietly(bool on) {
  isOn_ = on;
  ShowCheckmark();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnQuietly(on);
  Scene& scene = GetScene();
  if (!scene.Begun()) return;  // a state set while the scene is built is its starting state
  onValueChanged.Invoke([&](auto&& handler) { scene.GuardHook(*this, "value changed", handler); }, on);
}

bool Toggle::Press() {
  if (!interactable || !ActiveAndEnabled()) return false;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::ShowCheckmark() {
  if (checkmark) checkmark->SetActive(isOn_);
}

}  // namespace platform
