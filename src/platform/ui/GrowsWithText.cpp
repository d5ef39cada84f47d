#include "platform/ui/GrowsWithText.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

// Grows by `across` and `up`; a square (an icon, a dot) stays square, growing as far as both
// sides do, and rounded corners likewise.
void Scale(SceneObject& object, float across, float up) {
  const Vec2 size = object.Size();
  const float both = std::min(across, up);
  object.SetSize(size.x == size.y ? Vec2{size.x * both, size.y * both} : Vec2{size.x * across, size.y * up});
  if (auto* image = object.GetComponent<Image>()) image->cornerRadius *= both;
  for (const auto& child : object.Children()) {
    const Vec3 at = child->LocalPosition();
    child->SetLocalPosition({at.x * across, at.y * up, at.z});
    Scale(*child, across, up);
  }
}

}  // namespace

void GrowsWithText::Apply() {
  const float factor = GetScene().TextSize().Factor();
  if (factor == factor_) return;
  const float by = factor / factor_;
  Scale(Owner(), widens ? by : 1, by);
  factor_ = factor;
}

}  // namespace platform
