/*
 * Paints seasonal artwork with cairo: one skull picture, a scattered skull panel, a scattered
 * sweets pattern and, for other kinds, a faint burst of rays. PaintSeasonal picks the branch by
 * kind. The single pictures work in a square of 100 units set up by FitSquare, while the patterns
 * go through Scatter, which lays a jittered grid over the canvas and calls back for each cell. One
 * Seed serves both the grid and the callback, so the order of the draws decides the layout.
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

// A cartoon robot skull in the 100 x 100 box: more spooky toy than spooky.
void Skull(cairo_t* cr, Rgb eyes) {
  const Rgb bone = Hex(0xeef0e4);
  // Layers go from back to front: the antenna and the ear bolts come first so that the cranium
  // covers their inner ends. The left bolt spans x 10 to 20 and the cranium begins at x 16, which
  // leaves about 6 units showing.
  Tube(cr, {{62, 16}, {66, 8}, {72, 6}}, 2.4, palette::kSteel, 1.2);
  Circle(cr, 73, 6, 3.2);
  Ball(cr, eyes, 1.6);
  for (double side : {-1.0, 1.0}) {
    RoundRect(cr, 50 + side * 35 - 5, 38, 10, 16, 3);
    Solid(cr, palette::kSteel, 2.4);
  }
  // The jaw reaches from y 56 to 84 and the cranium down to 72, so the jaw must be painted first
  // for its top edge to disappear.
  RoundRect(cr, 29, 56, 42, 28, 8);
  FillVertical(cr, Hex(0xdfe2d3), Hex(0xa9ae9c));
  Ink(cr, 2.8);
  Ellipse(cr, 50, 42, 34, 30);
  FillVertical(cr, bone, Hex(0xc3c8b6));
  Ink(cr, 2.8);
  Gleam(cr, 40, 22, 14, 6, 0.6);
  cairo_move_to(cr, 63, 15);
  cairo_line_to(cr, 59, 23);
  cairo_line_to(cr, 64, 27);
  cairo_line_to(cr, 60, 34);
  SetColor(cr, Hex(0x8d927f));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    RoundRect(cr, 50 + side * 13 - 9.5, 36, 19, 17, 7.5);
    FillVertical(cr, Hex(0x2a2744), kInk);
    Ink(cr, 2.2);
    Glow(cr, 50 + side * 13, 45, 9, eyes, 0.7);
    Circle(cr, 50 + side * 13, 45, 3);
    SetColor(cr, Lighter(eyes, 0.5));
    cairo_fill(cr);
  }
  Polygon(cr, {{46, 57}, {54, 57}, {50, 63}});
  SetColor(cr, kInk);
  cairo_fill(cr);
  RoundRect(cr, 35, 67, 30, 11, 3);
  SetColor(cr, Hex(0x3a3850));
  cairo_fill_preserve(cr);
  Ink(cr, 2);
  // Five teeth at a pitch of 5.6 run from x 36.5 to 63.5, leaving 1.5 units of the dark mouth at
  // either end.
  for (int i = 0; i < 5; ++i) {
    RoundRect(cr, 36.5 + i * 5.6, 68, 4.6, 9, 1.4);
    FillVertical(cr, palette::kWhite, Hex(0xc9ccbf));
  }
  for (double side : {-1.0, 1.0}) {
    Circle(cr, 50 + side * 17, 62, 1.7);
    SetColor(cr, Hex(0x8d927f));
    cairo_fill(cr);
  }
}

// Drawn around the origin with wrapper tips at x -20 and 20, so size is half the length of the
// sweet.
void Candy(cairo_t* cr, double x, double y, double size, double turn, Rgb c) {
  Saved keep(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_scale(cr, size / 20, size / 20);
  for (double side : {-1.0, 1.0}) {
    Polygon(cr, {{side * 9, 0}, {side * 20, -9}, {side * 17, 0}, {side * 20, 9}});
    FillVertical(cr, Lighter(c, 0.45), c);
    Ink(cr, 1.8);
  }
  Ellipse(cr, 0, 0, 11, 8.5);
  FillRound(cr, c);
  {
    // The clip holds the stripes inside the sweet and ends with this block. Clipping keeps the
    // ellipse as the current path, so it is cleared or it would be stroked in white too.
    Saved clip(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, i * 5 - 4, -10);
      cairo_line_to(cr, i * 5 + 4, 10);
    }
    SetColor(cr, palette::kWhite, 0.75);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  Ellipse(cr, 0, 0, 11, 8.5);
  Ink(cr, 1.8);
  Gleam(cr, -3, -4, 4, 2, 0.7);
}

void Lollipop(cairo_t* cr, double x, double y, double size, double turn, Rgb c) {
  Saved keep(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_scale(cr, size / 20, size / 20);
  // The stick ends at y 26, so a lollipop reaches further than size below its anchor point; the
  // turn is about that point, not the middle of the disc.
  RoundRect(cr, -1.6, 4, 3.2, 22, 1.6);
  Solid(cr, palette::kCream, 1.6);
  Circle(cr, 0, -4, 11);
  FillRound(cr, c);
  Ink(cr, 1.8);
  cairo_new_path(cr);
  // The swirl makes 1.75 turns while its radius grows from 1 to 9.5, staying inside the disc of
  // radius 11.
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0, a = t * 3.5 * kPi, r = 1 + 8.5 * t;
    cairo_line_to(cr, r * std::cos(a), -4 + r * std::sin(a));
  }
  SetColor(cr, palette::kWhite, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Sweets shaped like nuts: the scrap yard's own treat.
void NutSweet(cairo_t* cr, double x, double y, double size, double turn, Rgb c) {
  std::vector<Point> hex;
  for (int i = 0; i < 6; ++i) {
    const double a = turn + i * kPi / 3;
    hex.push_back({x + size * std::cos(a), y + size * std::sin(a)});
  }
  Polygon(cr, hex);
  // The new sub-path stops a line from joining hexagon and hole. The arc runs against the
  // hexagon's direction, so the default winding rule leaves the hole empty.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, x, y, size * 0.38, 2 * kPi, 0);
  FillShaded(cr, c, 0.35);
  Ink(cr, std::max(1.0, size * 0.09));
  Gleam(cr, x - size * 0.3, y - size * 0.45, size * 0.3, size * 0.15, 0.7);
}

template <class F>
void Scatter(Canvas& canvas, const char* name, double cellShare, F paint) {
  Seed seed(name);
  const double cell = canvas.Shorter() * cellShare;
  // At least one column and row keeps the divisions below from dividing by zero. Rounding down
  // then stretches the cells: a width of 400 with cells of 104 gives 3 columns of about 133.
  const int cols = std::max(1, static_cast<int>(canvas.Width() / cell));
  const int rows = std::max(1, static_cast<int>(canvas.Height() / cell));
  const double cw = canvas.Width() / static_cast<double>(cols), ch = canvas.Height() / static_cast<double>(rows);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // Odd rows shift by a quarter cell. The largest offset is 0.5 + 0.2 + 0.25 = 0.95, so a
      // centre stays within its own cell.
      const double x = (c + 0.5 + seed.Range(-0.2, 0.2) + (r % 2 == 0 ? 0 : 0.25)) * cw;
      const double y = (r + 0.5 + seed.Range(-0.2, 0.2)) * ch;
      paint(x, y, std::min(cw, ch), seed);
    }
  }
}

constexpr std::array<Rgb, 6> kSweetColors{Hex(0xff5f8f), Hex(0x59d0ff), Hex(0xffd23c),
                                          Hex(0x8be05a), Hex(0xb47cff), Hex(0xff9a3c)};

}  // namespace

void PaintSeasonal(Canvas& canvas, PictureKind kind) {
  cairo_t* cr = canvas.Cr();
  switch (kind) {
    case PictureKind::SeasonalSkull:
      canvas.FitSquare(100);
      Skull(cr, Hex(0x7dffa8));
      break;
    case PictureKind::SeasonalSkullPanel:
      // Skulls are painted opaque into a group and faded once as a whole; fading their parts
      // separately would let the hidden layers show through.
      cairo_push_group(cr);
      Scatter(canvas, "seasonal/skull-panel", 0.26, [&](double x, double y, double cell, Seed& seed) {
        Saved keep(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, seed.Range(-0.35, 0.35));
        const double k = cell * seed.Range(0.6, 0.8) / 100;
        cairo_scale(cr, k, k);
        cairo_translate(cr, -50, -50);
        if (seed.Below(3) == 0) {
          DrawSymbol(cr, Symbol::Wrench, 50, 50, 30, palette::kSteel, 3);
          // Mirroring about x = 50 turns the second wrench the other way, so the pair forms a
          // cross.
          Saved mirror(cr);
          cairo_translate(cr, 100, 0);
          cairo_scale(cr, -1, 1);
          DrawSymbol(cr, Symbol::Wrench, 50, 50, 30, palette::kSteel, 3);
        } else {
          Skull(cr, seed.Below(2) == 0 ? Hex(0x7dffa8) : Hex(0xff7ad0));
        }
      });
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 0.6);
      break;
    case PictureKind::SeasonalCandy:
      Scatter(canvas, "seasonal/candy", 0.28, [&](double x, double y, double cell, Seed& seed) {
        const Rgb c = kSweetColors[static_cast<std::size_t>(seed.Below(static_cast<int>(kSweetColors.size())))];
        const double size = cell * seed.Range(0.32, 0.42), turn = seed.Range(-0.8, 0.8);
        switch (seed.Below(3)) {
          case 0:
            Candy(cr, x, y, size, turn, c);
            break;
          case 1:
            Lollipop(cr, x, y, size * 0.9, turn * 0.5, c);
            break;
          default:
            NutSweet(cr, x, y, size * 0.6, turn, c);
            break;
        }
      });
      break;
    default: {
      canvas.FitSquare(100);
      Rays(cr, 50, 50, 50, 16, palette::kCream, 0.7);
      Glow(cr, 50, 50, 30, palette::kWhite, 0.6);
      break;
    }
  }
}

}  // namespace art
