/*
 * Draws small emblems from cairo paths, using a table that pairs a painter function with a usual
 * colour for each Symbol. DrawSymbol moves and scales the context so that a painter can work in
 * its fixed box, converts the outline width to match, and calls the painter with the caller's
 * tint. Painters change the transform, fill rule and path freely, because DrawSymbol saves the
 * state before them and clears the path. They build shapes from back to front, so the order of
 * their calls decides what is covered.
 */
#include "art/pictures/Symbols.h"

#include <array>
#include <cmath>

#include "art/pictures/Draw.h"
#include "art/Palette.h"

namespace art {

namespace {

// Each symbol is designed in a box from -10 to 10; `ink` is already in those units.
using Painter = void (*)(cairo_t* cr, Rgb c, double ink);

// The head is a circle with a slot cut in its top, joined to a straight handle. The two angles
// come from asin, so gap and handle must both stay smaller than r.
void Wrench(cairo_t* cr, Rgb c, double ink) {
  cairo_rotate(cr, kPi / 4);
  const double r = 5.5, gap = 2.1, handle = 1.9, cy = -4.5;
  const double d = std::asin(gap / r), e = std::asin(handle / r);
  cairo_new_path(cr);
  // Starts at the right lip of the slot, where x equals gap, and ends where x equals handle, so
  // the next line runs straight down the handle's side. The later arc mirrors this on the left.
  cairo_arc(cr, 0, cy, r, -kPi / 2 + d, kPi / 2 - e);
  cairo_line_to(cr, handle, 8);
  cairo_arc(cr, 0, 8, handle, 0, kPi);
  cairo_arc(cr, 0, cy, r, kPi / 2 + e, 3 * kPi / 2 - d);
  // The slot's floor lies 0.8 below the centre of the head.
  cairo_line_to(cr, -gap, cy + 0.8);
  cairo_line_to(cr, gap, cy + 0.8);
  cairo_close_path(cr);
  Solid(cr, c, ink);
  Circle(cr, 0, 7.5, 1);
  SetColor(cr, kInk, 0.6);
  cairo_fill(cr);
}

void Battery(cairo_t* cr, Rgb c, double ink) {
  RoundRect(cr, -2.5, -9.5, 5, 3, 1);
  Solid(cr, palette::kSteel, ink);
  RoundRect(cr, -5.5, -7.5, 11, 17, 2.5);
  Solid(cr, c, ink);
  // Charge bars start at y 4.2, 0 and -4.2; with a height of 3 that leaves gaps of 1.2 between
  // them.
  for (int i = 0; i < 3; ++i) {
    RoundRect(cr, -3.3, 4.2 - i * 4.2, 6.6, 3, 1);
    FillVertical(cr, Lighter(palette::kGreen, 0.3), palette::kGreen);
    // The fill leaves its path in place, so it is dropped here to keep a bar from carrying over
    // into later drawing.
    cairo_new_path(cr);
  }
}

void Bomb(cairo_t* cr, Rgb c, double ink) {
  // The fuse goes first so that the cap, and then the body, cover its lower end. Its width grows
  // with ink because it is a plain dark stroke with no outline of its own.
  cairo_new_path(cr);
  cairo_move_to(cr, 1, -6);
  cairo_curve_to(cr, 2, -9, 4, -9, 5.5, -8);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 1.4 + ink);
  cairo_stroke(cr);
  RoundRect(cr, -2.2, -7.8, 4.8, 3.5, 1);
  Solid(cr, palette::kIron, ink);
  Circle(cr, 0, 2, 7.2);
  Ball(cr, c, ink);
  Gleam(cr, -2.4, -1.5, 2.6, 1.8, 0.6);
  StarPath(cr, 6.5, -8.5, 3.2, 1.4, 6);
  SetColor(cr, palette::kYellow);
  cairo_fill_preserve(cr);
  Ink(cr, ink * 0.6, palette::kOrange);
}

void MagnetShape(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, -8, -8);
  cairo_line_to(cr, -8, 0);
  // With y pointing down, going from pi to 0 in the negative direction passes through the bottom.
  // The positive direction would bend over the top and close the magnet's mouth. The inner arc
  // returns through the bottom as well, leaving a band 5 units thick.
  cairo_arc_negative(cr, 0, 0, 8, kPi, 0);
  cairo_line_to(cr, 8, -8);
  cairo_line_to(cr, 3, -8);
  cairo_line_to(cr, 3, 0);
  cairo_arc(cr, 0, 0, 3, 0, kPi);
  cairo_line_to(cr, -3, -8);
  cairo_close_path(cr);
}

