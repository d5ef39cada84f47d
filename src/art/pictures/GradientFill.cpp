#include "art/pictures/GradientFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {

DeviceBox ToDevice(cairo_t* cr, double x0, double y0, double x1, double y1) {
  double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
  for (double x : {x0, x1}) {
    for (double y : {y0, y1}) {
      double dx = x, dy = y;
      cairo_user_to_device(cr, &dx, &dy);
      lo[0] = std::min(lo[0], dx);
      lo[1] = std::min(lo[1], dy);
      hi[0] = std::max(hi[0], dx);
      hi[1] = std::max(hi[1], dy);
    }
  }
  const auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e6, 1e6)); };
  return {whole(std::floor(lo[0])) - 1, whole(std::floor(lo[1])) - 1, whole(std::ceil(hi[0])) + 1,
          whole(std::ceil(hi[1])) + 1};
}

namespace {

// The gradient's colours at 256 steps along it, premultiplied 0xAARRGGBB.
std::array<std::uint32_t, 256> Ramp(cairo_pattern_t* pattern) {
  int count = 0;
  cairo_pattern_get_color_stop_count(pattern, &count);
  struct Stop {
    double at, r, g, b, a;
  };
  std::vector<Stop> stops(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    Stop& s = stops[static_cast<std::size_t>(i)];
    cairo_pattern_get_color_stop_rgba(pattern, i, &s.at, &s.r, &s.g, &s.b, &s.a);
  }
  std::array<std::uint32_t, 256> ramp{};
  for (int i = 0; i < 256 && !stops.empty(); ++i) {
    const double t = i / 255.0;
    std::size_t k = 0;
    while (k + 1 < stops.size() && stops[k + 1].at <= t) ++k;
    const Stop& a = stops[k];
    const Stop& b = stops[std::min(k + 1, stops.size() - 1)];
    const double f = (b.at > a.at && t > a.at) ? std::min(1.0, (t - a.at) / (b.at - a.at)) : 0;
    const double alpha = a.a + (b.a - a.a) * f;
    const auto byte = [&](double v) {
      return static_cast<std::uint32_t>(std::clamp(v * alpha * 255 + 0.5, 0.0, 255.0));
    };
    ramp[static_cast<std::size_t>(i)] = (byte(1) << 24) | (byte(a.r + (b.r - a.r) * f) << 16) |
                                        (byte(a.g + (b.g - a.g) * f) << 8) | byte(a.b + (b.b - a.b) * f);
  }
  return ramp;
}

// x * a / 255, rounded, for bytes.
inline std::uint32_t Scale(std::uint32_t x, std::uint32_t a) {
  const std::uint32_t t = x * a + 128;
  return (t + (t >> 8)) >> 8;
}

// Source over destination for premultiplied pixels, the source first scaled by `coverage`.
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst, std::uint32_t coverage) {
  if (coverage != 255) {
    src = (Scale(src >> 24, coverage) << 24) | (Scale((src >> 16) & 0xFF, coverage) << 16) |
          (Scale((src >> 8) & 0xFF, coverage) << 8) | Scale(src & 0xFF, coverage);
  }
  const std::uint32_t keep = 255 - (src >> 24);
  if (keep == 0) return src;
  return src + ((Scale(dst >> 24, keep) << 24) | (Scale((dst >> 16) & 0xFF, keep) << 16) |
                (Scale((dst >> 8) & 0xFF, keep) << 8) | Scale(dst & 0xFF, keep));
}

// The clip as one device box, or nothing when it is not a plain rectangle.
bool ClipBox(cairo_t* cr, DeviceBox& box) {
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  const bool plain = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles <= 1;
  if (plain && list->num_rectangles == 1) {
    const cairo_rectangle_t& r = list->rectangles[0];
    const DeviceBox clip = ToDevice(cr, r.x, r.y, r.x + r.width, r.y + r.height);
    box = {std::max(box.x0, clip.x0 + 1), std::max(box.y0, clip.y0 + 1), std::min(box.x1, clip.x1 - 1),
           std::min(box.y1, clip.y1 - 1)};
  } else if (plain) {
    box = {0, 0, 0, 0};
  }
  cairo_rectangle_list_destroy(list);
  return plain;
}

