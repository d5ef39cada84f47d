#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/headless/HeadlessRunner.h"
#include "platform/loop/Clock.h"
#include "platform/scene/Math.h"

namespace platform {
class Scene;
}

namespace frontend {

class Frontend;

// Plays a scene on an offscreen front end with stepped time, the way a person would: every
// frame is drawn, buttons are tapped through the real pointer path (so whatever covers a
// button gets the tap instead), and screenshots are written as PNG files.
class HeadlessDriver {
 public:
  HeadlessDriver(Frontend& frontend, platform::Scene& scene, platform::SteppedClock& clock,
                 double frameSeconds = 1.0 / 60.0);
  ~HeadlessDriver();
  HeadlessDriver(const HeadlessDriver&) = delete;
  HeadlessDriver& operator=(const HeadlessDriver&) = delete;

  void RunFrames(int count) { runner_.RunFrames(count); }
  // Taps the middle of the first shown object with that name. True when the tap went to that
  // object (a button, a toggle or a text field) and it could take it: the button's handlers
  // have run, the toggle has flipped, or the field has the keyboard.
  bool Press(std::string_view name);
  // Types into the field that has the keyboard, as the keyboard would; false when none has it.
  bool Type(std::string_view text);
  // Mouse press, move and release at design pixels, between frames.
  void Tap(platform::Vec2 design);
  // A drag in `steps` moves; with `framesPerStep`, frames run between the moves (and before the
  // release), as a hand takes its time.
  void Drag(platform::Vec2 from, platform::Vec2 to, int steps = 8, int framesPerStep = 0);
  // A key pressed and let go, between frames.
  void Key(std::int32_t sdlKey);
  // The mouse wheel turned by `notches` (positive away from the player) with the pointer at `at`.
  void Wheel(platform::Vec2 at, float notches);
  // Writes what the last frame drew; throws when it cannot.
  void Screenshot(const std::filesystem::path& png) const;

 private:
  void Mouse(std::uint32_t type, platform::Vec2 design);

  Frontend& frontend_;
  platform::Scene& scene_;
  // Steps the frames; its loop draws each one through the front end.
  platform::HeadlessRunner runner_;
};

}  // namespace frontend
