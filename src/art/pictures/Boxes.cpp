/*
 * Paints six kinds of box on a 100-unit square, picked by number in PaintBox. Each painter works
 * from back to front: light effects and the ground shadow, then a body from Crate or Chest, then
 * fittings, symbols and highlights on top. The fittings repeat the body's coordinates as plain
 * numbers, so moving a body means moving its fittings with it. Shapes are handed from call to call
 * as the current Cairo path, which a final fill or Ink clears before the next shape begins.
 */
#include <cmath>

#include "art/pictures/Draw.h"
#include "art/pictures/Painters.h"
#include "art/Palette.h"
#include "art/pictures/Symbols.h"

namespace art {

namespace {

void Shadow(cairo_t* cr, double rx) {
  Ellipse(cr, 50, 90, rx, 5);
  SetColor(cr, kInk, 0.3);
  cairo_fill(cr);
}

// A crate seen a little from above: the front face and the top face.
void Crate(cairo_t* cr, double x0, double x1, double top, double bottom, double depth, Rgb front, Rgb lid) {
  // The rear edge of the lid is pulled in by depth at both ends. The front face is painted second,
  // so its outline covers the shared edge.
  Polygon(cr, {{x0, top}, {x0 + depth, top - depth}, {x1 - depth, top - depth}, {x1, top}});
  FillVertical(cr, Lighter(lid, 0.25), lid);
  Ink(cr, 2.6);
  RoundRect(cr, x0, top, x1 - x0, bottom - top, 2.5);
  FillVertical(cr, front, Darker(front, 0.3));
  Ink(cr, 2.6);
}

void Cardboard(cairo_t* cr) {
  Shadow(cr, 36);
  const Rgb brown = Hex(0xc98f52);
  Crate(cr, 16, 84, 40, 86, 11, brown, Hex(0xdcaa6c));
  // The flaps, a little open.
  Polygon(cr, {{16, 40}, {27, 29}, {20, 22}, {8, 33}});
  Polygon(cr, {{84, 40}, {73, 29}, {80, 22}, {92, 33}});
  // Each flap hinges on a slanted side of the lid, from (16, 40) to (27, 29) on the left, which is
  // Crate's x0 + depth and top - depth. Both flaps are filled as one path.
  Solid(cr, Hex(0xd9a264), 2.4);
  // The tape is two rectangles, one over the lid and one down the front, filled together and inked
  // in brown instead of the default colour.
  cairo_rectangle(cr, 45, 29, 10, 11);
  cairo_rectangle(cr, 45, 40, 10, 46);
  SetColor(cr, Hex(0xf2dfae));
  cairo_fill_preserve(cr);
  Ink(cr, 1.4, Hex(0x9c6a3a));
  DrawSymbol(cr, Symbol::Bolt, 30, 63, 9, Hex(0x8e5a2c), 1.4);
  DrawSymbol(cr, Symbol::Bolt, 70, 63, 9, Hex(0x8e5a2c), 1.4);
  // Strokes the front face's outline again, since the tape and its brown edge run over it at the
  // top and bottom.
  RoundRect(cr, 16, 40, 68, 46, 2.5);
  Ink(cr, 2.6);
}

void Rivets(cairo_t* cr, double x0, double x1, double y0, double y1, Rgb c) {
  for (double x : {x0, x1}) {
    for (double y : {y0, y1}) {
      Circle(cr, x, y, 1.8);
      Solid(cr, c, 1);
    }
  }
}

void IronCrate(cairo_t* cr) {
  Shadow(cr, 38);
  const Rgb steel = Hex(0x5f86b8);
  Crate(cr, 14, 86, 38, 87, 12, steel, Hex(0x86a9d6));
  RoundRect(cr, 19, 43, 62, 39, 3);
  FillVertical(cr, Hex(0x4a6c98), Hex(0x2f4668));
  Ink(cr, 2);
  // The posts are 8 wide, so their centres fall at x = 18 and 82, where the rivets go. They are
  // painted after the recessed panel to cover its side edges.
  for (double x : {14.0, 78.0}) {
    RoundRect(cr, x, 38, 8, 49, 2);
    FillVertical(cr, palette::kSteel, palette::kIron);
    Ink(cr, 2);
  }
  Rivets(cr, 18, 82, 42, 83, palette::kSilver);
  Circle(cr, 50, 62, 14);
  FillVertical(cr, Hex(0xffe27a), palette::kGoldDeep);
  Ink(cr, 2.4);
  Circle(cr, 50, 62, 9.5);
  Ink(cr, 1.4, palette::kGoldDeep);
  DrawSymbol(cr, Symbol::Gear, 50, 62, 6.5, palette::kGold, 1);
  Gleam(cr, 36, 30, 16, 3, 0.5);
}

// A chest with a rounded lid; `body` and `lid` colours, `band` the metal fittings.
void Chest(cairo_t* cr, double x0, double x1, double lidTop, double seam, double bottom, Rgb body, Rgb band) {
  RoundRect(cr, x0, seam, x1 - x0, bottom - seam, 3);
  FillVertical(cr, body, Darker(body, 0.35));
  Ink(cr, 2.6);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, seam);
  cairo_line_to(cr, x0, lidTop + 10);
  // The control points lie above the lid's real top: the curve peaks at lidTop + 1, so a lidTop of
  // 24 puts the crest at 25.
  cairo_curve_to(cr, x0, lidTop - 2, x1, lidTop - 2, x1, lidTop + 10);
  cairo_line_to(cr, x1, seam);
  cairo_close_path(cr);
  FillVertical(cr, Lighter(body, 0.25), body);
  Ink(cr, 2.6);
  // Both bands sit 10 units in from their side, as the right one starts at x1 - 18 and is 8 wide.
  // For each, the clip is a vertical strip and the whole chest silhouette is painted through it,
  // so the band follows the curve of the lid. Saved lifts the clip again before the next band.
  for (double x : {x0 + 10, x1 - 18}) {
    Saved keep(cr);
    cairo_rectangle(cr, x, lidTop - 4, 8, bottom - lidTop + 4);
    cairo_clip(cr);
    cairo_move_to(cr, x0, seam);
    cairo_line_to(cr, x0, lidTop + 10);
    cairo_curve_to(cr, x0, lidTop - 2, x1, lidTop - 2, x1, lidTop + 10);
    cairo_line_to(cr, x1, bottom);
    cairo_line_to(cr, x0, bottom);
    cairo_close_path(cr);
    FillVertical(cr, Lighter(band, 0.35), Darker(band, 0.2));
    Ink(cr, 2);
  }
  // Centred on the seam and 1.5 wider than the chest on each side, this strip hides the join and
  // crosses over the bands.
  RoundRect(cr, x0 - 1.5, seam - 2.5, x1 - x0 + 3, 5, 2);
  FillVertical(cr, Lighter(band, 0.3), Darker(band, 0.25));
  Ink(cr, 2);
}

void LockPlate(cairo_t* cr, double cx, double cy, Rgb band, Symbol symbol, Rgb tint) {
  RoundRect(cr, cx - 10, cy - 10, 20, 22, 5);
  FillVertical(cr, Lighter(band, 0.35), Darker(band, 0.25));
  Ink(cr, 2.2);
  // The plate runs from cy - 10 to cy + 12, so its middle, where the symbol goes, is cy + 1.
  DrawSymbol(cr, symbol, cx, cy + 1, 7.5, tint, 1.2);
}

void StarChest(cairo_t* cr) {
  Shadow(cr, 38);
  Chest(cr, 14, 86, 24, 54, 88, Hex(0x7b4fd8), palette::kGold);
  LockPlate(cr, 50, 55, palette::kGold, Symbol::Star, palette::kStarPoint);
  Gleam(cr, 38, 30, 14, 4, 0.55);
  Sparkle(cr, 88, 22, 5, palette::kStarPoint);
  Sparkle(cr, 12, 40, 3.5, palette::kStarPoint);
}

void GemVault(cairo_t* cr) {
  Glow(cr, 50, 52, 50, palette::kGem, 0.35);
  Shadow(cr, 40);
  Chest(cr, 12, 88, 22, 54, 89, Hex(0xc2339f), palette::kGold);
  for (int i = 0; i < 3; ++i) {
    // The middle diamond is larger and 4 units higher, following the arch of the lid.
    DrawSymbol(cr, Symbol::Diamond, 31 + i * 19, 33 - (i == 1 ? 4 : 0), i == 1 ? 7.5 : 6, Hex(0xff8af0), 1.2);
  }
  LockPlate(cr, 50, 56, palette::kGold, Symbol::Diamond, Hex(0xff7ae8));
  RoundRect(cr, 12, 80, 76, 5, 2);
  FillVertical(cr, Hex(0xfff3a8), palette::kGoldDeep);
  Ink(cr, 1.8);
  Gleam(cr, 36, 28, 14, 4, 0.55);
  Sparkle(cr, 90, 20, 6, palette::kWhite);
  Sparkle(cr, 10, 34, 4, Hex(0xffc6f6));
}

void MegaChest(cairo_t* cr) {
  Rays(cr, 50, 50, 52, 16, Hex(0xfff1a0), 0.6, 0.01);
  Glow(cr, 50, 52, 48, palette::kGold, 0.5);
  Shadow(cr, 42);
  Chest(cr, 9, 91, 16, 52, 90, Hex(0xffb52e), Hex(0xfff0b0));
  // Light spills out of the seam.
  RoundRect(cr, 11, 49.5, 78, 3, 1.5);
  SetColor(cr, palette::kCream);
  cairo_fill(cr);
  // This second glow goes over the finished chest so that the light falls on its front. The lock
  // comes afterwards and stays undimmed.
  Glow(cr, 50, 51, 34, palette::kCream, 0.45);
  LockPlate(cr, 50, 58, Hex(0xfff0b0), Symbol::Crown, palette::kGold);
  for (int i = 0; i < 5; ++i) {
    const double x = 22 + i * 14;
    Circle(cr, x, 84, 2.3);
    SetColor(cr, palette::Rainbow(i / 5.0));
    cairo_fill_preserve(cr);
    Ink(cr, 1);
  }
  Gleam(cr, 34, 22, 16, 5, 0.6);
  Sparkle(cr, 90, 14, 7, palette::kWhite);
  Sparkle(cr, 8, 30, 5, palette::kWhite);
  Sparkle(cr, 84, 40, 3.5, palette::kCream);
}

void AdvertCrate(cairo_t* cr) {
  Shadow(cr, 36);
  for (double side : {-1.0, 1.0}) {
    // The antennas start at y = 30, inside the lid's span of 26 to 36, so the crate painted later
    // hides their feet.
    Tube(cr, {{50 + side * 4, 30}, {50 + side * 18, 8}}, 2, palette::kSteel, 1);
    Circle(cr, 50 + side * 18, 8, 3);
    Ball(cr, palette::kRed, 1.6);
  }
  const Rgb teal = Hex(0x23b5b0);
  Crate(cr, 14, 86, 36, 86, 10, teal, Hex(0x5fd8d0));
  RoundRect(cr, 21, 42, 58, 36, 6);
  FillVertical(cr, Hex(0x263a6e), Hex(0x0f1836));
  Ink(cr, 2.4);
  Glow(cr, 50, 60, 24, Hex(0x7fe8ff), 0.3);
  Polygon(cr, {{44, 51}, {60, 60}, {44, 69}});
  FillVertical(cr, palette::kWhite, Hex(0xbfefff));
  Ink(cr, 2.2);
  Gleam(cr, 40, 46, 14, 2.5, 0.4);
  for (int i = 0; i < 2; ++i) {
    Circle(cr, 26 + i * 6, 82, 1.8);
    SetColor(cr, i == 0 ? palette::kRed : palette::kYellow);
    cairo_fill(cr);
  }
}

}  // namespace

void PaintBox(Canvas& canvas, int kind) {
  cairo_t* cr = canvas.Cr();
  canvas.FitSquare(100);
  switch (kind) {
    case 0:
      return Cardboard(cr);
    case 1:
      return IronCrate(cr);
    case 2:
      return StarChest(cr);
    case 3:
      return GemVault(cr);
    case 4:
      return MegaChest(cr);
    // Any number outside 0 to 4 ends up here, so an unknown kind still yields a picture.
    default:
      return AdvertCrate(cr);
  }
}

}  // namespace art
