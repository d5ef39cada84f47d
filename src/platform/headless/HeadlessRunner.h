#pragma once

#include <string_view>

#include "platform/loop/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Math.h"

namespace platform {

class Scene;

// Drives a scene without a window: frames of a fixed duration, presses on named buttons and
// the application notifications. Tests and benchmarks play the game through it.
class HeadlessRunner {
 public:
  HeadlessRunner(Scene& scene, SteppedClock& clock, double frameSeconds = 1.0 / 60.0);

  void RunFrames(int count);
  // Runs frames until at least `seconds` of game time have passed.
  void RunSeconds(double seconds);
  // Presses the first shown button whose object has that name; false when there is none or
  // it is not pressable now.
  bool Press(std::string_view buttonName);
  // A tap at a screen position (pixels of the design resolution): it lands on what is drawn on
  // top there, as a player's finger does. Returns whether a button took it.
  bool Tap(Vec2 screen);
  void Pause();
  void Resume();
  void Quit();

  FrameLoop& Loop() { return loop_; }
  double FrameSeconds() const { return frameSeconds_; }

 private:
  Scene& scene_;
  SteppedClock& clock_;
  FrameLoop loop_;
  double frameSeconds_;
};

}  // namespace platform
