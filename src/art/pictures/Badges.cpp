/*
 * Paints the rank and league badges on a 100-unit square. Apart from the grey badge of league 0,
 * each is built back to front: any glow and wings, then the metal body that hides the wing roots,
 * then the inner face, the stars and the number. The helpers pass work along through the current
 * Cairo path: one call sets an outline, a fill keeps it, and Ink strokes and clears it, so that
 * order must hold.
 */
#include <array>
#include <cmath>

#include "art/pictures/Digits.h"
#include "art/pictures/Draw.h"
#include "art/pictures/Painters.h"
#include "art/Palette.h"
#include "art/pictures/Symbols.h"

namespace art {

namespace {

void ShieldOutline(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - s);
  cairo_curve_to(cr, cx + s * 0.35, cy - s * 0.82, cx + s * 0.7, cy - s * 0.8, cx + s * 0.86, cy - s * 0.84);
  cairo_curve_to(cr, cx + s * 0.92, cy - s * 0.1, cx + s * 0.7, cy + s * 0.62, cx, cy + s);
  cairo_curve_to(cr, cx - s * 0.7, cy + s * 0.62, cx - s * 0.92, cy - s * 0.1, cx - s * 0.86, cy - s * 0.84);
  cairo_curve_to(cr, cx - s * 0.7, cy - s * 0.8, cx - s * 0.35, cy - s * 0.82, cx, cy - s);
  cairo_close_path(cr);
}

// Feathers are placed relative to the centre line, so side -1 mirrors the same numbers to the
// left. The loop starts with the lowest feather so that the top one overlaps the others. At size 1
// the top feather is 20 + 14 = 34 units long and the lowest 20 + 8 = 28.
void Wing(cairo_t* cr, double side, double size, Rgb c) {
  Saved keep(cr);
  cairo_translate(cr, 50, 0);
  cairo_scale(cr, side, 1);
  for (int i = 2; i >= 0; --i) {
    const double y = 36 + i * 9;
    const double reach = 20 + size * (14 - i * 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 22, y - 4);
    cairo_curve_to(cr, 22 + reach * 0.5, y - 10, 22 + reach * 0.9, y - 8, 22 + reach, y - 6);
    cairo_curve_to(cr, 22 + reach * 0.8, y + 2, 22 + reach * 0.4, y + 5, 22, y + 5);
    cairo_close_path(cr);
    Solid(cr, Lighter(c, 0.08 * i), 2.2);
  }
}

struct Metal {
  Rgb light;
  Rgb base;
  Rgb deep;
};

// Stone, bronze, silver, gold, crystal and amethyst: the leagues climb through all of them,
// the rank tiers from bronze to crystal.
constexpr std::array<Metal, 6> kMetals{{
    {Hex(0xc7b7a3), Hex(0x8e7c68), Hex(0x4f4133)},
    {Hex(0xf4c08e), palette::kBronze, Hex(0x8a4e22)},
    {Hex(0xffffff), palette::kSilver, Hex(0x7f8da6)},
    {Hex(0xfff3a8), palette::kGold, palette::kGoldDeep},
    {Hex(0xe8fdff), palette::kCrystal, Hex(0x3d7fe0)},
    {Hex(0xffd6fb), Hex(0xd07cff), Hex(0x6a2fc0)},
}};

// Works like FillVertical with a third stop, the base tone at 45% of the outline's height. The
// path is kept so that the Ink that follows can stroke the same edge.
void FillMetal(cairo_t* cr, const Metal& m) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, m.light.r, m.light.g, m.light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, m.base.r, m.base.g, m.base.b);
  cairo_pattern_add_color_stop_rgb(p, 1, m.deep.r, m.deep.g, m.deep.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// `count` gold stars in a row centred on x = 50 at height y, `spacing` apart, each step away
// from the middle `drop` lower.
void StarRow(cairo_t* cr, int count, double y, double spacing, double drop, double outer, double inner, double ink) {
  for (int i = 0; i < count; ++i) {
    // Offsets are symmetric about zero: three stars give -1, 0 and 1, two give -0.5 and 0.5.
    const double fromMiddle = i - (count - 1) / 2.0;
    StarPath(cr, 50 + fromMiddle * spacing, y + std::abs(fromMiddle) * drop, outer, inner, 5);
    FillVertical(cr, Hex(0xfff6b0), palette::kGold);
    Ink(cr, ink);
  }
}

}  // namespace