// The shape is traced twice: once for the fill, and again at the end so that the full outline lies
// over the white tips. Those tips are 5 wide, the same as the arms.
void Magnet(cairo_t* cr, Rgb c, double ink) {
  MagnetShape(cr);
  FillShaded(cr, c);
  cairo_new_path(cr);
  cairo_rectangle(cr, -8, -8, 5, 4);
  cairo_rectangle(cr, 3, -8, 5, 4);
  FillVertical(cr, palette::kWhite, palette::kSteel);
  Ink(cr, ink * 0.6);
  MagnetShape(cr);
  Ink(cr, ink);
}

void Spring(cairo_t* cr, Rgb c, double ink) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -7);
  // Corners swing between x 6 and -6 while y goes from -5 to 6. The wire's ends, at y -7 and 7.5,
  // are hidden by the plates drawn after it.
  for (int i = 0; i < 6; ++i) cairo_line_to(cr, i % 2 == 0 ? 6 : -6, -5 + i * 2.2);
  cairo_line_to(cr, 0, 7.5);
  InkedLine(cr, 2.6, c, ink);
  RoundRect(cr, -7.5, -10, 15, 3.5, 1.2);
  Solid(cr, palette::kIron, ink);
  RoundRect(cr, -7.5, 6.5, 15, 3.5, 1.2);
  Solid(cr, palette::kIron, ink);
}

// The exhaust flame and the fins come before the hull, which hides their inner edges. The tint
// colours only the hull.
void Rocket(cairo_t* cr, Rgb c, double ink) {
  cairo_rotate(cr, kPi / 5);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 10.5);
  cairo_curve_to(cr, -3, 7, -2, 5, 0, 4);
  cairo_curve_to(cr, 2, 5, 3, 7, 0, 10.5);
  FillVertical(cr, palette::kYellow, palette::kOrange);
  Ink(cr, ink * 0.7, palette::kOrange);
  // Both fins collect in one path and are filled and outlined together.
  Polygon(cr, {{-4, 2}, {-7.5, 7.5}, {-3.5, 6}});
  Polygon(cr, {{4, 2}, {7.5, 7.5}, {3.5, 6}});
  Solid(cr, palette::kRed, ink);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -10);
  cairo_curve_to(cr, 5, -6, 5, 2, 3.4, 6);
  cairo_line_to(cr, -3.4, 6);
  cairo_curve_to(cr, -5, 2, -5, -6, 0, -10);
  cairo_close_path(cr);
  Solid(cr, c, ink);
  Circle(cr, 0, -2.5, 2.3);
  FillVertical(cr, Hex(0xbff3ff), Hex(0x4aa8e0));
  Ink(cr, ink * 0.8);
}

void ShieldShape(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -9.5);
  cairo_curve_to(cr, 3, -7.5, 6, -7.5, 8, -8);
  cairo_curve_to(cr, 8.5, 0, 6, 6, 0, 10);
  cairo_curve_to(cr, -6, 6, -8.5, 0, -8, -8);
  cairo_curve_to(cr, -6, -7.5, -3, -7.5, 0, -9.5);
  cairo_close_path(cr);
}

void Shield(cairo_t* cr, Rgb c, double ink) {
  ShieldShape(cr);
  Solid(cr, c, ink);
  // Cairo stores path points already transformed, so the inner shield stays at 62 percent after
  // the restore. Restoring before the stroke keeps the pen unscaled; otherwise the inner outline
  // would be thinner by the same factor.
  cairo_save(cr);
  cairo_scale(cr, 0.62, 0.62);
  ShieldShape(cr);
  cairo_restore(cr);
  FillShaded(cr, palette::kSilver);
  Ink(cr, ink * 0.6);
  Gleam(cr, -2, -4, 3, 2, 0.5);
}

