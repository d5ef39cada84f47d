/*
 * Turns the object by a negated step each frame and starts one more removal wait.
 */
#include "effects/RayCandy.h"

#include "platform/scene/SceneObject.h"

namespace scrappers {

void RayCandy::OnFrame() {
  Owner().Rotate(-(Speed * DeltaTime()));
  StartRoutine(waitRay());
}

platform::Routine RayCandy::waitRay() {
  co_await platform::WaitSeconds{kLifetime};
  Owner().Destroy();
}

}  // namespace scrappers
