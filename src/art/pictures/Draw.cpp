/*
 * The drawing toolkit behind the pictures: outlines, gradient fills, ink strokes and soft light.
 * Outline functions such as Circle or Polygon only add a sub-path to the context, so several can
 * be joined and painted as one. The Fill functions paint that path and leave it in place; Ink then
 * strokes and clears it, which is why a fill comes before its ink. Glow and Rays compute their
 * light pixel by pixel, and go through Soft, which renders to a small surface and stretches it
 * back over the picture.
 */
#include "art/pictures/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "art/pictures/GradientFill.h"
#include "art/Palette.h"

namespace art {

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is cut to half the shorter side so that opposite corners cannot overlap: a strip 3
  // high gets at most 1.5. The lower bound of zero covers negative sizes.
  const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2));
  // Without a new sub-path, cairo_arc would draw a line from the previous current point to its
  // start. The straight sides below rely on that same joining.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Only the path is built under the scale. Saved restores the matrix but not the path, so a later
  // stroke has the same width all round. Neither radius may be zero, as Cairo rejects a scale that
  // cannot be inverted.
  Saved s(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  Circle(cr, 0, 0, 1);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // With y pointing down, -kPi / 2 puts the first tip straight up. Five points give ten corners
    // 36 degrees apart, alternating between outer and inner; turn counts whole turns.
    const double a = turn * 2 * kPi - kPi / 2 + i * kPi / points;
    const double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// The explicit vector selects the other overload; passing points on as they are would call this
// one again without end.
void Polygon(cairo_t* cr, std::initializer_list<Point> points) { Polygon(cr, std::vector<Point>(points)); }

void Polygon(cairo_t* cr, const std::vector<Point>& points) {
  cairo_new_sub_path(cr);
  for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

void GearPath(cairo_t* cr, double cx, double cy, double outer, double inner, int teeth, double hole, double turn) {
  cairo_new_sub_path(cr);
  const double step = 2 * kPi / teeth;
  for (int i = 0; i < teeth; ++i) {
    // Each tooth takes 0.18 of its step to rise, stays at the outer radius until 0.5 and is back
    // down at 0.68; the rest is the gap. With 8 teeth a step is 45 degrees and the tooth's top
    // spans 8.1 to 22.5.
    const double a = turn * 2 * kPi + i * step;
    cairo_line_to(cr, cx + inner * std::cos(a), cy + inner * std::sin(a));
    cairo_line_to(cr, cx + outer * std::cos(a + step * 0.18), cy + outer * std::sin(a + step * 0.18));
    cairo_line_to(cr, cx + outer * std::cos(a + step * 0.5), cy + outer * std::sin(a + step * 0.5));
    cairo_line_to(cr, cx + inner * std::cos(a + step * 0.68), cy + inner * std::sin(a + step * 0.68));
  }
  cairo_close_path(cr);
  if (hole > 0) {
    cairo_new_sub_path(cr);
    // Drawn in the opposite direction to the teeth, so that Cairo's default winding rule leaves
    // the hole unfilled.
    cairo_arc_negative(cr, cx, cy, hole, 2 * kPi, 0);
    cairo_close_path(cr);
  }
}

namespace {

// An empty or flat path has no height or width. Stretching it to one unit keeps the gradient's two
// ends apart.
void Extents(cairo_t* cr, double& x0, double& y0, double& x1, double& y1) {
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  if (y1 <= y0) y1 = y0 + 1;
  if (x1 <= x0) x1 = x0 + 1;
}

}  // namespace

void RainbowStops(cairo_pattern_t* pattern) {
  for (int i = 0; i <= 6; ++i) {
    const Rgb c = palette::Rainbow(i / 6.0);
    cairo_pattern_add_color_stop_rgb(pattern, i / 6.0, c.r, c.g, c.b);
  }
}

// The gradient is fitted to the current path's own extents, so a shape gets the full range from
// top to bottom wherever it lies. Several sub-paths filled together share one range.
void FillVertical(cairo_t* cr, Rgb top, Rgb bottom, double alpha) {
  double x0, y0, x1, y1;
  Extents(cr, x0, y0, x1, y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  FillGradient(cr, p);
}

void FillShaded(cairo_t* cr, Rgb base, double contrast) {
  double x0, y0, x1, y1;
  Extents(cr, x0, y0, x1, y1);
  // Vertical: pixman has a fast path for it, and the light comes from above anyway.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  const Rgb hi = Lighter(base, contrast);
  const Rgb lo = Darker(base, contrast);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  FillGradient(cr, p);
}

void FillRound(cairo_t* cr, Rgb base, double contrast) {
  // A strong top-to-bottom shade and a round glint read as a ball, at the cost of a linear fill.
  double x0, y0, x1, y1;
  Extents(cr, x0, y0, x1, y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  const Rgb hi = Lighter(base, contrast * 1.2);
  const Rgb lo = Darker(base, contrast * 1.1);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  FillGradient(cr, p);
  // The glint needs a path of its own, and filling it clears that path. The ball's outline is
  // therefore copied and put back afterwards, or the Ink in Ball would have nothing to stroke.
  cairo_path_t* path = cairo_copy_path(cr);
  const double w = x1 - x0, h = y1 - y0;
  cairo_new_path(cr);
  Ellipse(cr, x0 + w * 0.36, y0 + h * 0.3, w * 0.16, h * 0.12);
  SetColor(cr, Lighter(base, 0.75), 0.55);
  cairo_fill(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

// Clears the path, which lets the next outline start fresh. The stroke straddles the edge, so half
// of its width lies outside the shape.
void Ink(cairo_t* cr, double width, Rgb c) {
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void InkedLine(cairo_t* cr, double width, Rgb c, double ink) {
  // The dark stroke is wider by ink on both sides and keeps the path for the coloured one on top:
  // width 4 with ink 1 strokes 6, then 4.
  SetColor(cr, kInk);
  cairo_set_line_width(cr, width + 2 * ink);
  cairo_stroke_preserve(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Solid(cairo_t* cr, Rgb base, double ink) {
  FillShaded(cr, base);
  Ink(cr, ink);
}

void Ball(cairo_t* cr, Rgb base, double ink) {
  FillRound(cr, base);
  Ink(cr, ink);
}

void Gleam(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  Saved s(cr);
  cairo_new_path(cr);
  Ellipse(cr, cx, cy, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Runs paint on a separate surface, smaller by the factor reduce, and scales the result up onto
// cr. Paint may use the caller's usual coordinates. Call it with no path pending: the rectangle at
// the end is added to the current path and filled with it.
void Soft(cairo_t* cr, double x0, double y0, double x1, double y1, const std::function<void(cairo_t*)>& paint,
          int reduce) {
  // Only what can show: the box within the clip, which is at most the picture.
  double cx0, cy0, cx1, cy1;
  cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
  const DeviceBox box = ToDevice(cr, std::max(x0, cx0), std::max(y0, cy0), std::min(x1, cx1), std::min(y1, cy1));
  if (box.Width() <= 2 || box.Height() <= 2) return;
  const int shrink = std::max(1, reduce);
  // Rounds up so that the last partial pixel is covered: 101 pixels at a shrink of 4 need 26.
  const int w = std::max(1, (box.x1 - box.x0 + shrink - 1) / shrink);
  const int h = std::max(1, (box.y1 - box.y0 + shrink - 1) / shrink);
  cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* sc = cairo_create(small);
  cairo_set_antialias(sc, CAIRO_ANTIALIAS_FAST);
  cairo_matrix_t user;
  cairo_get_matrix(cr, &user);
  // Cairo applies these in reverse order: the caller's matrix takes a point to device pixels, the
  // translation moves the box's corner to the origin, and the scale shrinks it.
  cairo_scale(sc, 1.0 / shrink, 1.0 / shrink);
  cairo_translate(sc, -box.x0, -box.y0);
  cairo_transform(sc, &user);
  paint(sc);
  cairo_destroy(sc);
  Saved keep(cr);
  // The box is already in device pixels, so the caller's matrix must not be applied a second time.
  cairo_identity_matrix(cr);
  cairo_translate(cr, box.x0, box.y0);
  cairo_scale(cr, shrink, shrink);
  cairo_set_source_surface(cr, small, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  // Stretched with its edge pixels carried on and cut at the box, so that it does not fade out
  // at the box's edges: a layer over the whole picture covers its border too.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, static_cast<double>(box.Width()) / shrink, static_cast<double>(box.Height()) / shrink);
  cairo_fill(cr);
  cairo_surface_destroy(small);
}

double GlowFalloff(double t) {
  // Bright in the middle, falling off fast, then a long faint tail.
  if (t >= 1) return 0;
  // Two straight slopes that meet at 0.45, where both give 0.45, so no ring shows. Halfway down
  // the first, at t = 0.225, the light is 0.725.
  return t < 0.45 ? 1 - t / 0.45 * 0.55 : 0.45 * (1 - (t - 0.45) / 0.55);
}

double RayLight(double t, double angle, int count, double turn, double pixelsPerRadius) {
  if (t >= 1) return 0;
  // Where in its wedge the angle falls, 0 to 1; the first half of each wedge is lit.
  const double along = (angle - turn) * count;
  const double inWedge = along - std::floor(along);
  const double edge = std::min(inWedge, 0.5 - inWedge);
  // Soft edges one pixel wide, however far out the ray reaches.
  const double pixels = edge / count * 2 * kPi * t * pixelsPerRadius;
  return (1 - t) * std::clamp(pixels + 0.5, 0.0, 1.0);
}

Rgba Over(Rgba top, Rgba under) {
  // The colours are not premultiplied, so the weighted sum is divided by the joint alpha, and a
  // fully clear result leaves first to avoid dividing by zero. Two layers of alpha 0.5 give 0.75,
  // with the top colour weighing two thirds.
  const double a = top.alpha + under.alpha * (1 - top.alpha);
  if (a <= 0) return kClear;
  const auto mix = [&](double t, double u) { return (t * top.alpha + u * under.alpha * (1 - top.alpha)) / a; };
  return {{mix(top.color.r, under.color.r), mix(top.color.g, under.color.g), mix(top.color.b, under.color.b)}, a};
}

// Measures a step along x only, so it suits matrices that scale both axes alike; hypot makes it
// independent of rotation.
double PixelsPerUnit(cairo_t* cr) {
  double x = 1, y = 0;
  cairo_user_to_device_distance(cr, &x, &y);
  return std::hypot(x, y);
}

namespace {

void PaintGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  PaintField(cr, cx, cy, r, false, [&](double x, double y) {
    return Rgba{c, alpha * GlowFalloff(std::sqrt(x * x + y * y))};
  });
}

void PaintRays(cairo_t* cr, double cx, double cy, double r, int count, Rgb c, double alpha, double turn) {
  // The context here is the small one made by Soft, so the softened edge is measured in that
  // surface's pixels.
  const double pixels = PixelsPerUnit(cr) * r;
  PaintField(cr, cx, cy, r, false, [&](double x, double y) {
    const double t = std::sqrt(x * x + y * y);
    return Rgba{c, t >= 1 ? 0 : alpha * RayLight(t, std::atan2(y, x) / (2 * kPi), count, turn, pixels)};
  });
}

}  // namespace

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  Soft(cr, cx - r, cy - r, cx + r, cy + r, [&](cairo_t* sc) { PaintGlow(sc, cx, cy, r, c, alpha); });
}

void Rays(cairo_t* cr, double cx, double cy, double r, int count, Rgb c, double alpha, double turn) {
  Soft(cr, cx - r, cy - r, cx + r, cy + r, [&](cairo_t* sc) { PaintRays(sc, cx, cy, r, count, c, alpha, turn); });
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  Saved s(cr);
  cairo_new_path(cr);
  const double k = r * 0.22;
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + k * 0.3, cy - k, cx + k, cy - k * 0.3, cx + r, cy);
  cairo_curve_to(cr, cx + k, cy + k * 0.3, cx + k * 0.3, cy + k, cx, cy + r);
  cairo_curve_to(cr, cx - k * 0.3, cy + k, cx - k, cy + k * 0.3, cx - r, cy);
  cairo_curve_to(cr, cx - k, cy - k * 0.3, cx - k * 0.3, cy - k, cx, cy - r);
  cairo_close_path(cr);
  SetColor(cr, c, alpha);
  cairo_fill(cr);
}

namespace {

// A line segment with round ends, as a filled outline: filling is much cheaper than stroking.
void Capsule(cairo_t* cr, Point a, Point b, double r) {
  // Two half circles, joined by the lines cairo_arc adds. If both ends coincide, atan2 returns 0
  // and the result is a plain circle.
  const double turn = std::atan2(b.y - a.y, b.x - a.x);
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x, b.y, r, turn - kPi / 2, turn + kPi / 2);
  cairo_arc(cr, a.x, a.y, r, turn + kPi / 2, turn + 3 * kPi / 2);
  cairo_close_path(cr);
}

}  // namespace

void Tube(cairo_t* cr, std::initializer_list<Point> points, double width, Rgb c, double ink) {
  const std::vector<Point> p(points);
  const auto pass = [&](double radius, Rgb colour, double alpha) {
    cairo_new_path(cr);
    // Writing the test as i + 1 avoids unsigned wrap-around when there are no points; fewer than
    // two draw nothing.
    for (std::size_t i = 0; i + 1 < p.size(); ++i) Capsule(cr, p[i], p[i + 1], radius);
    // Every capsule winds the same way, so overlapping joints fill once.
    SetColor(cr, colour, alpha);
    cairo_fill(cr);
  };
  // The ink goes under the whole line before any colour, so no dark edge crosses a joint. Width 2
  // with ink 1 gives radii of 2, 1 and 0.3, the last being the highlight.
  pass(width / 2 + ink, kInk, 1);
  pass(width / 2, c, 1);
  pass(width * 0.15, Lighter(c, 0.35), 0.8);
}

}  // namespace art