void Drop(cairo_t* cr, Rgb c, double ink) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -10);
  cairo_curve_to(cr, 4, -4, 7.5, 0, 7.5, 3);
  // The side curve arrives at (7.5, 3) heading straight down, which is where and how this half
  // circle begins, so the join is smooth. The arc passes through the bottom at y 10.5.
  cairo_arc(cr, 0, 3, 7.5, 0, kPi);
  cairo_curve_to(cr, -7.5, 0, -4, -4, 0, -10);
  cairo_close_path(cr);
  Ball(cr, c, ink);
  Gleam(cr, -3, 1, 1.6, 3, 0.65);
}

void Crosshair(cairo_t* cr, Rgb c, double ink) {
  Circle(cr, 0, 0, 7);
  InkedLine(cr, 2.6, c, ink);
  // Four ticks run from radius 4.5 to 10 and so cross the ring at radius 7.
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2;
    cairo_move_to(cr, 4.5 * std::cos(a), 4.5 * std::sin(a));
    cairo_line_to(cr, 10 * std::cos(a), 10 * std::sin(a));
  }
  InkedLine(cr, 2.2, c, ink);
  Circle(cr, 0, 0, 2);
  Solid(cr, c, ink * 0.8);
}

void Bulb(cairo_t* cr, Rgb c, double ink) {
  Glow(cr, 0, -3, 10, c, 0.5);
  RoundRect(cr, -3.5, 3, 7, 6, 1.5);
  Solid(cr, palette::kSteel, ink);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, -3.5, 5 + i * 2);
    cairo_line_to(cr, 3.5, 5 + i * 2);
  }
  Ink(cr, ink * 0.6);
  cairo_new_path(cr);
  // The arc sweeps 270 degrees over the top, from lower left to lower right, and the lines narrow
  // it to a neck. The neck ends at y 3.5, just over the top of the socket, so the glass must be
  // drawn after it.
  cairo_arc(cr, 0, -3, 6.5, kPi * 0.75, kPi * 2.25);
  cairo_line_to(cr, 3, 3.5);
  cairo_line_to(cr, -3, 3.5);
  cairo_close_path(cr);
  Ball(cr, c, ink);
  cairo_move_to(cr, -2, 0);
  cairo_line_to(cr, -1, -3);
  cairo_line_to(cr, 0, 0);
  cairo_line_to(cr, 1, -3);
  cairo_line_to(cr, 2, 0);
  Ink(cr, ink * 0.6, palette::kOrange);
  Gleam(cr, -2.5, -5.5, 2, 1.5, 0.7);
}

void GearSymbol(cairo_t* cr, Rgb c, double ink) {
  GearPath(cr, 0, 0, 10, 7.6, 9, 3, 0.02);
  // With the even-odd rule, an area enclosed twice by the path stays open whichever way its
  // outlines run. The rule belongs to the saved state, so it does not outlast DrawSymbol.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Solid(cr, c, ink);
  Circle(cr, 0, 0, 5.2);
  Ink(cr, ink * 0.5, Darker(c, 0.35));
}

void Hourglass(cairo_t* cr, Rgb c, double ink) {
  Polygon(cr, {{-6, -8}, {6, -8}, {1, 0}, {6, 8}, {-6, 8}, {-1, 0}});
  FillVertical(cr, Hex(0xe8f8ff), Hex(0xa8d4ea), 0.9);
  Ink(cr, ink * 0.7);
  // The sand above and below shares one path and one fill. The end caps follow because they cover
  // the rims of the glass and the foot of the lower heap; they alone take the tint.
  Polygon(cr, {{-3.6, -4}, {3.6, -4}, {0, 0.5}});
  Polygon(cr, {{0, 2}, {4.4, 7.5}, {-4.4, 7.5}});
  SetColor(cr, palette::kYellow);
  cairo_fill(cr);
  RoundRect(cr, -8, -10, 16, 3, 1.2);
  Solid(cr, c, ink);
  RoundRect(cr, -8, 7, 16, 3, 1.2);
  Solid(cr, c, ink);
}

void Star(cairo_t* cr, Rgb c, double ink) {
  StarPath(cr, 0, 0.8, 10, 4.6, 5);
  Solid(cr, c, ink);
  StarPath(cr, 0, 0.8, 5.5, 2.6, 5);
  SetColor(cr, palette::kWhite, 0.35);
  cairo_fill(cr);
}

void Bolt(cairo_t* cr, Rgb c, double ink) {
  Polygon(cr, {{2, -10}, {-6.5, 1.5}, {-0.8, 1.5}, {-3, 10}, {6.5, -2.2}, {0.8, -2.2}, {3.5, -10}});
  Solid(cr, c, ink);
}