void PaintRankBadge(Canvas& canvas, int rank) {
  cairo_t* cr = canvas.Cr();
  canvas.FitSquare(100);
  // Nine ranks share a metal, and from rank 28 on the tier stays at 3 while step keeps growing.
  // Rank 14 gives tier 1 and step 4; rank 40 gives tier 3 and step 12. Ranks count from 1.
  const int tier = std::min(3, (rank - 1) / 9);
  const int step = (rank - 1) - tier * 9;
  const Metal& m = kMetals[static_cast<std::size_t>(tier + 1)];
  if (tier == 3) Glow(cr, 50, 52, 50, palette::kCrystal, 0.5);
  if (step >= 3) {
    const double size = step >= 6 ? 1.0 : 0.45;
    Wing(cr, -1, size, m.base);
    Wing(cr, 1, size, m.base);
  }
  ShieldOutline(cr, 50, 55, 38);
  FillMetal(cr, m);
  Ink(cr, 3);
  ShieldOutline(cr, 50, 55, 30);
  FillVertical(cr, Hex(0x33427e), Hex(0x141a3a));
  Ink(cr, 2.2);
  if (step >= 2 || tier > 0) {
    ShieldOutline(cr, 50, 55, 26.5);
    SetColor(cr, m.base, 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  if (tier == 3) {
    // The clip holds the facets inside the face and has to end with this block, because the stars
    // lie outside it.
    Saved keep(cr);
    ShieldOutline(cr, 50, 55, 30);
    cairo_clip(cr);
    Polygon(cr, {{50, 25}, {72, 40}, {50, 55}});
    Polygon(cr, {{28, 40}, {50, 55}, {36, 80}});
    SetColor(cr, palette::kCrystal, 0.16);
    cairo_fill(cr);
  }
  Gleam(cr, 42, 30, 14, 5, 0.45);
  StarRow(cr, 1 + step / 3, 16, 13, 3, 7.5, 3.4, 2);
  DrawNumber(cr, rank, 50, 55, 27, palette::kWhite, Hex(0xd5dcf0), 2.6);
}

void PaintLeagueBadge(Canvas& canvas, int league) {
  cairo_t* cr = canvas.Cr();
  canvas.FitSquare(100);
  if (league == 0) {
    GearPath(cr, 50, 50, 42, 36, 14, 0, 0.01);
    FillVertical(cr, Hex(0x6a7290), Hex(0x363c56));
    Ink(cr, 3);
    Circle(cr, 50, 50, 26);
    FillVertical(cr, Hex(0x2a3150), Hex(0x1a1f38));
    Ink(cr, 2.2);
    DrawSymbol(cr, Symbol::Trophy, 50, 50, 15, Hex(0x7d86a6), 1.8);
    return;
  }
  // Two leagues share a metal, and the even one of each pair gets the wings. League 8 gives
  // material 3, league 12 gives 5, the last entry of kMetals, so the lookup holds for leagues 1 to
  // 12.
  const int material = (league - 1) / 2;
  const bool second = (league - 1) % 2 == 1;
  const Metal& m = kMetals[static_cast<std::size_t>(material)];
  const Rgb core = FromHsv(0.62 + league * 0.031, 0.6, 0.55);
  if (material >= 4) Glow(cr, 50, 48, 50, m.base, 0.55);
  if (second) {
    Wing(cr, -1, 0.3 + material * 0.12, m.base);
    Wing(cr, 1, 0.3 + material * 0.12, m.base);
  }
  GearPath(cr, 50, 46, 38, 32, 12 + material, 0, 0.01);
  FillMetal(cr, m);
  Ink(cr, 3);
  Circle(cr, 50, 46, 25);
  FillVertical(cr, Lighter(core, 0.15), Darker(core, 0.5));
  Ink(cr, 2.4);
  Circle(cr, 50, 46, 21);
  SetColor(cr, m.light, 0.5);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  if (material == 5) Rays(cr, 50, 46, 21, 10, palette::kWhite, 0.25);
  DrawSymbol(cr, Symbol::Trophy, 50, 45, 13.5, material >= 3 ? palette::kGold : m.base, 1.8);
  // Leagues 1, 3 and 5 carry no star; 8, 10 and 12 carry three; the others carry one.
  if (second || material >= 3) StarRow(cr, material >= 3 && second ? 3 : 1, 9, 11, 2.5, 6.5, 3, 1.8);
  // The ribbon with the league's number.
  Polygon(cr, {{14, 72}, {24, 70}, {24, 88}, {14, 90}, {19, 81}});
  Polygon(cr, {{86, 72}, {76, 70}, {76, 88}, {86, 90}, {81, 81}});
  // Both tails form one path and share a fill. They come before the band, which covers their inner
  // ends.
  Solid(cr, Darker(core, 0.3), 2);
  RoundRect(cr, 21, 68, 58, 19, 5);
  FillVertical(cr, Lighter(core, 0.2), Darker(core, 0.25));
  Ink(cr, 2.4);
  DrawNumber(cr, league, 50, 77.5, 14, palette::kWhite, Hex(0xe0e6f8), 1.8);
}

}  // namespace art
