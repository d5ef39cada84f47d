#pragma once

#include <cstdint>
#include <functional>

#include "platform/loop/Clock.h"

namespace platform {

class Scene;

// Runs one frame at a time, always in this order: fixed steps, creation and start of new
// components, every-frame steps, routines waiting for seconds or a frame (and delayed calls),
// finished requests, drawing, end-of-frame routines, deferred destruction.
class FrameLoop {
 public:
  FrameLoop(Scene& scene, Clock& clock);

  void RunFrame();
  void SetDrawStep(std::function<void()> draw) { draw_ = std::move(draw); }
  void SetFixedStep(float seconds);

  // A frame never counts for more than this, so a long stall does not become a jump in time.
  static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

 private:
  Scene& scene_;
  Clock& clock_;
  std::function<void()> draw_;
  std::int64_t lastMicros_;
  std::int64_t fixedAccumulatorMicros_ = 0;
};

}  // namespace platform
