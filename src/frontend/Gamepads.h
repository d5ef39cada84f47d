#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <string>

#include "platform/input/Haptics.h"
#include "platform/scene/Math.h"
#include "platform/ui/Focus.h"

namespace platform {
class Log;
class Scene;
}  // namespace platform

namespace frontend {

class InputRouter;

// The game controllers plugged in, opened as they come and let go as they go, through SDL's game
// controller interface. A presses, B goes back, the shoulder buttons turn the page and Start opens
// the settings; the D-pad and the left stick move the focus. Over a cursor field the stick steers
// the cursor instead, and A taps where it stands. Every pad that has motors rumbles when asked.
class Gamepads final : public platform::Haptics {
 public:
  // Without the controller subsystem the game plays on without pads, and says so in the log.
  explicit Gamepads(platform::Log* log);
  ~Gamepads() override;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // How far the stick must lean to move the focus, of its full travel.
  static constexpr float kLean = 0.5f;
  // A leaning stick moves the focus again after this long, then at this pace.
  static constexpr double kRepeatAfter = 0.4;
  static constexpr double kRepeatEvery = 0.15;
  // How fast the cursor goes with the stick leaned all the way, in design pixels a second.
  static constexpr float kCursorSpeed = 1400;

  void Handle(platform::Scene& scene, InputRouter& input, const SDL_Event& event);
  // Once a frame: the stick's leaning, `seconds` after the last frame.
  void Tick(platform::Scene& scene, InputRouter& input, double seconds);
  std::size_t Count() const { return pads_.size(); }
  // A pad without motors, or none at all, is passed over.
  void Rumble(float strength, double seconds) override;

 private:
  void Button(platform::Scene& scene, InputRouter& input, Uint8 button);

  platform::Log* log_;
  bool started_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  platform::Vec2 stick_;  // the left stick of the pad moved last, -1 to 1, y down
  std::optional<platform::Direction> leaning_;
  double leanedFor_ = 0;
  double nextRepeat_ = 0;
};

}  // namespace frontend