void Flame(cairo_t* cr, Rgb c, double ink) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -10);
  cairo_curve_to(cr, 2, -5, 8, -3, 7, 3);
  cairo_curve_to(cr, 6.5, 8, 3, 10, 0, 10);
  cairo_curve_to(cr, -3, 10, -6.5, 8, -7, 3);
  // This curve and the next form a second, shorter tongue at (-4, -6), which makes the flame
  // lopsided.
  cairo_curve_to(cr, -7.5, -1, -4, -2, -4, -6);
  cairo_curve_to(cr, -2, -4, -1, -6, 0, -10);
  cairo_close_path(cr);
  FillVertical(cr, palette::kYellow, c);
  Ink(cr, ink);
  cairo_move_to(cr, 0, -2);
  cairo_curve_to(cr, 2, 1, 4, 3, 3.5, 5.5);
  cairo_curve_to(cr, 3, 8, -3, 8, -3.5, 5.5);
  cairo_curve_to(cr, -4, 3, -1, 1.5, 0, -2);
  cairo_close_path(cr);
  SetColor(cr, palette::kCream);
  cairo_fill(cr);
}

// Runs from the bottom tip up the left lobe to the dip at (0, -5), then mirrors the same points
// back down the right.
void HeartShape(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 9.5);
  cairo_curve_to(cr, -4, 6, -10, 2, -10, -3);
  cairo_curve_to(cr, -10, -8, -3.5, -10, 0, -5);
  cairo_curve_to(cr, 3.5, -10, 10, -8, 10, -3);
  cairo_curve_to(cr, 10, 2, 4, 6, 0, 9.5);
  cairo_close_path(cr);
}

void Heart(cairo_t* cr, Rgb c, double ink) {
  HeartShape(cr);
  Ball(cr, c, ink);
  Gleam(cr, -5, -4.5, 2.8, 2, 0.7);
}

// Six arms start from straight up, 60 degrees apart. Twigs leave at radius 5.5, turned about 40
// degrees to either side, and reach about 8.2 along the arm, short of its tip at 9.5. One
// InkedLine call strokes the whole path, so no arm is laid over another at the centre.
void Snowflake(cairo_t* cr, Rgb c, double ink) {
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 - kPi / 2;
    const double ca = std::cos(a), sa = std::sin(a);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 9.5 * ca, 9.5 * sa);
    for (double side : {-1.0, 1.0}) {
      const double b = a + side * 0.7;
      cairo_move_to(cr, 5.5 * ca, 5.5 * sa);
      cairo_line_to(cr, 5.5 * ca + 3.5 * std::cos(b), 5.5 * sa + 3.5 * std::sin(b));
    }
  }
  InkedLine(cr, 2.2, c, ink);
}

void CrownSymbol(cairo_t* cr, Rgb c, double ink) {
  Polygon(cr, {{-9, 6}, {-10, -5}, {-5, -1}, {0, -9}, {5, -1}, {10, -5}, {9, 6}});
  Solid(cr, c, ink);
  RoundRect(cr, -9.5, 4, 19, 4.5, 1.5);
  Solid(cr, Darker(c, 0.1), ink);
  for (double x : {-5.0, 0.0, 5.0}) {
    Circle(cr, x, 6.2, 1.4);
    // Comparing a double with 0 is exact here because the values come straight from the list
    // above.
    SetColor(cr, x == 0 ? palette::kRed : palette::kCrystal);
    cairo_fill(cr);
  }
}

void Eye(cairo_t* cr, Rgb c, double ink) {
  cairo_new_path(cr);
  cairo_move_to(cr, -10, 0);
  cairo_curve_to(cr, -5, -8, 5, -8, 10, 0);
  cairo_curve_to(cr, 5, 8, -5, 8, -10, 0);
  cairo_close_path(cr);
  FillVertical(cr, palette::kWhite, Hex(0xd8e0ee));
  Ink(cr, ink);
  Circle(cr, 0, 0, 4.8);
  Ball(cr, c, ink * 0.7);
  Circle(cr, 0, 0, 2);
  SetColor(cr, kInk);
  cairo_fill(cr);
  Circle(cr, -1.6, -1.6, 1.1);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
}

