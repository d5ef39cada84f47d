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

// The store key of the reduced-motion switch: a setting of this machine's player, kept beside the
// save record rather than in it, so that the record keeps its format.
inline constexpr const char* kReducedMotionKey = "ReducedMotion";
// The store key of the text size, a percentage: kept the same way.
inline constexpr const char* kTextSizeKey = "TextSize";

// The settings panel: music and sound-effect switches that every audio source of the scene
// follows, the reduced-motion switch that the scene's movers and animations ask, the switch that
// skips the reveals of a box, and the full reset of the player's progress.
class SettingsController final : public platform::ComponentOf<SettingsController> {
 public:
  platform::Ref<GameManager> GM;
  platform::Ref<platform::Image> MusicImage;
  platform::Ref<platform::Image> SfxImage;
  platform::Ref<platform::Label> MusicText;
  platform::Ref<platform::Label> SfxText;
  platform::Ref<platform::Image> MotionImage;
  platform::Ref<platform::Label> MotionText;
  platform::Ref<platform::Image> SkipImage;
  platform::Ref<platform::Label> SkipText;
  platform::Ref<platform::Label> TextSizeText;
  platform::Ref<platform::Image> FullscreenImage;
  platform::Ref<platform::Label> FullscreenText;
  platform::Picture On;
  platform::Picture Off;
  std::vector<platform::Ref<platform::AudioSource>> Music;
  std::vector<platform::Ref<platform::AudioSource>> Sfx;

  void MusicButton();
  void SfxButton();
  // Turns motion down or up again, for this run and the next ones.
  void MotionButton();
  // Switches the "skip reveals" setting, which the store keeps beside the save record.
  void SkipRevealsButton();
  // Takes the next text size (100%, 125%, 150%, then 100% again), stored at once.
  void TextSizeButton();
  // Asks the window to fill the screen or to turn back into a window; the front end keeps it.
  void FullscreenButton();
  void Reset();
  // Reads the stored reduced-motion switch and text size: before anything moves or the first
  // text is laid out, and after the store was replaced (an import, all data deleted).
  void ReadStored();
  void OnCreate() override;
  void OnFrame() override;

 private:
  void ReadStoredMotion();
  void ReadStoredTextSize();
};

}  // namespace scrappers
