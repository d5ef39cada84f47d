/*
 * Tracks when the interactable flag last changed, so that its look can lag behind it, and runs the
 * press handlers only while the button is pressable.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Scene.h"

namespace platform {

void Button::SetInteractable(bool interactable) {
  // Setting the same value again leaves the time alone, so LooksOutOfUse keeps measuring from the
  // real change.
  if (interactable != interactable_) changedMicros_ = GetScene().Time().nowMicros;
  interactable_ = interactable;
}

bool Button::LooksOutOfUse() const {
  if (interactable_) return false;
  const Scene& scene = GetScene();
  return scene.Motion().Shows(static_cast<double>(scene.Time().nowMicros - changedMicros_) / 1e6);
}

bool Button::Pressable() const { return interactable_ && ActiveAndEnabled(); }

bool Button::Press() {
  if (!Pressable()) return false;
  Scene& scene = GetScene();
  onPress.Invoke([&](auto&& handler) { scene.GuardHook(*this, "press", handler); });
  return true;
}

}  // namespace platform
