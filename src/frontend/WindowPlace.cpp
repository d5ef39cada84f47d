/*
 * Writes a window's place as text, reads it back strictly, and fits it onto the displays it is
 * given, choosing among them by shared area.
 */
#include "frontend/WindowPlace.h"

#include <algorithm>
#include <sstream>

namespace frontend {

namespace {

// The area both rectangles share, 0 when they only touch. Both extents are tested because two
// negative ones would multiply to a positive area.
long long Overlap(const WindowPlace& place, const SDL_Rect& display) {
  const long long w = std::min<long long>(place.x + place.width, display.x + display.w) - std::max(place.x, display.x);
  const long long h = std::min<long long>(place.y + place.height, display.y + display.h) - std::max(place.y, display.y);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

std::string PlaceText(const WindowPlace& place) {
  return std::to_string(place.x) + " " + std::to_string(place.y) + " " + std::to_string(place.width) + " " +
         std::to_string(place.height) + " " + (place.fullscreen ? "1" : "0");
}

std::optional<WindowPlace> ReadPlace(std::string_view text) {
  std::istringstream in{std::string(text)};
  WindowPlace place;
  int fullscreen = -1;
  if (!(in >> place.x >> place.y >> place.width >> place.height >> fullscreen)) return std::nullopt;
  in >> std::ws;
  // The text must be used up: trailing spaces pass, a sixth word fails.
  if (!in.eof() || place.width <= 0 || place.height <= 0 || (fullscreen != 0 && fullscreen != 1)) return std::nullopt;
  place.fullscreen = fullscreen == 1;
  return place;
}

WindowPlace OnDisplays(WindowPlace place, std::span<const SDL_Rect> displays) {
  if (displays.empty()) return place;
  const SDL_Rect* best = &displays.front();
  long long most = 0;
  for (const SDL_Rect& display : displays) {
    const long long overlap = Overlap(place, display);
    // On a tie the earlier display stays.
    if (overlap > most) {
      most = overlap;
      best = &display;
    }
  }
  const SDL_Rect& d = *best;
  // The size is cut before the position, so that the position's upper bound does not fall below
  // the display's corner: a place 3000 wide on a display 1920 wide at 0 becomes 1920 wide, which
  // leaves x only 0.
  place.width = std::clamp(place.width, 1, std::max(1, d.w));
  place.height = std::clamp(place.height, 1, std::max(1, d.h));
  place.x = std::clamp(place.x, d.x, d.x + d.w - place.width);
  place.y = std::clamp(place.y, d.y, d.y + d.h - place.height);
  return place;
}

}  // namespace frontend
