/*
 * Paints the large pictures that lie behind other things: the menu background, the tinted overlay
 * with its decorations, and the burst and ribbon of a reveal. The full backdrops start with a soft
 * CanvasLayer computed per pixel, then add sharp cairo shapes and a scatter of Dust. What is
 * painted later covers what came before, so a layer that must dim or fade the shapes needs a pass
 * of its own after them. Sizes come from the canvas's width, height or shorter side, so the
 * composition scales with the picture.
 */
#include <array>
#include <cmath>

#include "art/pictures/Draw.h"
#include "art/pictures/Painters.h"
#include "art/Palette.h"
#include "art/Seed.h"
#include "art/pictures/Symbols.h"

namespace art {

namespace {

// One soft layer over the whole canvas, coloured by `colour(x, y)` in canvas pixels. Each such
// layer costs a pass over every pixel of the picture, so each backdrop does all it can in one.
template <class Colour>
void CanvasLayer(Canvas& canvas, Colour colour) {
  Soft(canvas.Cr(), 0, 0, canvas.Width(), canvas.Height(), [&](cairo_t* sc) { PaintField(sc, 0, 0, 1, true, colour); });
}

// How far (x, y) lies from (cx, cy), with `r` as one.
double Reach(double x, double y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) / r; }

// The darkening of edges and corners at (x, y), 0 to 1.
double Vignette(const Canvas& canvas, double x, double y) {
  // Distance is measured against half the diagonal, so a corner gives 1, and nothing darkens
  // within 0.45 of it. On a 200 by 100 canvas the middle of the right edge lies at 100 / 111.8 =
  // 0.89, which gives about 0.81.
  const double w = canvas.Width(), h = canvas.Height();
  return std::clamp((Reach(x, y, w / 2, h / 2, std::hypot(w, h) / 2) - 0.45) / 0.55, 0.0, 1.0);
}

const Rgb kVignette{0, 0, 0.05};

// Sharp light wedges from a centre, as one solid fill: crisp at any size, and cheap.
void Wedges(cairo_t* cr, double cx, double cy, double r, int count, double turn, int first, int every) {
  // Only builds the path; the caller sets the colour and fills. Each wedge takes half its step, so
  // 24 of them are 7.5 degrees wide and 15 apart. `turn` is in whole turns, and `first` with
  // `every` picks wedges: passing `count` as `every` leaves just the one at `first`.
  cairo_new_path(cr);
  const double step = 2 * kPi / count;
  for (int i = first; i < count; i += every) {
    const double a = turn * 2 * kPi + i * step;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a, a + step * 0.5);
    cairo_close_path(cr);
  }
}

// The name seeds the scatter, so a picture gets the same dust each time it is painted. One in four
// is a sparkle: a count of 60 gives 15 sparkles and 45 dots. The two kinds take different numbers
// of draws, so changing that share moves the rest of the dust as well.
void Dust(Canvas& canvas, const char* name, int count, double alpha) {
  cairo_t* cr = canvas.Cr();
  Seed seed(name);
  const double unit = canvas.Shorter() / 100;
  for (int i = 0; i < count; ++i) {
    const double x = seed.Range(0, canvas.Width()), y = seed.Range(0, canvas.Height());
    if (i % 4 == 0) {
      Sparkle(cr, x, y, unit * seed.Range(0.8, 1.8), palette::kWhite, alpha * 1.3);
    } else {
      Circle(cr, x, y, unit * seed.Range(0.2, 0.6));
      SetColor(cr, palette::kWhite, alpha * seed.Range(0.4, 1));
      cairo_fill(cr);
    }
  }
}

}  // namespace

void PaintMainBackground(Canvas& canvas) {
  cairo_t* cr = canvas.Cr();
  const double w = canvas.Width(), h = canvas.Height(), unit = canvas.Shorter() / 100;
  const Rgb mid{0.11, 0.15, 0.31};
  CanvasLayer(canvas, [&](double x, double y) {
    // Navy from top to bottom, a soft light behind the middle, darker corners.
    const double t = y / h;
    // Both halves meet at `mid` when t is 0.55, so no seam shows. At t = 0.775 the colour is
    // halfway from `mid` to the bottom navy.
    Rgb c = t < 0.55 ? Mix(palette::kNavyTop, mid, t / 0.55) : Mix(mid, palette::kNavyBottom, (t - 0.55) / 0.45);
    c = Mix(c, Hex(0x4a63c0), 0.3 * GlowFalloff(Reach(x, y, w / 2, h * 0.3, std::max(w, h) * 0.55)));
    return Rgba{Mix(c, kVignette, 0.45 * Vignette(canvas, x, y))};
  });
  // Faint machine parts in the corners: the scrap yard behind the menus.
  const std::array<std::array<double, 4>, 4> gears{
      {{0.05, 0.12, 30, 0.02}, {0.95, 0.4, 22, 0.1}, {0.1, 0.78, 26, 0.05}, {0.9, 0.92, 34, 0.0}}};
  // Each row holds x and y as shares of the canvas, a radius in hundredths of the shorter side,
  // and a turn. On a 1000 by 2000 canvas the first gear sits at (50, 240) with radius 300, so the
  // left edge cuts it.
  for (const auto& g : gears) {
    GearPath(cr, w * g[0], h * g[1], unit * g[2], unit * g[2] * 0.8, 10, unit * g[2] * 0.35, g[3]);
    SetColor(cr, palette::kWhite, 0.045);
    cairo_fill(cr);
  }
  Dust(canvas, "background/main", 60, 0.12);
}

