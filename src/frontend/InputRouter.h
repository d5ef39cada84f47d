#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/draw/SceneDrawer.h"
#include "platform/input/Keys.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Math.h"
#include "platform/ui/Focus.h"

namespace platform {
class Scene;
}

namespace frontend {

// Turns the primary pointer, the keyboard and the pads into what the scene understands: a press
// and release on the same button or toggle presses it, unless the pointer moved far enough in
// between to make it a drag, which scrolls the view under it; a tap on an input field gives
// it the keyboard until enter is pressed or something else is tapped. Without the pointer, one
// control has the focus: Tab, the arrows or a pad move it, the press command presses it, and it
// shows a ring from the first such key until the pointer is used again. The other keys give the
// commands the player bound them to. Positions are design pixels, origin top left.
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
  // A key pressed (or repeated while held): the focused field takes it; while the bindings wait
  // for a key, they get it; Tab (back with Shift) and the arrows move the focus; any other key
  // gives its command once per press, or, for a digit bound to nothing, presses its shortcut.
  void Key(platform::Scene& scene, SDL_Keycode key, bool repeat, bool shift = false);
  // Gives a command, as its key or pad button does: the press command presses the control with
  // the focus while its ring shows, and the advance command does when no button answers it.
  // Returns whether something answered.
  bool Command(platform::Scene& scene, platform::Key command);
  // Moves the focus to the nearest control in the direction; the first move shows where it is.
  void MoveFocus(platform::Scene& scene, platform::Direction direction);
  // Keeps the focus on a control that can still be reached, and in sight; before each drawing.
  void KeepFocus(platform::Scene& scene);

  // A pad's cursor over a cursor field on the panel on top: moved by `design` pixels, kept on the
  // field; it comes into being in the field's middle. False when no such field is shown.
  bool SteerCursor(platform::Scene& scene, platform::Vec2 design);
  // A tap where the pad's cursor stands; false when there is no cursor.
  bool TapCursor(platform::Scene& scene);
  // The mouse wheel, in notches (positive away from the player): scrolls the list under the pointer.
  void Wheel(platform::Scene& scene, float notches);

  InputLook Look() const;
  // The control with the focus, by id, whether its ring shows or not; 0 before any has it.
  std::uint64_t Focused() const { return focused_; }

 private:
  void Focus(platform::Scene& scene, std::uint64_t fieldObject);
  // The control with the focus, found again among those in reach; null when there is none.
  platform::SceneObject* FocusedControl(const std::vector<platform::SceneObject*>& order);
  void SetFocus(platform::SceneObject& control);
  // Shows the ring; true when it was hidden, so that the key only showed where the focus is.
  bool ShowRing(platform::Scene& scene);
  void StepFocus(platform::Scene& scene, int step);
  bool PressFocused(platform::Scene& scene);
  void PointerUsed() { ringShown_ = false; }
  platform::SceneObject* ActiveCursorField(platform::Scene& scene) const;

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
  // The control with the focus and the ones that had it before, newest last, by id.
  std::uint64_t focused_ = 0;
  std::vector<std::uint64_t> focusHistory_;
  bool ringShown_ = false;
  std::optional<platform::Vec2> cursor_;
};

}  // namespace frontend
