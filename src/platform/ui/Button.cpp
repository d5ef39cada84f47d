/*
 * Runs a button's press handlers through the scene's GuardHook, but only while the button is
 * interactable and active.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Scene.h"

namespace platform {

bool Button::Pressable() const { return interactable_ && ActiveAndEnabled(); }

bool Button::Press() {
  if (!Pressable()) return false;
  Scene& scene = GetScene();
  onPress.Invoke([&](auto&& handler) { scene.GuardHook(*this, "press", handler); });
  return true;
}

}  // namespace platform
