#include "roster/VoiceShow.h"

#include <cmath>
#include <numbers>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "roster/ScrapperInfo.h"

namespace scrappers {

void VoiceShow::Play() {
  if (!restKnown_) {
    rest_ = body->LocalPosition();
    restKnown_ = true;
  }
  running_ = true;
  startMicros_ = GetScene().Time().nowMicros;
  playedFor_ = info->CurrentBSO;
  mark->SetActive(true);
  Hop(0);
}

void VoiceShow::OnFrame() {
  if (!running_) return;
  const auto seconds = static_cast<float>(GetScene().Time().nowMicros - startMicros_) / 1e6f;
  if (info->CurrentBSO != playedFor_ || seconds >= markSeconds) return Stop();
  Hop(seconds);
}

void VoiceShow::Stop() {
  if (!running_) return;
  running_ = false;
  mark->SetActive(false);
  Hop(hopSeconds);
}

// Up and back down once; at rest before and after. It only moves: a picture drawn at a new size
// would be painted anew in every frame of the hop.
void VoiceShow::Hop(float seconds) {
  const float t = seconds / hopSeconds;
  const bool still = GetScene().Motion().Reduced() || t >= 1;
  const float lift = still ? 0 : std::sin(t * std::numbers::pi_v<float>);
  const platform::Vec3 at{rest_.x, rest_.y + hopHeight * lift, rest_.z};
  if (body->LocalPosition() != at) body->SetLocalPosition(at);
}

}  // namespace scrappers
