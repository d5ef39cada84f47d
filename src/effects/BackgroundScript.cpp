/*
 * Moves the object by speed times frame time, then checks its new height for removal.
 */
#include "effects/BackgroundScript.h"

#include "platform/scene/SceneObject.h"

namespace scrappers {

void BackgroundScript::OnFrame() {
  Owner().Translate({0, Speed * DeltaTime(), 0});
  if (Owner().Position().y > kTopOfSight) Owner().Destroy();
}

}  // namespace scrappers