void Wing(cairo_t* cr, Rgb c, double ink) {
  cairo_new_path(cr);
  cairo_move_to(cr, -9, 7);
  cairo_curve_to(cr, -10, -2, -4, -8, 10, -9);
  cairo_curve_to(cr, 9, -5, 7, -3, 5, -2);
  cairo_curve_to(cr, 7, 0, 5, 2, 2, 2.5);
  cairo_curve_to(cr, 3, 5, 0, 7, -3, 7);
  cairo_curve_to(cr, -4, 9.5, -7, 9.5, -9, 7);
  cairo_close_path(cr);
  Solid(cr, c, ink);
  // The two feather lines end at (5, -2) and (2, 2.5), which are the notches in the outline; move
  // them together with it.
  cairo_move_to(cr, -5, 3);
  cairo_curve_to(cr, -3, -1, 1, -3, 5, -2);
  cairo_move_to(cr, -7, 6);
  cairo_curve_to(cr, -5, 3, -1, 2, 2, 2.5);
  SetColor(cr, Darker(c, 0.3));
  cairo_set_line_width(cr, ink * 0.7);
  cairo_stroke(cr);
}

// The tinted facets run right up to the edge, so the outline is traced again at the end to lie
// over them.
void Diamond(cairo_t* cr, Rgb c, double ink) {
  Polygon(cr, {{-5, -7}, {5, -7}, {10, -2}, {0, 10}, {-10, -2}});
  FillShaded(cr, c);
  cairo_new_path(cr);
  Polygon(cr, {{-10, -2}, {10, -2}, {0, 10}});
  SetColor(cr, Darker(c, 0.15), 0.6);
  cairo_fill(cr);
  Polygon(cr, {{-5, -7}, {0, -2}, {5, -7}});
  SetColor(cr, palette::kWhite, 0.45);
  cairo_fill(cr);
  Polygon(cr, {{-5, -7}, {5, -7}, {10, -2}, {0, 10}, {-10, -2}});
  Ink(cr, ink);
}

void Spiral(cairo_t* cr, Rgb c, double ink) {
  cairo_new_path(cr);
  // The curve makes 2.2 turns in 60 steps of 13.2 degrees, while the radius grows from 1 to 9.5.
  for (int i = 0; i <= 60; ++i) {
    const double t = i / 60.0;
    const double a = t * 4.4 * kPi;
    const double r = 1 + 8.5 * t;
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  InkedLine(cr, 3, c, ink);
}

// The tint goes to the guard and pommel, while blade and grip keep fixed colours. The pommel
// reaches 12.3 along the sword's axis, but the 45 degree turn brings that to about 8.7 across and
// down.
void Sword(cairo_t* cr, Rgb c, double ink) {
  cairo_rotate(cr, kPi / 4);
  Polygon(cr, {{-2.2, 3}, {-2.2, -7}, {0, -10.5}, {2.2, -7}, {2.2, 3}});
  FillShaded(cr, palette::kSilver);
  Ink(cr, ink);
  RoundRect(cr, -6, 2.5, 12, 3, 1.4);
  Solid(cr, c, ink);
  RoundRect(cr, -1.5, 5.5, 3, 4.5, 1);
  Solid(cr, Hex(0x7a4a2a), ink);
  Circle(cr, 0, 10.5, 1.8);
  Solid(cr, c, ink);
}

void Comet(cairo_t* cr, Rgb c, double ink) {
  cairo_new_path(cr);
  cairo_move_to(cr, 10, -10);
  cairo_line_to(cr, -1, -5.5);
  cairo_line_to(cr, 5.5, 1);
  cairo_close_path(cr);
  FillVertical(cr, Lighter(c, 0.6), c, 0.85);
  cairo_new_path(cr);
  Circle(cr, -3, 3, 6.5);
  Ball(cr, c, ink);
  StarPath(cr, -3, 3.4, 3.6, 1.7, 5);
  SetColor(cr, palette::kWhite, 0.8);
  cairo_fill(cr);
}

void Plus(cairo_t* cr, Rgb c, double ink) {
  Polygon(cr,
          {{-3, -9}, {3, -9}, {3, -3}, {9, -3}, {9, 3}, {3, 3}, {3, 9}, {-3, 9}, {-3, 3}, {-9, 3}, {-9, -3}, {-3, -3}});
  Solid(cr, c, ink);
}

void Padlock(cairo_t* cr, Rgb c, double ink) {
  cairo_new_path(cr);
  // From pi to 2 pi the arc passes over the top. The left leg is a separate piece, and the body
  // drawn afterwards hides the ends of both legs.
  cairo_arc(cr, 0, -3, 5.5, kPi, 2 * kPi);
  cairo_line_to(cr, 5.5, 0);
  cairo_move_to(cr, -5.5, 0);
  cairo_line_to(cr, -5.5, -3);
  InkedLine(cr, 3, palette::kSilver, ink);
  RoundRect(cr, -8.5, -1.5, 17, 12, 2.5);
  Solid(cr, c, ink);
  Circle(cr, 0, 3.3, 1.9);
  cairo_move_to(cr, 0, 3.5);
  cairo_line_to(cr, 0, 7);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Stroking used up the path, so the round part of the keyhole is traced again to be filled.
  Circle(cr, 0, 3.3, 1.9);
  cairo_fill(cr);
}

void TrophySymbol(cairo_t* cr, Rgb c, double ink) {
  // The ring handles are whole circles; the cup painted last covers their inner parts.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, side * 6.5, -4.5, 3.2, 0, 2 * kPi);
    InkedLine(cr, 1.8, Darker(c, 0.1), ink);
  }
  RoundRect(cr, -6, 7, 12, 3.5, 1.2);
  Solid(cr, Hex(0x8a5a34), ink);
  RoundRect(cr, -2, 2, 4, 6, 1);
  Solid(cr, Darker(c, 0.1), ink);
  cairo_new_path(cr);
  cairo_move_to(cr, -7, -9);
  cairo_line_to(cr, 7, -9);
  cairo_curve_to(cr, 7, -1, 4, 3, 0, 3);
  cairo_curve_to(cr, -4, 3, -7, -1, -7, -9);
  cairo_close_path(cr);
  Solid(cr, c, ink);
  StarPath(cr, 0, -4, 3, 1.3, 5);
  SetColor(cr, palette::kWhite, 0.75);
  cairo_fill(cr);
}

