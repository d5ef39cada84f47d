#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "frontend/draw/SceneDrawer.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Math.h"

namespace platform {
class Scene;
}

namespace frontend {

// Turns the primary pointer and the keyboard into what the scene understands: a press and
// release on the same button or toggle presses it, unless the pointer moved far enough in
// between to make it a drag, which scrolls the view under it; a tap on an input field gives
// it the keyboard until enter is pressed or something else is tapped. Positions are design
// pixels, origin top left.
class InputRouter {
 public:
  explicit InputRouter(platform::PointerInput& pointer) : pointer_(pointer) {}

  // How far the pointer must move before a press becomes a drag, in design pixels.
  static constexpr float kDragDistance = 24;
  // How far one notch of the wheel scrolls, in design pixels.
  static constexpr float kWheelStep = 160;

  void PointerDown(platform::Scene& scene, platform::Vec2 design);
  void PointerMove(platform::Scene& scene, platform::Vec2 design);
  void PointerUp(platform::Scene& scene, platform::Vec2 design);
  // Lets go of the pointer without pressing anything: the window lost it.
  void Cancel();
  // Text typed or committed by an input method, for the focused field.
  void Type(platform::Scene& scene, std::string_view text);
  // What an input method is composing; shown in the field until it is committed.
  void Compose(std::string_view text) { composition_ = text; }
  // A key pressed (or repeated while held): the focused field takes it; otherwise it presses the
  // button it is a shortcut for, once per press.
  void Key(platform::Scene& scene, SDL_Keycode key, bool repeat);
  // The mouse wheel, in notches (positive away from the player): scrolls the list under the pointer.
  void Wheel(platform::Scene& scene, float notches);

  InputLook Look() const;

 private:
  void Focus(platform::Scene& scene, std::uint64_t fieldObject);

  platform::PointerInput& pointer_;
  // The press under way. Objects are remembered by id, never by pointer: they may be
  // destroyed while the pointer is held.
  std::uint64_t pressed_ = 0;
  platform::Vec2 start_;
  platform::Vec2 last_;
  bool dragging_ = false;
  bool horizontalDrag_ = false;
  bool over_ = false;
  std::string composition_;
};

}  // namespace frontend
