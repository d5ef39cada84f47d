#pragma once

#include <cairo.h>

#include "art/Color.h"

namespace art {

// A whole number in the game's own chunky rounded digits, drawn from strokes so it needs no
// font and looks the same everywhere: centred on (cx, cy), `height` tall, filled with a
// vertical gradient from `top` to `bottom` and outlined in ink `ink` wide.
void DrawNumber(cairo_t* cr, int value, double cx, double cy, double height, Rgb top, Rgb bottom, double ink);

}  // namespace art
