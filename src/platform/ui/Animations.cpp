#include "platform/ui/Animations.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace platform {

namespace {

// Time is counted in the frame loop's whole microseconds, so that a duration ends exactly on
// the frame that reaches it.
float Seconds(std::int64_t micros) { return static_cast<float>(static_cast<double>(micros) / 1e6); }

// 0 before the start, 1 from the end on; a step at the start when there is no duration.
float Progress(std::int64_t elapsedMicros, float duration) {
  const std::int64_t length = FrameTime::ToMicros(duration);
  if (length <= 0) return elapsedMicros >= 0 ? 1.0f : 0.0f;
  return std::clamp(Seconds(elapsedMicros) / Seconds(length), 0.0f, 1.0f);
}

// Overshoots a little before it settles, which reads as a pop rather than a slide.
float EaseOutBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  const float u = t - 1;
  return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
}

}  // namespace

// With motion turned down the object is there at once, at its full size.
float AppearAnimation::Shown() const {
  return GetScene().Motion().Reduced() ? 1.0f : Progress(shownMicros_, duration);
}

float AppearAnimation::Scale() const { return startScale + (1 - startScale) * EaseOutBack(Shown()); }

float AppearAnimation::Alpha() const {
  const float t = Shown();
  return startAlpha + (1 - startAlpha) * (1 - (1 - t) * (1 - t));
}

bool AppearAnimation::Finished() const {
  return GetScene().Motion().Reduced() || shownMicros_ >= FrameTime::ToMicros(duration);
}

void AppearAnimation::OnEnable() {
  shownMicros_ = 0;
  lastMicros_ = GetScene().Time().nowMicros;
}

void AppearAnimation::OnFrame() {
  const std::int64_t now = GetScene().Time().nowMicros;
  shownMicros_ += now - lastMicros_;
  lastMicros_ = now;
}

float FadeOut::Alpha() const { return 1 - Progress(shownMicros_ - FrameTime::ToMicros(stay), fadeDuration); }

// Fast at first and settling, so that the rise reads as a lift rather than a drift; with motion
// turned down it only fades where it stands.
float FadeOut::Risen() const {
  if (GetScene().Motion().Reduced()) return 0;
  const float t = Progress(shownMicros_, stay + fadeDuration);
  return rise * (1 - (1 - t) * (1 - t));
}

void FadeOut::OnEnable() { lastMicros_ = GetScene().Time().nowMicros; }

void FadeOut::OnFrame() {
  const std::int64_t now = GetScene().Time().nowMicros;
  shownMicros_ += now - lastMicros_;
  lastMicros_ = now;
  if (finished_ || shownMicros_ < FrameTime::ToMicros(stay) + FrameTime::ToMicros(fadeDuration)) return;
  finished_ = true;
  Scene& scene = GetScene();
  onFinished.Invoke([&](auto&& handler) { scene.GuardHook(*this, "finish", handler); });
}

}  // namespace platform