void PaintOverlay(Canvas& canvas, int theme) {
  static constexpr std::array<Rgb, 7> kThemes{Hex(0x1fa6b8), Hex(0xf0a020), Hex(0xc23fc9), Hex(0xf2cf55),
                                              Hex(0x3fbf5a), Hex(0xe0485a), Hex(0x4a4fd8)};
  // `theme` is not checked here and must be 0..6.
  const Rgb base = kThemes[static_cast<std::size_t>(theme)];
  cairo_t* cr = canvas.Cr();
  const double w = canvas.Width(), h = canvas.Height();
  const double cx = w / 2, cy = h * 0.42;
  const Rgb inner = Lighter(base, 0.3), outer = Darker(base, 0.62), light = Lighter(base, 0.6);
  CanvasLayer(canvas, [&](double x, double y) {
    const Rgb c = Mix(inner, outer, std::min(Reach(x, y, cx, cy, std::hypot(w, h) * 0.6), 1.0));
    return Rgba{Mix(c, light, 0.45 * GlowFalloff(Reach(x, y, cx, cy, canvas.Shorter() * 0.5)))};
  });
  // The radius is the whole diagonal, so the wedges pass every corner although their centre lies
  // above the middle. The small turn per theme keeps the rays from falling in the same place in
  // each.
  Wedges(cr, cx, cy, std::hypot(w, h), 22, theme * 0.013, 0, 1);
  SetColor(cr, palette::kWhite, 0.1);
  cairo_fill(cr);
  Dust(canvas, "background/overlay", 50, 0.18);
  // The corners are darkened in a second pass because the wedges and dust have to darken with
  // them.
  CanvasLayer(canvas, [&](double x, double y) { return Rgba{kVignette, 0.55 * Vignette(canvas, x, y)}; });
}

void PaintDecoration(Canvas& canvas, int icon) {
  cairo_t* cr = canvas.Cr();
  // The coordinates below are in a square of 100 with its centre at (50, 50), so this must come
  // before any drawing.
  canvas.FitSquare(100);
  // Drawn pale so that the overlay's tint colours them.
  const Rgb pale = Hex(0xf4f6fb);
  switch (icon) {
    case 0: {
      std::vector<Point> hex;
      // Starting at 30 degrees puts the first corner at about (84.6, 70) and stands the nut on a
      // point.
      for (int i = 0; i < 6; ++i)
        hex.push_back({50 + 40 * std::cos(i * kPi / 3 + kPi / 6), 50 + 40 * std::sin(i * kPi / 3 + kPi / 6)});
      Polygon(cr, hex);
      // The new sub-path keeps a line from joining the hexagon to the circle. The circle runs
      // against the hexagon's direction, so cairo's default winding rule leaves it as a hole.
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, 50, 50, 16, 2 * kPi, 0);
      FillShaded(cr, pale, 0.15);
      Ink(cr, 3.5);
      Circle(cr, 50, 50, 26);
      SetColor(cr, Hex(0xc4cbe0));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    }
    case 1:
      Circle(cr, 50, 50, 40);
      FillShaded(cr, pale, 0.15);
      Ink(cr, 3.5);
      Circle(cr, 50, 50, 29);
      Ink(cr, 2, Hex(0xc4cbe0));
      DrawSymbol(cr, Symbol::Gear, 50, 50, 18, Hex(0xdfe4f0), 2.5);
      break;
    case 2:
      DrawSymbol(cr, Symbol::Diamond, 50, 50, 40, pale, 3.5);
      break;
    case 3:
      DrawSymbol(cr, Symbol::Star, 50, 50, 42, pale, 3.5);
      break;
    case 4:
      DrawSymbol(cr, Symbol::Gear, 50, 50, 42, pale, 3.5);
      break;
    case 5:
      DrawSymbol(cr, Symbol::Bolt, 50, 50, 42, pale, 3.5);
      break;
    case 6:
      Sparkle(cr, 50, 50, 44, pale);
      Sparkle(cr, 78, 24, 12, pale);
      break;
    default:
      // Any number outside 0..6 ends up here, so an unknown icon still gets a picture.
      DrawSymbol(cr, Symbol::Wrench, 50, 50, 40, pale, 3.5);
      break;
  }
}

