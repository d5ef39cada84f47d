/*
 * Draws the things a scrapper can wear, each placed by the Frame so that it fits any pairing of
 * body and head. DrawRobot asks LayerOf when an accessory is due and then calls DrawAccessory,
 * which passes it to its own painter. Accessories of the back layer count on the body being
 * painted over their inner ends, while those of the front layer cover what is already there.
 * Colours come from the scheme, in places mixed with or replaced by fixed palette colours.
 */
#include <cmath>

#include "art/Palette.h"
#include "art/pictures/Robot.h"
#include "art/pictures/Symbols.h"

namespace art {

namespace {

// A dome head counts as starting 1 lower. The antenna, crown and lamp set their base a little
// below this line, so that they overlap the head and no gap shows.
double ShellTop(const Look& look, const Frame& f) { return look.head == Head::Dome ? f.headY + 1 : f.headY; }

void Antenna(const Look& look, const Frame& f, const Scheme& s, cairo_t* cr) {
  // Right of the centre, while the lamp sits left of it, so both can be worn together.
  const double x = f.cx + f.headW * 0.28, y = ShellTop(look, f) + 2;
  Tube(cr, {{x, y}, {x + 2, y - 9}}, 1.8, s.metal, s.ink * 0.5);
  Glow(cr, x + 2, y - 10.5, 6, s.accent, 0.5);
  Circle(cr, x + 2, y - 10.5, 2.8);
  Ball(cr, s.accent, s.ink * 0.8);
}

void Exhaust(const Frame& f, const Scheme& s, cairo_t* cr) {
  for (double side : {-1.0, 1.0}) {
    // The pipe starts at least 3 inside the torso's edge and leans out until it is 4 clear of the
    // head. A tall body with a dome head starts at min(11, 18) = 11 from the centre and ends at
    // 20.
    const double x0 = f.cx + side * std::min(f.bodyW / 2 - 3, f.headW / 2 + 2), y0 = f.bodyY + 6;
    const double x1 = f.cx + side * (f.headW / 2 + 4), y1 = f.bodyY - 11;
    Tube(cr, {{x0, y0}, {x1, y1}}, 5, s.metal, s.ink * 0.5);
    RoundRect(cr, x1 - 3.8, y1 - 3, 7.6, 4, 1.5);
    Solid(cr, Darker(s.metal, 0.25), s.ink);
    for (int i = 0; i < 3; ++i) {
      // Each puff is higher, larger and fainter than the one before; the opacity goes 0.75, 0.55,
      // 0.35.
      Circle(cr, x1 + side * (i * 1.8), y1 - 6 - i * 4.5, 2.4 + i * 0.9);
      SetColor(cr, Hex(0xe3e6ef), 0.75 - i * 0.2);
      cairo_fill(cr);
    }
  }
}

void Gears(const Frame& f, const Scheme& s, cairo_t* cr) {
  // The same centre as the chest panel, so the large gear sits over it.
  const double cy = f.bodyY + f.bodyH * 0.55;
  const double r = std::min(f.bodyH * 0.36, 10.0);
  GearPath(cr, f.cx, cy, r, r * 0.76, 8, r * 0.3, 0.03);
  Solid(cr, palette::kGold, s.ink * 0.8);
  Circle(cr, f.cx, cy, r * 0.45);
  Ink(cr, s.ink * 0.5, palette::kGoldDeep);
  // The centres are about 1.35 r apart, less than the 1.5 r of both radii together, so the small
  // gear overlaps the large one and seems to mesh with it.
  GearPath(cr, f.cx + r * 1.05, cy - r * 0.85, r * 0.5, r * 0.37, 6, r * 0.15, 0.1);
  Solid(cr, s.metal, s.ink * 0.7);
}

void Bolt(double x, double y, double r, Rgb c, const Scheme& s, cairo_t* cr) {
  std::vector<Point> hex;
  // Six corners, 60 degrees apart, at distance r from the centre.
  for (int i = 0; i < 6; ++i) hex.push_back({x + r * std::cos(i * kPi / 3), y + r * std::sin(i * kPi / 3)});
  Polygon(cr, hex);
  Solid(cr, c, s.ink * 0.6);
  Circle(cr, x, y, r * 0.4);
  SetColor(cr, Darker(c, 0.4));
  cairo_fill(cr);
}

void Bolts(const Look& look, const Frame& f, const Scheme& s, cairo_t* cr) {
  // The round body does not fill the corners of its box. With 4 the bolts would lie outside the
  // ellipse (0.64 + 0.62 is over 1); with 7 they lie inside it (0.42 + 0.40).
  const double inset = look.body == Body::Round ? 7 : 4;
  for (double side : {-1.0, 1.0}) {
    const double x = f.cx + side * (f.bodyW / 2 - inset);
    Bolt(x, f.bodyY + inset, 2.2, s.metal, s, cr);
    Bolt(x, f.bodyY + f.bodyH - inset, 2.2, s.metal, s, cr);
  }
}

void Tank(const Frame& f, const Scheme& s, cairo_t* cr) {
  // The tank begins 4 inside the torso's right edge and is 11 wide, so 7 stick out from behind the
  // body.
  const double x = f.cx + f.bodyW / 2 - 4, y = f.bodyY - 6;
  RoundRect(cr, x, y, 11, f.bodyH * 0.85, 5.5);
  Solid(cr, s.accent, s.ink);
  RoundRect(cr, x, y + f.bodyH * 0.3, 11, 3, 0.5);
  SetColor(cr, Darker(s.accent, 0.35));
  cairo_fill(cr);
  Gleam(cr, x + 3.5, y + 6, 2, 4, 0.6);
  RoundRect(cr, x + 3, y - 3.5, 5, 4, 1.2);
  Solid(cr, s.metal, s.ink * 0.8);
}

void ShieldOn(const Frame& f, const Scheme& s, cairo_t* cr) {
  // Centred close to the left hand and drawn in the front layer, so it covers the hand as if held.
  DrawSymbol(cr, Symbol::Shield, f.hand.x - 1, f.hand.y + 1, 10.5, s.secondary, s.ink);
  StarPath(cr, f.hand.x - 1, f.hand.y + 0.5, 3.4, 1.5, 5);
  SetColor(cr, s.accent);
  cairo_fill_preserve(cr);
  Ink(cr, s.ink * 0.5);
}

void Cape(const Frame& f, const Scheme& s, cairo_t* cr) {
  const double top = f.bodyY + 2, bottom = f.ground - 5;
  const double l = f.bodyX + 4, r = f.bodyX + f.bodyW - 4;
  cairo_new_path(cr);
  cairo_move_to(cr, l, top);
  cairo_line_to(cr, r, top);
  // The sides swing out to end 7 past the torso on both sides; the body hides most of the rest.
  cairo_curve_to(cr, r + 8, top + 18, r + 12, bottom - 10, r + 11, bottom);
  cairo_curve_to(cr, r + 4, bottom - 3, r, bottom + 2, f.cx + 6, bottom - 2);
  cairo_curve_to(cr, f.cx, bottom + 2, f.cx - 6, bottom - 3, l - 4, bottom);
  cairo_curve_to(cr, l - 7, bottom - 2, l - 12, bottom - 8, l - 11, bottom - 2);
  cairo_curve_to(cr, l - 12, bottom - 12, l - 8, top + 18, l, top);
  cairo_close_path(cr);
  const Rgb cloth = Mix(s.accent, palette::kRed, 0.35);
  FillVertical(cr, cloth, Darker(cloth, 0.45));
  Ink(cr, s.ink);
}

void Crown(const Look& look, const Frame& f, const Scheme& s, cairo_t* cr) {
  const double y = ShellTop(look, f) + 1.5;
  // Goes around from the lower left over three points, the middle one 2 higher than the outer two.
  Polygon(cr, {{f.cx - 8, y},
               {f.cx - 9.5, y - 9},
               {f.cx - 4.5, y - 5},
               {f.cx, y - 11},
               {f.cx + 4.5, y - 5},
               {f.cx + 9.5, y - 9},
               {f.cx + 8, y}});
  FillShaded(cr, palette::kGold, 0.35);
  Ink(cr, s.ink);
  for (double dx : {-4.5, 0.0, 4.5}) {
    Circle(cr, f.cx + dx, y - 2.4, 1.4);
    SetColor(cr, dx == 0 ? s.accent : palette::kRed);
    cairo_fill(cr);
  }
  for (double dx : {-9.5, 0.0, 9.5}) {
    // The heights 11 and 9 repeat those of the crown's points, so change them together with the
    // polygon.
    Circle(cr, f.cx + dx, y - (dx == 0 ? 11 : 9), 1.6);
    Solid(cr, palette::kGold, s.ink * 0.6);
  }
}

void Spikes(const Frame& f, const Scheme& s, cairo_t* cr) {
  for (double side : {-1.0, 1.0}) {
    Saved keep(cr);
    if (side > 0) {
      // Mirrors the drawing around cx, turning x into 2 cx - x, so the right side reuses the left
      // shoulder: 32.5 on a round body lands at 67.5. The saved state must end with each pass, or
      // the mirroring would carry over.
      cairo_translate(cr, 2 * f.cx, 0);
      cairo_scale(cr, -1, 1);
    }
    const Point p = f.shoulder;
    for (int i = 0; i < 3; ++i) {
      // Straight up is -pi / 2, as y grows downwards. The first spike leans 0.45 outwards and each
      // next one 0.5 more, so the third lies almost flat.
      const double a = -kPi / 2 - 0.45 - i * 0.5;
      const double bx = p.x + 4.5 * std::cos(a), by = p.y + 4.5 * std::sin(a);
      const double tx = p.x + 12.5 * std::cos(a), ty = p.y + 12.5 * std::sin(a);
      // A vector across the spike, 2.6 long, so the base is 5.2 wide.
      const double nx = -std::sin(a) * 2.6, ny = std::cos(a) * 2.6;
      Polygon(cr, {{bx - nx, by - ny}, {tx, ty}, {bx + nx, by + ny}});
      FillShaded(cr, palette::kSilver, 0.35);
      Ink(cr, s.ink * 0.8);
    }
    // Painted after the spikes to hide their bases, whose corners lie about 5.2 from the shoulder,
    // within the pad's smaller radius of 5.5.
    Ellipse(cr, p.x, p.y, 7, 5.5);
    Solid(cr, s.metal, s.ink);
    Gleam(cr, p.x - 1.5, p.y - 2.2, 3.5, 1.5, 0.6);
  }
}

void Lamp(const Look& look, const Frame& f, const Scheme& s, cairo_t* cr) {
  const double x = f.cx - f.headW * 0.3, y = ShellTop(look, f) + 1;
  Glow(cr, x, y - 4, 13, palette::kYellow, 0.45);
  RoundRect(cr, x - 4.5, y - 2, 9, 4, 1.2);
  Solid(cr, s.metal, s.ink);
  cairo_new_path(cr);
  cairo_move_to(cr, x - 3.8, y - 1.5);
  // The control points are at y - 9, but the curve goes three quarters of the way there, so the
  // glass peaks near y - 7.1. Its foot lies within the mount drawn before it.
  cairo_curve_to(cr, x - 3.8, y - 9, x + 3.8, y - 9, x + 3.8, y - 1.5);
  cairo_close_path(cr);
  FillVertical(cr, palette::kCream, palette::kYellow);
  Ink(cr, s.ink);
  Gleam(cr, x - 1.2, y - 5.5, 1.2, 1.6, 0.9);
}

void Wings(const Frame& f, const Scheme& s, cairo_t* cr) {
  for (double side : {-1.0, 1.0}) {
    Saved keep(cr);
    if (side > 0) {
      cairo_translate(cr, 2 * f.cx, 0);
      cairo_scale(cr, -1, 1);
    }
    // The root lies inside the torso, which is painted later and covers where the feathers meet.
    const double rx = f.bodyX + 6, ry = f.bodyY + 8;
    // Counts down so that the longest feather, 22, is painted last and lies on top. The shorter
    // ones, 17.5 and 13, stand steeper behind it and are a little lighter, which keeps them apart.
    for (int i = 2; i >= 0; --i) {
      const double len = 22 - i * 4.5;
      const double a = -kPi * (0.86 - i * 0.09);
      const double tx = rx + len * std::cos(a), ty = ry + len * std::sin(a);
      cairo_new_path(cr);
      cairo_move_to(cr, rx, ry - 3);
      cairo_curve_to(cr, (rx + tx) / 2, ty - 5, tx - 2, ty - 1, tx, ty);
      cairo_curve_to(cr, tx + 1, ty + 5, (rx + tx) / 2 + 2, ry + 2, rx, ry + 4);
      cairo_close_path(cr);
      Solid(cr, Lighter(Mix(palette::kSilver, s.accent, 0.15), 0.1 * i), s.ink);
    }
  }
}

void Scarf(const Frame& f, const Scheme& s, cairo_t* cr) {
  const Rgb knit = Mix(s.accent, palette::kRed, 0.5);
  const double y = f.neckY + 2.5;
  // The tail hangs from the knot on the right.
  cairo_new_path(cr);
  cairo_move_to(cr, f.cx + 5, y);
  cairo_line_to(cr, f.cx + 11, y + 1);
  cairo_line_to(cr, f.cx + 14, y + 15);
  cairo_line_to(cr, f.cx + 8, y + 16);
  cairo_close_path(cr);
  Solid(cr, Darker(knit, 0.1), s.ink);
  for (int i = 0; i < 2; ++i) {
    // The stripes shift right by 1.2 as they go down, following the slant of the tail.
    cairo_move_to(cr, f.cx + 7 + i * 1.2, y + 6 + i * 5);
    cairo_line_to(cr, f.cx + 12.3 + i * 1.2, y + 5.2 + i * 5);
  }
  SetColor(cr, palette::kCream);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The band covers the top of the tail, and the knot drawn last covers the place where they meet.
  RoundRect(cr, f.cx - 12, y - 4.5, 24, 7.5, 3.7);
  Solid(cr, knit, s.ink);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, f.cx - 7.5 + i * 5, y - 3.6);
    cairo_line_to(cr, f.cx - 7.5 + i * 5, y + 2.1);
  }
  SetColor(cr, palette::kCream, 0.9);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  Circle(cr, f.cx + 9, y, 3);
  Solid(cr, Darker(knit, 0.05), s.ink * 0.8);
}

}  // namespace