// The colour is a suggestion handed out by SymbolColor; DrawSymbol uses the tint it is given
// instead.
struct Entry {
  Painter paint;
  Rgb color;
};

// By Symbol, in the order of its enumerators.
constexpr std::array<Entry, 27> kEntries{{
    {Wrench, palette::kSteel}, {Battery, Hex(0x3b4a6b)},      {Bomb, Hex(0x39405a)},
    {Magnet, palette::kRed},   {Spring, palette::kSilver},    {Rocket, palette::kSilver},
    {Shield, Hex(0x3d8cf0)},   {Drop, Hex(0x36c0e8)},         {Crosshair, palette::kRed},
    {Bulb, palette::kYellow},  {GearSymbol, palette::kSteel}, {Hourglass, Hex(0xb57a3c)},
    {Star, palette::kGold},    {Bolt, palette::kYellow},      {Flame, palette::kOrange},
    {Heart, Hex(0xff4d6d)},    {Snowflake, Hex(0x9be8ff)},    {CrownSymbol, palette::kGold},
    {Eye, Hex(0x3fd6a0)},      {Wing, Hex(0xe6ecf8)},         {Diamond, Hex(0x64e0ff)},
    {Spiral, Hex(0xb46cff)},   {Sword, palette::kGold},       {Comet, Hex(0x7fb8ff)},
    {Plus, palette::kGreen},   {Padlock, palette::kGold},     {TrophySymbol, palette::kGold},
}};

// The enumerator's value is the index, and the lookup is unchecked, so a new Symbol needs its
// entry at the same position and a larger array size. A size raised without an entry would leave a
// null painter.
Entry EntryOf(Symbol s) { return kEntries[static_cast<std::size_t>(s)]; }

}  // namespace

Rgb SymbolColor(Symbol symbol) { return EntryOf(symbol).color; }

// Size must not be zero, since the outline width is divided by it. With size 30 and ink 3 the
// scale is 3 and the painter gets ink 1, which comes out 3 wide again for the caller.
void DrawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double size, Rgb tint, double ink) {
  Saved s(cr);
  // Saving the state does not save the path, so a leftover path would join the first shape;
  // several painters begin with a bare move. The caller's own path is lost.
  cairo_new_path(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 10, size / 10);
  EntryOf(symbol).paint(cr, tint, ink * 10 / size);
}

}  // namespace art
