/*
 * Shrinks or restores the owning object when the banner appears or goes.
 */
#include "platform/ads/BannerRoom.h"

#include "platform/scene/SceneObject.h"

namespace platform {

void BannerRoom::OnFrame() {
  const bool shown = layer->BannerShown();
  if (shown == shrunk_) return;
  shrunk_ = shown;
  const float change = shown ? room : -room;
  SceneObject& object = Owner();
  object.SetSize({object.Size().x, object.Size().y - change});
  Vec3 at = object.LocalPosition();
  // With a centred pivot, moving by half the change keeps the top edge still.
  at.y += change / 2;
  object.SetLocalPosition(at);
}

}  // namespace platform
