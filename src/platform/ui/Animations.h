#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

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
  float Shown() const;  // 0 to 1 of the way in

  std::int64_t shownMicros_ = 0;  // game time of the last frame, counted from being shown
  std::int64_t lastMicros_ = 0;
};

// Draws its object and everything under it narrower, to `width` (0 to 1) of its width about its
// middle, as a card turning over is: what it shows is drawn at its full width and squeezed, so
// that a turn makes no picture anew. The object's own transform is left alone.
class TurnOver final : public ComponentOf<TurnOver> {
 public:
  float width = 1;
};

// Keeps its object for `stay` seconds of being shown, then fades it (and everything under it)
// out over `fadeDuration` seconds, rising `rise` units over the whole time, and tells
// `onFinished` once at the end: a message that goes away by itself binds its removal there.
// The object's own transform is left alone; the drawing reads Alpha() and Risen().
class FadeOut final : public ComponentOf<FadeOut> {
 public:
  float stay = 2;
  float fadeDuration = 0.5f;
  float rise = 0;
  Listeners<> onFinished;

  float Alpha() const;
  float Risen() const;

  void OnEnable() override;
  void OnFrame() override;

 private:
  std::int64_t shownMicros_ = 0;
  std::int64_t lastMicros_ = 0;
  bool finished_ = false;
};

}  // namespace platform
