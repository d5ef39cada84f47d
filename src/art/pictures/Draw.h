#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>
#include <numbers>

#include "art/Color.h"

namespace art {

struct Point {
  double x = 0;
  double y = 0;
};

// The one outline colour of the whole game: a deep ink navy, so every shape reads as part of
// the same cartoon set.
inline constexpr Rgb kInk = Hex(0x1b1830);

inline constexpr double kPi = std::numbers::pi;

// Saves the Cairo state for a scope.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~Saved() { cairo_restore(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cr_;
};

void SetColor(cairo_t* cr, Rgb c, double alpha = 1);

// Paths (each starts a new sub-path; none fills or strokes).
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
void Polygon(cairo_t* cr, std::initializer_list<Point> points);
void Polygon(cairo_t* cr, const std::vector<Point>& points);
// A toothed wheel with a hole.
void GearPath(cairo_t* cr, double cx, double cy, double outer, double inner, int teeth, double hole, double turn = 0);

struct Rgba {
  Rgb color;
  double alpha = 1;
};

inline constexpr Rgba kClear{{}, 0};

// Paints straight into the pixels of the current target, round (cx, cy): `colour(x, y)` is
// asked for the Rgba of every pixel, x and y being its offset from the centre in radii. Only
// within the circle's box unless `beyond`. Pixman draws radial gradients slowly, pixel by
// pixel; this is several times quicker and smooth at any size. Use it on plain image surfaces
// (inside Soft, for instance); clips do not apply.
template <class Colour>
void PaintField(cairo_t* cr, double cx, double cy, double r, bool beyond, Colour colour);

// Adds the chromatic rarity's rainbow to a gradient, as its colour stops from 0 to 1.
void RainbowStops(cairo_pattern_t* pattern);
// Fills the current path (kept) with a top-to-bottom gradient from `top` to `bottom`.
void FillVertical(cairo_t* cr, Rgb top, Rgb bottom, double alpha = 1);
// Fills the current path (kept) as a lit solid of colour `base`: lighter above, darker below.
void FillShaded(cairo_t* cr, Rgb base, double contrast = 0.28);
// Fills the current path (kept) as a lit ball, brightest at the upper left.
void FillRound(cairo_t* cr, Rgb base, double contrast = 0.32);
// Strokes and clears the current path in ink.
void Ink(cairo_t* cr, double width, Rgb c = kInk);
// Strokes and clears the current path as a line `width` wide in `c`, outlined in ink `ink`
// wide on either side.
void InkedLine(cairo_t* cr, double width, Rgb c, double ink);
// The usual cartoon piece: shaded fill, then the ink outline.
void Solid(cairo_t* cr, Rgb base, double ink);
void Ball(cairo_t* cr, Rgb base, double ink);

// A soft white gleam in the upper part of a shape's box.
void Gleam(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
// Paints what `paint` paints inside the user-space box at 1/`reduce` of the resolution and
// lays it over the picture stretched smoothly: for glows and light rays, which are soft anyway
// and would cost many times more at full size. `paint` draws in the same user space as `cr`.
void Soft(cairo_t* cr, double x0, double y0, double x1, double y1, const std::function<void(cairo_t*)>& paint,
          int reduce = 4);
// A radial fade from `c` at the centre to transparent at radius r, on a soft layer of its own.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// Alternating light wedges around a centre, fading outwards, on a soft layer of its own.
void Rays(cairo_t* cr, double cx, double cy, double r, int count, Rgb c, double alpha, double turn = 0);
// The pieces of those, for fields of one's own (see PaintField): how strong a glow is t radii
// from its middle; how lit a point t radii out and `angle` turns round is by `count` rays
// turned by `turn`, one radius spanning `pixelsPerRadius` pixels; one colour over another;
// and how many pixels one user unit spans.
double GlowFalloff(double t);
double RayLight(double t, double angle, int count, double turn, double pixelsPerRadius);
Rgba Over(Rgba top, Rgba under);
double PixelsPerUnit(cairo_t* cr);
// A four-pointed twinkle.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1);
// A thick line with round ends through the points, ink below and colour on top, for limbs,
// pipes and stalks.
void Tube(cairo_t* cr, std::initializer_list<Point> points, double width, Rgb c, double ink);

template <class Colour>
void PaintField(cairo_t* cr, double cx, double cy, double r, bool beyond, Colour colour) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE || r <= 0) return;
  cairo_surface_flush(target);
  double offsetX = 0, offsetY = 0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  const int stride = cairo_image_surface_get_stride(target);
  unsigned char* data = cairo_image_surface_get_data(target);
  // Device pixels to offsets in radii: one affine step per pixel along a row.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) return;
  int x0 = 0, y0 = 0, x1 = width, y1 = height;
  if (!beyond) {
    double devX = cx, devY = cy, reachX = r, reachY = r;
    cairo_user_to_device(cr, &devX, &devY);
    cairo_user_to_device_distance(cr, &reachX, &reachY);
    const double reach = std::hypot(reachX, reachY);
    x0 = std::max(0, static_cast<int>(std::floor(devX - reach + offsetX)));
    y0 = std::max(0, static_cast<int>(std::floor(devY - reach + offsetY)));
    x1 = std::min(width, static_cast<int>(std::ceil(devX + reach + offsetX)));
    y1 = std::min(height, static_cast<int>(std::ceil(devY + reach + offsetY)));
  }
  for (int py = y0; py < y1; ++py) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride);
    double ux = x0 + 0.5 - offsetX, uy = py + 0.5 - offsetY;
    cairo_matrix_transform_point(&m, &ux, &uy);
    double x = (ux - cx) / r, y = (uy - cy) / r;
    const double stepX = m.xx / r, stepY = m.yx / r;
    for (int px = x0; px < x1; ++px, x += stepX, y += stepY) {
      const Rgba c = colour(x, y);
      const double a = c.alpha < 0 ? 0 : (c.alpha > 1 ? 1 : c.alpha);
      if (a <= 0) continue;
      // Source over destination, premultiplied, as Cairo stores it.
      const std::uint32_t d = row[px];
      const double keep = 1 - a;
      const auto channel = [&](int shift, double value) {
        const double v = value * a * 255 + static_cast<double>((d >> shift) & 0xFF) * keep + 0.5;
        return static_cast<std::uint32_t>(v > 255 ? 255 : v) << shift;
      };
      row[px] = channel(24, 1) | channel(16, c.color.r) | channel(8, c.color.g) | channel(0, c.color.b);
    }
  }
  cairo_surface_mark_dirty(target);
}

}  // namespace art
