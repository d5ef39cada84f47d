#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace platform {

// A short pop-in each time its object is shown: the object and everything under it are drawn
// from `startScale` and `startAlpha` up to full size and opacity over `duration` seconds.
// The object's own transform is left alone; the drawing reads Scale() and Alpha().
class AppearAnimation final : public ComponentOf<AppearAnimation> {
 public:
  float startScale = 0.6f;
  float startAlpha = 0;
  float duration = 0.25f;

  float Scale() const;
  float Alpha() const;
  bool Finished() const;

  void OnEnable() override;
  void OnFrame() override;

 private:
  std::int64_t shownMicros_ = 0;  // game time of the last frame, counted from being shown
  std::int64_t lastMicros_ = 0;
};

// Keeps its object for `stay` seconds of being shown, fades it (and everything under it) out
// over `fadeDuration` seconds, then destroys it: for messages that go away by themselves.
class FadeAndRemove final : public ComponentOf<FadeAndRemove> {
 public:
  float stay = 2;
  float fadeDuration = 0.5f;

  float Alpha() const;

  void OnEnable() override;
  void OnFrame() override;

 private:
  std::int64_t shownMicros_ = 0;
  std::int64_t lastMicros_ = 0;
};

}  // namespace platform