Layer LayerOf(Accessory a) {
  switch (a) {
    case Accessory::Exhaust:
    case Accessory::Tank:
    case Accessory::Cape:
    case Accessory::Wings:
      return Layer::Back;
    case Accessory::Scarf:
      return Layer::Neck;
    // An accessory not named above is drawn over everything, so a new one meant to sit behind the
    // body needs its own case.
    default:
      return Layer::Front;
  }
}

void DrawAccessory(cairo_t* cr, Accessory a, const Look& look, const Frame& f, const Scheme& s) {
  // Restores the drawing state when the painter returns, so a line width or colour set for one
  // accessory does not reach the next part.
  Saved keep(cr);
  switch (a) {
    case Accessory::Antenna:
      return Antenna(look, f, s, cr);
    case Accessory::Exhaust:
      return Exhaust(f, s, cr);
    case Accessory::Gears:
      return Gears(f, s, cr);
    case Accessory::Bolts:
      return Bolts(look, f, s, cr);
    case Accessory::Tank:
      return Tank(f, s, cr);
    case Accessory::Shield:
      return ShieldOn(f, s, cr);
    case Accessory::Cape:
      return Cape(f, s, cr);
    case Accessory::Crown:
      return Crown(look, f, s, cr);
    case Accessory::Spikes:
      return Spikes(f, s, cr);
    case Accessory::Lamp:
      return Lamp(look, f, s, cr);
    case Accessory::Wings:
      return Wings(f, s, cr);
    case Accessory::Scarf:
      return Scarf(f, s, cr);
  }
}

}  // namespace art
