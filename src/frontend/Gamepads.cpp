/*
 * Feeds controller events and a polled left stick into the InputRouter, and sends rumble back out.
 * Handle keeps the table of open pads by instance id, passes button presses on at once and only
 * stores stick positions. Tick, called once a frame, turns the stored position into cursor steps
 * or timed focus moves, so a held stick goes on working without new events. All pads share one
 * stick state.
 */
#include "frontend/Gamepads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/InputRouter.h"
#include "frontend/ReportError.h"
#include "platform/scene/Scene.h"

namespace frontend {

namespace {

using platform::Direction;

std::optional<Direction> Pad(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Direction::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Direction::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Direction::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Direction::Right;
    default: return std::nullopt;
  }
}

std::optional<platform::Key> CommandOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return platform::Key::Press;
    case SDL_CONTROLLER_BUTTON_B: return platform::Key::Back;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return platform::Key::PreviousPage;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return platform::Key::NextPage;
    case SDL_CONTROLLER_BUTTON_START: return platform::Key::Settings;
    default: return std::nullopt;
  }
}

// The way the stick leans, when it leans far enough; y grows downwards.
std::optional<Direction> Leaning(platform::Vec2 stick) {
  // The threshold is on the longer axis, and a tie counts as vertical. A stick at (0.6, -0.7)
  // passes 0.5, is not wider than tall, and gives Up.
  if (std::fmax(std::fabs(stick.x), std::fabs(stick.y)) < Gamepads::kLean) return std::nullopt;
  if (std::fabs(stick.x) > std::fabs(stick.y)) return stick.x > 0 ? Direction::Right : Direction::Left;
  return stick.y > 0 ? Direction::Down : Direction::Up;
}

}  // namespace

Gamepads::Gamepads(platform::Log* log) : log_(log) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    ReportError(log_, std::string("playing without game controllers: ") + SDL_GetError());
    return;
  }
  started_ = true;
}

Gamepads::~Gamepads() {
  for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  // The pads are closed before their subsystem goes, and it is only quit if the constructor's init
  // succeeded, to keep SDL's count of inits balanced.
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Handle(platform::Scene& scene, InputRouter& input, const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index, while the later events carry the instance
      // id, so the id is asked for here and used as the key.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // Opening a pad that is already open gives the same controller with one more reference;
        // this close drops only that extra one.
        if (!pads_.emplace(id, pad).second) SDL_GameControllerClose(pad);  // told of twice
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
        // The stick may have been held by the pad now gone, so its lean is forgotten rather than
        // left moving the focus.
        stick_ = {};
        leaning_.reset();
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (pads_.contains(event.cbutton.which)) Button(scene, input, event.cbutton.button);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (pads_.contains(event.caxis.which)) {
        // Full travel right or down gives 1; the far negative end, -32768, lands a hair below -1.
        const float value = static_cast<float>(event.caxis.value) / 32767.0f;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = value;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = value;
      }
      break;
    default: break;
  }
}

void Gamepads::Button(platform::Scene& scene, InputRouter& input, Uint8 button) {
  platform::KeyBindings& bindings = scene.Keys();
  // Keys are chosen on the keyboard; B lets the wait go.
  if (bindings.Awaited()) {
    if (button == SDL_CONTROLLER_BUTTON_B) bindings.StopWaiting();
    return;
  }
  // The D-pad comes first, then A as a tap on a cursor field; A becomes the press command only
  // when TapCursor finds no field.
  if (const std::optional<Direction> direction = Pad(button)) {
    input.MoveFocus(scene, *direction);
  } else if (button == SDL_CONTROLLER_BUTTON_A && input.TapCursor(scene)) {
    // caught where the cursor stands
  } else if (const std::optional<platform::Key> command = CommandOf(button)) {
    input.Command(scene, *command);
  }
}

void Gamepads::Rumble(float strength, double seconds) {
  // Clamping first keeps the conversions in range: a strength of 0.5 becomes 32767 for both
  // motors, and 60 seconds is cut to 10000 milliseconds.
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
  const auto millis = static_cast<Uint32>(std::clamp(seconds, 0.0, 10.0) * 1000);
  for (const auto& [id, pad] : pads_) {
    if (!SDL_GameControllerHasRumble(pad) || SDL_GameControllerRumble(pad, level, level, millis) == 0) continue;
    ReportError(log_, std::string("a game controller did not rumble: ") + SDL_GetError());
  }
}

void Gamepads::Tick(platform::Scene& scene, InputRouter& input, double seconds) {
  if (pads_.empty()) return;
  // At 60 frames a second a full lean moves the cursor about 23 design pixels a frame, whatever
  // the frame rate 1400 a second.
  const float share = static_cast<float>(seconds) * kCursorSpeed;
  const bool deadZone = std::fmax(std::fabs(stick_.x), std::fabs(stick_.y)) < 0.15f;
  const platform::Vec2 move = deadZone ? platform::Vec2{} : platform::Vec2{stick_.x * share, stick_.y * share};
  // Called even with no movement, so that the cursor appears on a new field and goes away with the
  // old one. Clearing the lean makes a stick still held when the field goes count as a fresh lean.
  if (input.SteerCursor(scene, move)) {
    leaning_.reset();
    return;
  }
  const std::optional<Direction> leaning = Leaning(stick_);
  // A new direction moves the focus at once and restarts the clock; coming back to the middle only
  // resets it.
  if (leaning != leaning_) {
    leaning_ = leaning;
    leanedFor_ = 0;
    nextRepeat_ = kRepeatAfter;
    if (leaning) input.MoveFocus(scene, *leaning);
    return;
  }
  if (!leaning) return;
  leanedFor_ += seconds;
  if (leanedFor_ >= nextRepeat_) {
    // Counting on from the due time, not from now, keeps the pace even: a held stick moves at 0,
    // 0.4, 0.55 and 0.7 seconds, with at most one move a frame.
    nextRepeat_ += kRepeatEvery;
    input.MoveFocus(scene, *leaning);
  }
}

}  // namespace frontend
