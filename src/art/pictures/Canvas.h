#pragma once

#include <cairo.h>

#include "art/pictures/PictureGenerator.h"

namespace art {

// An ARGB image surface and its Cairo context; the picture code draws into it and takes the
// pixels out at the end.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  double Shorter() const { return width_ < height_ ? width_ : height_; }

  // From here on one design unit is 1/`units` of the largest centred square that fits.
  void FitSquare(double units);
  // Turns everything drawn so far grey and dims it by `dim` (0 to 1).
  void Greyscale(double dim);
  // Premultiplied 0xAARRGGBB, rows top to bottom.
  Pixels Take() const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace art
