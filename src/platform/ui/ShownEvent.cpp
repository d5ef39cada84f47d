/*
 * Runs the onShown handlers through the scene's guard on each OnEnable call.
 */
#include "platform/ui/ShownEvent.h"

#include "platform/scene/Scene.h"

namespace platform {

void ShownEvent::OnEnable() {
  Scene& scene = GetScene();
  onShown.Invoke([&](auto&& handler) { scene.GuardHook(*this, "shown", handler); });
}

}  // namespace platform
