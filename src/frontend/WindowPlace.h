#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace frontend {

// Where the window stands on the desktop, in points, and whether it fills its screen. When it
// does, the place is the one it goes back to.
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The stored form, "x y width height fullscreen", and back; nothing for a text that is not one,
// or whose sizes are not above 0.
std::string PlaceText(const WindowPlace& place);
std::optional<WindowPlace> ReadPlace(std::string_view text);

// The place moved onto the displays that exist now (their usable areas): onto the one it
// overlaps most, or the first one when it overlaps none; no larger than that display and
// wholly inside it. A display unplugged since the place was kept brings the window back.
WindowPlace OnDisplays(WindowPlace place, std::span<const SDL_Rect> displays);

}  // namespace frontend
