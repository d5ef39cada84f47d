/*
 * Moves the object by elapsed time; the height check runs even under reduced motion.
 */
#include "effects/BackgroundScript.h"

#include "platform/scene/Scene.h"

namespace scrappers {

void BackgroundScript::OnFrame() {
  if (!GetScene().Motion().Reduced()) Owner().Translate({0, Speed * DeltaTime(), 0});
  if (Owner().Position().y > kTopOfSight) Owner().Destroy();
}

}  // namespace scrappers
