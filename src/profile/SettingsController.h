#pragma once

#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class AudioSource;
class Image;
class Label;
}  // namespace platform

namespace scrappers {

class GameManager;

// The settings panel: music and sound-effect switches that every audio source of the scene
// follows, and the full reset of the player's progress.
class SettingsController final : public platform::ComponentOf<SettingsController> {
 public:
  platform::Ref<GameManager> GM;
  platform::Ref<platform::Image> MusicImage;
  platform::Ref<platform::Image> SfxImage;
  platform::Ref<platform::Label> MusicText;
  platform::Ref<platform::Label> SfxText;
  platform::Picture On;
  platform::Picture Off;
  std::vector<platform::Ref<platform::AudioSource>> Music;
  std::vector<platform::Ref<platform::AudioSource>> Sfx;

  void MusicButton();
  void SfxButton();
  void Reset();
  void OnFrame() override;
};

// Wipes the whole key-value store. (The original name of this component, "delete", is a
// reserved word in C++.)
class Delete final : public platform::ComponentOf<Delete> {
 public:
  void DeleteStore();
};

}  // namespace scrappers