// Draws the shape's coverage with Cairo, which it does quickly for a plain mask, and lays the
// gradient's pixels through it onto the target directly; `box` is the shape's. False when the
// target or the clip is not one this can handle.
bool FillDirect(cairo_t* cr, cairo_pattern_t* pattern, DeviceBox box) {
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) {
    return false;
  }
  double ox = 0, oy = 0;
  cairo_surface_get_device_offset(target, &ox, &oy);
  if (!ClipBox(cr, box)) return false;
  // From here on in target pixels.
  const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  box = {std::max(0, box.x0 + static_cast<int>(ox)), std::max(0, box.y0 + static_cast<int>(oy)),
         std::min(width, box.x1 + static_cast<int>(ox)), std::min(height, box.y1 + static_cast<int>(oy))};
  if (box.Width() <= 0 || box.Height() <= 0) return true;

  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, box.Width(), box.Height());
  cairo_t* mc = cairo_create(mask);
  cairo_matrix_t user;
  cairo_get_matrix(cr, &user);
  cairo_translate(mc, ox - box.x0, oy - box.y0);
  cairo_transform(mc, &user);
  cairo_set_tolerance(mc, cairo_get_tolerance(cr));
  cairo_set_fill_rule(mc, cairo_get_fill_rule(cr));
  cairo_set_antialias(mc, cairo_get_antialias(cr));
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_append_path(mc, path);
  cairo_path_destroy(path);
  cairo_fill(mc);
  cairo_destroy(mc);
  cairo_surface_flush(mask);

  // Where along the gradient each pixel lies: t = ((p - a) . (b - a)) / |b - a|^2, stepped.
  double ax, ay, bx, by;
  cairo_pattern_get_linear_points(pattern, &ax, &ay, &bx, &by);
  cairo_matrix_t deviceToUser = user;
  cairo_matrix_t patternMatrix;
  cairo_pattern_get_matrix(pattern, &patternMatrix);
  if (cairo_matrix_invert(&deviceToUser) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(mask);
    return false;
  }
  cairo_matrix_t deviceToPattern;
  cairo_matrix_multiply(&deviceToPattern, &deviceToUser, &patternMatrix);
  const double gx = bx - ax, gy = by - ay, length2 = std::max(gx * gx + gy * gy, 1e-12);
  const auto ramp = Ramp(pattern);
  const unsigned char* coverage = cairo_image_surface_get_data(mask);
  const int maskStride = cairo_image_surface_get_stride(mask);
  unsigned char* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  cairo_surface_flush(target);
  for (int py = box.y0; py < box.y1; ++py) {
    const unsigned char* cov = coverage + static_cast<std::ptrdiff_t>(py - box.y0) * maskStride;
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride);
    double ux = box.x0 + 0.5 - ox, uy = py + 0.5 - oy;
    cairo_matrix_transform_point(&deviceToPattern, &ux, &uy);
    double t = ((ux - ax) * gx + (uy - ay) * gy) / length2;
    const double step = (deviceToPattern.xx * gx + deviceToPattern.yx * gy) / length2;
    for (int px = box.x0; px < box.x1; ++px, t += step) {
      const unsigned char c = cov[px - box.x0];
      if (c == 0) continue;
      const double along = t < 0 ? 0 : (t > 1 ? 1 : t);
      row[px] = Over(ramp[static_cast<std::size_t>(along * 255 + 0.5)], row[px], c);
    }
  }
  cairo_surface_mark_dirty(target);
  cairo_surface_destroy(mask);
  return true;
}

// Under a clip that is no plain rectangle: the shape is filled solid in a group the size of
// its box, the gradient kept only where that fill is, and the group laid down through the
// clip. Slower than FillDirect, still much faster than Cairo's own gradient fill.
void FillInGroup(cairo_t* cr, cairo_pattern_t* pattern, const DeviceBox& box) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_matrix_t user;
  cairo_get_matrix(cr, &user);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, box.x0, box.y0, box.Width(), box.Height());
  cairo_clip(cr);
  cairo_set_matrix(cr, &user);
  cairo_push_group(cr);
  cairo_append_path(cr, path);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_IN);
  cairo_set_source(cr, pattern);
  cairo_paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

}  // namespace

void FillGradient(cairo_t* cr, cairo_pattern_t* pattern) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  const DeviceBox box = ToDevice(cr, x0, y0, x1, y1);
  if (box.Width() * box.Height() < 400) {
    // Too small for a shade to show: its middle colour will do.
    int count = 0;
    cairo_pattern_get_color_stop_count(pattern, &count);
    double at, r, g, b, a;
    cairo_pattern_get_color_stop_rgba(pattern, count / 2, &at, &r, &g, &b, &a);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_fill_preserve(cr);
  } else if (!FillDirect(cr, pattern, box)) {
    FillInGroup(cr, pattern, box);
  }
  cairo_pattern_destroy(pattern);
}

}  // namespace art