namespace {

void Burst(Canvas& canvas, bool chromatic) {
  cairo_t* cr = canvas.Cr();
  const double w = canvas.Width(), h = canvas.Height();
  const double cx = w / 2, cy = h * 0.45, reach = std::hypot(w, h) * 0.7;
  // Light greys only for the plain one: the game tints it with the rarity colour.
  const Rgb inner = chromatic ? Hex(0xfff6ff) : palette::kWhite;
  const Rgb edge = chromatic ? Hex(0x5a2a9a) : Hex(0x8d93a3);
  CanvasLayer(canvas, [&](double x, double y) {
    return Rgba{Mix(inner, edge, std::min(Reach(x, y, cx, cy, std::hypot(w, h) * 0.6), 1.0))};
  });
  if (chromatic) {
    // One fill has one colour, so each wedge is built and filled by itself. Wedge 6, for example,
    // starts at 90 degrees and takes the rainbow at 0.25.
    for (int i = 0; i < 24; ++i) {
      Wedges(cr, cx, cy, reach, 24, 0, i, 24);
      SetColor(cr, palette::Rainbow(i / 24.0), 0.8);
      cairo_fill(cr);
    }
  } else {
    Wedges(cr, cx, cy, reach, 24, 0, 0, 1);
    SetColor(cr, palette::kWhite, 0.4);
    cairo_fill(cr);
  }
  // The wedges fade into the edges, under a bright core.
  CanvasLayer(canvas, [&](double x, double y) {
    // The edge colour starts to show at about 0.08 of `reach` and is at its full 0.75 from about
    // 0.85 outwards. The white core goes on last, so neither this fade nor the vignette dulls it.
    Rgba c{edge, 0.75 * std::clamp(Reach(x, y, cx, cy, reach) * 1.3 - 0.1, 0.0, 1.0)};
    c = Over({kVignette, 0.25 * Vignette(canvas, x, y)}, c);
    return Over({palette::kWhite, 0.8 * GlowFalloff(Reach(x, y, cx, cy, canvas.Shorter() * 0.45))}, c);
  });
  Dust(canvas, chromatic ? "reveal/chromatic" : "reveal/mask", 40, 0.5);
}

void Band(Canvas& canvas, bool chromatic) {
  cairo_t* cr = canvas.Cr();
  const double w = canvas.Width(), h = canvas.Height();
  // The width limit leaves the main strip at least 76% of a narrow picture. At 400 by 100 the tail
  // is min(60, 48) = 48.
  const double tail = std::min(h * 0.6, w * 0.12), ink = std::max(1.0, h * 0.035);
  const double top = h * 0.14, bottom = h * 0.86;
  // The gradient spans the whole picture, not each shape, so the rainbow runs on unbroken from the
  // tails into the strip. It is made for the plain band too and released at the end, after the
  // last use of paintMain.
  cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
  if (chromatic) RainbowStops(across);
  // The path has to survive this, as the callers go on to darken or outline the same shape. The
  // chromatic band ignores `light` and `dark` and gets its relief from a see-through shade
  // instead.
  const auto paintMain = [&](Rgb light, Rgb dark) {
    if (chromatic) {
      cairo_set_source(cr, across);
      cairo_fill_preserve(cr);
      cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, bottom);
      cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0.35);
      cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0.1, 0.3);
      cairo_set_source(cr, shade);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(shade);
    } else {
      FillVertical(cr, light, dark);
    }
  };
  // The folded tails behind both ends.
  for (double side : {0.0, 1.0}) {
    // `dir` mirrors the right tail. With a tail of 48 the left one runs from 0 to 76.8 while the
    // strip starts at 48, so its inner end is hidden; the last point, at 21.6, cuts the notch. The
    // tails must therefore be painted before the strip.
    const double x0 = side == 0 ? 0 : w, dir = side == 0 ? 1 : -1;
    Polygon(cr, {{x0, top + h * 0.1},
                 {x0 + dir * tail * 1.6, top + h * 0.1},
                 {x0 + dir * tail * 1.6, bottom + h * 0.1},
                 {x0, bottom + h * 0.1},
                 {x0 + dir * tail * 0.45, (top + bottom) / 2 + h * 0.1}});
    paintMain(Hex(0xb8bdc9), Hex(0x8a8f9c));
    SetColor(cr, kInk, 0.25);
    cairo_fill_preserve(cr);
    Ink(cr, ink);
  }
  RoundRect(cr, tail, top, w - 2 * tail, bottom - top, h * 0.08);
  paintMain(palette::kWhite, Hex(0xc9ced9));
  Ink(cr, ink);
  cairo_move_to(cr, tail + h * 0.1, top + h * 0.1);
  cairo_line_to(cr, w - tail - h * 0.1, top + h * 0.1);
  SetColor(cr, palette::kWhite, 0.7);
  cairo_set_line_width(cr, ink * 0.8);
  cairo_stroke(cr);
  cairo_pattern_destroy(across);
}

}  // namespace

void PaintReveal(Canvas& canvas, PictureKind kind) {
  switch (kind) {
    case PictureKind::RevealMask:
      return Burst(canvas, false);
    case PictureKind::RevealChromatic:
      return Burst(canvas, true);
    case PictureKind::RevealBand:
      return Band(canvas, false);
    // Every kind not named above is painted as the chromatic band.
    default:
      return Band(canvas, true);
  }
}

}  // namespace art
