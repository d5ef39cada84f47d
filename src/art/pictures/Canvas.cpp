/*
 * Owns a Cairo image surface with its context and gives access to the pixels as plain 32-bit
 * values. Drawing goes through the context after FitSquare has set the scale; Greyscale then
 * rewrites finished pixels in place, and Take copies them out. Both flush first, because Cairo may
 * still hold drawing that has not reached the memory.
 */
#include "art/pictures/Canvas.h"

#include <cstring>
#include <stdexcept>

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // Cairo reports failure through a status and hands back error objects rather than null, so both
  // can be destroyed here. The destructor does not run when a constructor throws.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    throw std::runtime_error("cannot create a drawing surface");
  }
  // A quarter of a pixel is as close as any eye can tell, and cheaper curves draw faster; so
  // does Cairo's quicker antialiasing, which looks the same on these cartoon shapes.
  cairo_set_tolerance(cr_, 0.25);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_FAST);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::FitSquare(double units) {
  const double side = Shorter();
  // Starting from identity keeps repeated calls from stacking up. A 200 by 100 canvas with 100
  // units gets a shift of (50, 0) and a scale of 1.
  cairo_identity_matrix(cr_);
  cairo_translate(cr_, (width_ - side) / 2.0, (height_ - side) / 2.0);
  cairo_scale(cr_, side / units, side / units);
}

void Canvas::Greyscale(double dim) {
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  const double keep = 1 - dim;
  for (int y = 0; y < height_; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t p = row[x];
      // Premultiplied channels stay premultiplied under a weighted sum with weights below one.
      const double luma = 0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF);
      const auto grey = static_cast<std::uint32_t>(luma * keep + 0.5);
      // Alpha is kept. With `dim` 0.25, opaque red 0xFFFF0000 has luma 76.2, which becomes 57,
      // giving 0xFF393939.
      row[x] = (p & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
    }
  }
  // Cairo must be told that the pixels changed behind its back before it draws on them again.
  cairo_surface_mark_dirty(surface_);
}

Pixels Canvas::Take() const {
  cairo_surface_flush(surface_);
  Pixels out{width_, height_, {}};
  out.argb.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(std::uint32_t);
  // Without pixel data the loop is skipped and the result stays fully transparent.
  for (int y = 0; y < height_ && data != nullptr; ++y) {
    std::memcpy(out.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                data + static_cast<std::ptrdiff_t>(y) * stride, rowBytes);
  }
  return out;
}

}  // namespace art
