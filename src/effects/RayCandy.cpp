#include "effects/RayCandy.h"

#include "platform/scene/Scene.h"

namespace scrappers {

void RayCandy::OnFrame() {
  if (!GetScene().Motion().Reduced()) Owner().Rotate(-(Speed * DeltaTime()));
  StartRoutine(waitRay());
}

platform::Routine RayCandy::waitRay() {
  co_await platform::WaitSeconds{kLifetime};
  Owner().Destroy();
}

}  // namespace scrappers
