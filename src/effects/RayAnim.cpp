/*
 * Turns the object by elapsed time, except under reduced motion.
 */
#include "effects/RayAnim.h"

#include "platform/scene/Scene.h"

namespace scrappers {

void RayAnim::OnFrame() {
  if (!GetScene().Motion().Reduced()) Owner().Rotate(Speed * DeltaTime());
}

}  // namespace scrappers
