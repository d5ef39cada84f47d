#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Math.h"

namespace platform {
class Button;
class CountUp;
class Image;
class TurnOver;
class SceneObject;
}  // namespace platform

namespace scrappers {

// The show of one panel of a box opening, played each time the panel is shown: a flash that
// fades, rays that turn in behind, a card that turns over, a box that shakes ever harder, and
// amounts that count up from nothing. It changes only how the panel looks, never what it holds.
// A tap ends it at once in its end state; with motion turned down it stands there from the start.
class RevealMotion final : public platform::ComponentOf<RevealMotion> {
 public:
  float duration = 0.5f;
  // Faded from flashAlpha to nothing over the whole show, in flashColor.
  platform::Ref<platform::Image> flash;
  platform::Color flashColor = platform::Color::White();
  float flashAlpha = 0.7f;
  // Turned at raySpeed degrees a second and faded in; they stand still once the show ends, so
  // that a panel left up costs no drawing.
  platform::Ref<platform::Image> rays;
  float raySpeed = 60;
  float rayAlpha = 0.35f;
  // Turned over about its upright axis in the first half of the show.
  platform::Ref<platform::TurnOver> card;
  // Shaken from side to side, harder and harder by up to shakeDegrees, then settling.
  platform::Ref<platform::SceneObject> shake;
  float shakeDegrees = 0;
  std::vector<platform::Ref<platform::CountUp>> counts;
  // The panel's tap button, and what takes the taps it holds back while the show runs.
  platform::Ref<platform::Button> tap;
  platform::Ref<platform::SceneObject> skip;

  // For a rare find: a longer, brighter moment in the find's own colour.
  void Emphasise(platform::Color color, bool rare);
  bool Running() const;
  // Jumps to the end state: flash gone, rays in, card face up, box still, amounts counted.
  void Finish();

  void OnEnable() override;
  void OnFrame() override;

 private:
  void Apply();
  void ShowSkip();

  float baseDuration_ = -1;
  float baseFlashAlpha_ = -1;
  std::int64_t elapsedMicros_ = 0;
  std::int64_t lastMicros_ = 0;
  bool finished_ = true;
};

}  // namespace scrappers
