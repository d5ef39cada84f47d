#include "platform/ui/ColumnStack.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace platform {

void ColumnStack::OnFrame() {
  const float step = std::min(1.0f, DeltaTime() * slideRate);
  const auto& children = Owner().Children();
  float bottom = 0;  // the lower edge of the next child up, above the centre's child
  bool first = true;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    SceneObject& child = **it;
    if (!child.ActiveSelf()) continue;
    const float half = child.Size().y / 2;
    const float target = first ? 0 : bottom + spacing + half;
    Vec3 at = child.LocalPosition();
    at.y += (target - at.y) * step;
    child.SetLocalPosition(at);
    bottom = target + half;
    first = false;
  }
}

}  // namespace platform
