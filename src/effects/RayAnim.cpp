/*
 * Turns the object by speed times frame time on every frame.
 */
#include "effects/RayAnim.h"

#include "platform/scene/SceneObject.h"

namespace scrappers {

void RayAnim::OnFrame() { Owner().Rotate(Speed * DeltaTime()); }

}  // namespace scrappers
