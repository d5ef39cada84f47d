/*
 * Builds SDL events by hand and passes them straight to the front end's event handler, so nothing
 * waits in SDL's own queue. Pointer positions come in as design pixels and are mapped to window
 * pixels first. Input alone does not advance time: frames run when the caller asks for them or
 * between the moves of a drag, and each is drawn by the step set in the constructor.
 */
#include "frontend/HeadlessDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "frontend/Frontend.h"
#include "platform/scene/Scene.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/InputField.h"

namespace frontend {

HeadlessDriver::HeadlessDriver(Frontend& frontend, platform::Scene& scene, platform::SteppedClock& clock,
                               double frameSeconds)
    : frontend_(frontend), scene_(scene), runner_(scene, clock, frameSeconds) {
  runner_.Loop().SetDrawStep([this] { frontend_.Draw(scene_); });
}

HeadlessDriver::~HeadlessDriver() = default;

// Rounds to the nearest whole window pixel. SDL_Event is a union, so the type decides which member
// may be filled in.
void HeadlessDriver::Mouse(std::uint32_t type, platform::Vec2 design) {
  const platform::Vec2 window = frontend_.DesignToWindow(scene_, design);
  SDL_Event event{};
  event.type = type;
  const int x = static_cast<int>(std::lround(window.x));
  const int y = static_cast<int>(std::lround(window.y));
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  frontend_.HandleEvent(scene_, event);
}

void HeadlessDriver::Tap(platform::Vec2 design) {
  Mouse(SDL_MOUSEBUTTONDOWN, design);
  Mouse(SDL_MOUSEBUTTONUP, design);
}

// From x 0 to 100 in 4 steps the moves go to 25, 50, 75 and 100, so the last one lands on the end
// point before the release.
void HeadlessDriver::Drag(platform::Vec2 from, platform::Vec2 to, int steps, int framesPerStep) {
  Mouse(SDL_MOUSEBUTTONDOWN, from);
  for (int i = 1; i <= steps; ++i) {
    runner_.RunFrames(framesPerStep);
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Mouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  runner_.RunFrames(framesPerStep);
  Mouse(SDL_MOUSEBUTTONUP, to);
}

void HeadlessDriver::Key(std::int32_t sdlKey) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = sdlKey;
  frontend_.HandleEvent(scene_, event);
  event.type = SDL_KEYUP;
  frontend_.HandleEvent(scene_, event);
}

// The wheel event built here carries no position, so the pointer is moved there first.
void HeadlessDriver::Wheel(platform::Vec2 at, float notches) {
  Mouse(SDL_MOUSEMOTION, at);
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.preciseY = notches;
  // The whole part only: half a notch gives 0 here and 0.5 in preciseY.
  event.wheel.y = static_cast<std::int32_t>(notches);
  frontend_.HandleEvent(scene_, event);
}

bool HeadlessDriver::Press(std::string_view name) {
  platform::SceneObject* object = scene_.Find(name);
  if (!object) return false;
  const platform::Vec3 at = object->Position();
  // Looked up before the tap, because the tap's handlers may move, cover or destroy the object.
  // The tap is sent even when something else would get it.
  const bool lands = platform::PressTargetAt(scene_, {at.x, at.y}) == object;
  Tap(scene_.MainCamera().WorldToScreen({at.x, at.y}));
  return lands;
}

bool HeadlessDriver::Type(std::string_view text) {
  const auto fields = scene_.FindAll<platform::InputField>();
  const bool focused =
      std::any_of(fields.begin(), fields.end(), [](const platform::InputField* f) { return f->focused && f->ActiveAndEnabled(); });
  if (!focused) return false;
  // A text event holds a few bytes; longer text comes in several, split between characters.
  std::size_t start = 0;
  while (start < text.size()) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // One byte is left for the closing zero, which the zeroed event already holds. With a 32-byte
    // buffer and two-byte characters, the cut at 31 falls inside a character and moves back to 30.
    std::size_t end = std::min(text.size(), start + sizeof(event.text.text) - 1);
    while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.substr(start, end - start).copy(event.text.text, end - start);
    frontend_.HandleEvent(scene_, event);
    start = end;
  }
  return true;
}

void HeadlessDriver::Screenshot(const std::filesystem::path& png) const { frontend_.SaveScreenshot(png); }

}  // namespace frontend
