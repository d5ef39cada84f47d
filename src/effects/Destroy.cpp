/*
 * Passes the call on to the scene object that owns the component.
 */
#include "effects/Destroy.h"

#include "platform/scene/SceneObject.h"

namespace scrappers {

void Destroy::Delete() { Owner().Destroy(); }

}  // namespace scrappers
