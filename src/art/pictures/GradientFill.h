#pragma once

#include <cairo.h>

namespace art {

// The whole device pixels that a shape or a user-space box touches, with a pixel to spare.
struct DeviceBox {
  int x0, y0, x1, y1;
  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
};

DeviceBox ToDevice(cairo_t* cr, double x0, double y0, double x1, double y1);

// Fills the current path (kept) with a linear gradient `pattern`, and destroys the pattern.
// The same as setting it as the source and filling, only several times faster.
void FillGradient(cairo_t* cr, cairo_pattern_t* pattern);

}  // namespace art
