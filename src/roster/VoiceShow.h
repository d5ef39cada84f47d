#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace scrappers {

class ScrapperInfo;

// What a tap on the scrapper of the detail screen shows besides its voice, so that the tap is
// never silent to someone without sound: the scrapper hops once and a speech mark stands by its
// head for a moment. With motion turned down only the mark shows. Turning to another scrapper or
// leaving the screen ends it; once ended it changes nothing on screen.
class VoiceShow final : public platform::ComponentOf<VoiceShow> {
 public:
  platform::Ref<ScrapperInfo> info;
  platform::Ref<platform::SceneObject> body;
  platform::Ref<platform::SceneObject> mark;
  float hopSeconds = 0.45f;
  float hopHeight = 40;
  float markSeconds = 1.5f;

  void Play();
  bool Running() const { return running_; }

  void OnFrame() override;
  void OnDisable() override { Stop(); }

 private:
  void Stop();
  void Hop(float seconds);

  bool running_ = false;
  std::int64_t startMicros_ = 0;
  std::int32_t playedFor_ = -1;
  bool restKnown_ = false;
  platform::Vec3 rest_;
};

}  // namespace scrappers
