/*
 * Plays a panel's reveal from one elapsed time. OnEnable resets the clock, OnFrame advances it,
 * and Apply derives the flash, rays, card and shake from the fraction of duration gone. Finish is
 * the common end, reached by running out of time, by reduced motion or by a direct call.
 */
#include "effects/RevealMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/loop/FrameTime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Button.h"
#include "platform/ui/CountUp.h"
#include "platform/ui/Image.h"

namespace scrappers {

namespace {

constexpr float kRareLength = 2.2f;  // how much longer a rare find's show is
constexpr float kShakesPerSecond = 9;

}  // namespace

void RevealMotion::Emphasise(platform::Color color, bool rare) {
  // The authored values are saved once, while the base is still negative, so repeated rare finds
  // do not compound: 0.5 seconds becomes 1.1 each time, not 2.42.
  if (baseDuration_ < 0) {
    baseDuration_ = duration;
    baseFlashAlpha_ = flashAlpha;
  }
  flashColor = color;
  duration = rare ? baseDuration_ * kRareLength : baseDuration_;
  flashAlpha = rare ? 0.9f : baseFlashAlpha_;
}

bool RevealMotion::Running() const { return !finished_; }

void RevealMotion::Finish() {
  finished_ = true;
  // Moves the clock to the end so that Apply draws the final pose.
  elapsedMicros_ = platform::FrameTime::ToMicros(duration);
  for (const auto& count : counts) count->Finish();
  Apply();
  ShowSkip();
}

void RevealMotion::ShowSkip() {
  if (!skip) return;
  // The skip object shows only while tap exists but is not interactable and the show still runs.
  const bool held = tap && !tap->Interactable();
  if (skip->ActiveSelf() != (held && !finished_)) skip->SetActive(held && !finished_);
}

void RevealMotion::OnEnable() {
  elapsedMicros_ = 0;
  lastMicros_ = GetScene().Time().nowMicros;
  finished_ = GetScene().Motion().Reduced();
  if (finished_) return Finish();
  Apply();
  ShowSkip();
}

void RevealMotion::OnFrame() {
  const std::int64_t now = GetScene().Time().nowMicros;
  const std::int64_t step = now - lastMicros_;
  lastMicros_ = now;
  if (finished_) return;
  elapsedMicros_ += step;
  if (GetScene().Motion().Reduced() || elapsedMicros_ >= platform::FrameTime::ToMicros(duration)) return Finish();
  if (rays) rays->Owner().Rotate(raySpeed * DeltaTime());
  Apply();
  ShowSkip();
}

void RevealMotion::Apply() {
  // A duration of zero or less counts as already over, which avoids dividing by it.
  const float t = duration > 0 ? std::clamp(static_cast<float>(elapsedMicros_) / (duration * 1e6f), 0.0f, 1.0f) : 1;
  if (flash) {
    const float left = 1 - t;
    // Cubed, the fade is fast at first: half way through, an eighth of flashAlpha is left.
    flash->color = {flashColor.r, flashColor.g, flashColor.b, flashAlpha * left * left * left};
    flash->Owner().SetActive(t < 1);
  }
  if (rays) {
    platform::Color& c = rays->color;
    c.a = rayAlpha * std::min(1.0f, t * 3);
  }
  if (card) {
    // Edge on at first, face up by half way; a little past flat before it settles.
    const float turn = std::min(1.0f, t * 2);
    const float width = std::abs(std::cos((1 - turn) * std::numbers::pi_v<float> / 2));
    card->width = std::max(0.02f, width);
  }
  if (shake) {
    const float seconds = static_cast<float>(elapsedMicros_) / 1e6f;
    // At t = 2/3 this is 6.75 * 4/9 * 1/3 = 1, so the swing peaks at shakeDegrees.
    const float envelope = 6.75f * t * t * (1 - t);  // grows to its most at two thirds, then settles
    const float swing = shakeDegrees * envelope * std::sin(seconds * kShakesPerSecond * 2 * std::numbers::pi_v<float>);
    shake->SetLocalRotation(swing);
  }
}

}  // namespace scrappers
