#include "effects/RayCandy.h"

#include "platform/scene/Scene.h"

namespace scrappers {

// Timed here rather than by a routine started each frame, which allocated every frame.
void RayCandy::OnFrame() {
  if (!GetScene().Motion().Reduced()) Owner().Rotate(-(Speed * DeltaTime()));
  const std::int64_t now = GetScene().Time().nowMicros;
  if (!shownSince_) shownSince_ = now;
  if (now - *shownSince_ >= platform::FrameTime::ToMicros(kLifetime)) Owner().Destroy();
}

}  // namespace scrappers
