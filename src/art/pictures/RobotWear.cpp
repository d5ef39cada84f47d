/*
 * Lays wear and shine over an already painted robot: rust, patches, polish and gold trim on body
 * and head, plus a halo and loose sparks. The Finish says how much of each to draw. Marks that
 * must stay on the metal are clipped to BodyPath or HeadPath, handed in as a PathOf, so one
 * routine serves both parts. Scattered marks draw their numbers from a Seed built from a fixed
 * prefix and the look's id, which ties them to the robot and not to the order of drawing.
 */
#include <cmath>
#include <string>

#include "art/Palette.h"
#include "art/pictures/Robot.h"
#include "art/Seed.h"

namespace art {

namespace {

using PathOf = void (*)(cairo_t*, const Look&, const Frame&);

void Rust(cairo_t* cr, const Look& look, const Frame& f, double amount, PathOf path, Seed& seed) {
  Saved keep(cr);
  path(cr, look, f);
  cairo_clip(cr);
  double x0, y0, x1, y1;
  // The extents give a box around the clipped shape to scatter in. Blobs that land in its corners,
  // outside the shape, are cut off by the clip.
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  // Truncated to a whole number: amount 0.5 gives 9 blobs and 1 gives 14. The scratches draw from
  // the seed after the blobs, so another count also moves them.
  const int blobs = static_cast<int>(4 + 10 * amount);
  for (int i = 0; i < blobs; ++i) {
    const double x = seed.Range(x0, x1), y = seed.Range(y0, y1);
    const double r = seed.Range(1.5, 4.5) * (0.6 + 0.4 * amount);
    // Three overlapping circles make one ragged blob. They share a single fill, so the overlaps do
    // not turn darker.
    for (int k = 0; k < 3; ++k) {
      Circle(cr, x + seed.Range(-r, r), y + seed.Range(-r, r) * 0.6, r * seed.Range(0.5, 0.9));
    }
    SetColor(cr, Mix(palette::kRust, Hex(0x6e3318), seed.Unit()), 0.55 * amount + 0.1);
    cairo_fill(cr);
  }
  // Scratches.
  for (int i = 0; i < 3; ++i) {
    // The margin of 3 matches half a scratch's length and needs a shape more than 6 units wide and
    // high.
    const double x = seed.Range(x0 + 3, x1 - 3), y = seed.Range(y0 + 3, y1 - 3);
    cairo_move_to(cr, x - 3, y - 1);
    cairo_line_to(cr, x + 3, y + 1.5);
  }
  SetColor(cr, palette::kCream, 0.35 * amount);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void Plate(cairo_t* cr, double x, double y, double w, double h, double turn, const Scheme& s) {
  Saved keep(cr);
  // With the origin at the plate's centre, plate and bolts turn together. The bolts sit 1.6 in
  // from the edges: at 2.4 and 1.65 from the centre for a plate of 8 by 6.5.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  RoundRect(cr, -w / 2, -h / 2, w, h, 1.2);
  Solid(cr, Greyed(Mix(s.metal, palette::kRust, 0.2), 0.3), s.ink * 0.7);
  for (double sx : {-1.0, 1.0}) {
    for (double sy : {-1.0, 1.0}) Circle(cr, sx * (w / 2 - 1.6), sy * (h / 2 - 1.6), 0.8);
  }
  SetColor(cr, kInk, 0.8);
  cairo_fill(cr);
}

void Tape(cairo_t* cr, double x, double y, const Scheme& s) {
  // Two strips turned by equal and opposite angles form a cross centred on x, y.
  for (double turn : {0.6, -0.6}) {
    Saved keep(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    RoundRect(cr, -6, -1.6, 12, 3.2, 0.6);
    SetColor(cr, Hex(0xe9d9a8));
    cairo_fill_preserve(cr);
    Ink(cr, s.ink * 0.4);
  }
}

void Streak(cairo_t* cr, const Look& look, const Frame& f, double polish, PathOf path, double x, double y0, double y1) {
  Saved keep(cr);
  path(cr, look, f);
  cairo_clip(cr);
  // Each band runs from the bottom edge y1 to the top edge y0 and leans 7 units to the right on
  // the way. The second is thinner and keeps a gap of 2 from the first.
  Polygon(cr, {{x, y1}, {x + 4, y1}, {x + 11, y0}, {x + 7, y0}});
  Polygon(cr, {{x + 6, y1}, {x + 7.5, y1}, {x + 14.5, y0}, {x + 13, y0}});
  SetColor(cr, palette::kWhite, 0.3 * polish);
  cairo_fill(cr);
}

void Trim(cairo_t* cr, const Look& look, const Frame& f, double width, PathOf path, const Scheme& s) {
  {
    Saved keep(cr);
    path(cr, look, f);
    cairo_clip_preserve(cr);
    SetColor(cr, palette::kGold);
    // The clip hides the outer half of the stroke and the outline covers another half ink width
    // inside. With width 1 and ink 2 the line is 4 wide: 2 fall inside, the outline takes 1, and 1
    // unit of gold stays visible.
    cairo_set_line_width(cr, 2 * width + s.ink);
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::kCream, 0.7);
    cairo_set_line_width(cr, 2 * width * 0.35 + s.ink);
    cairo_stroke(cr);
  }
  // Traced again because the last stroke used up the path, and inked outside the block so that the
  // clip does not cut off the outline's outer half.
  path(cr, look, f);
  Ink(cr, s.ink);
}

}  // namespace

void DrawBodyWear(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s, const Finish& finish) {
  Seed seed("wear/body/" + std::to_string(look.id));
  // The test is needed because Rust with an amount of 0 would still paint four faint blobs.
  if (finish.rust > 0) Rust(cr, look, f, finish.rust, BodyPath, seed);
  // Patches build up across both parts: the first is this plate, the second is the tape on the
  // head, and the third is the other plate.
  if (finish.patches >= 1) Plate(cr, f.bodyX + f.bodyW * 0.72, f.bodyY + f.bodyH * 0.3, 8, 6.5, 0.25, s);
  if (finish.patches >= 3) Plate(cr, f.bodyX + f.bodyW * 0.28, f.bodyY + f.bodyH * 0.78, 7, 5, -0.3, s);
  if (finish.polish > 0.3) Streak(cr, look, f, finish.polish, BodyPath, f.bodyX + 3, f.bodyY, f.bodyY + f.bodyH);
  if (finish.trim > 0) Trim(cr, look, f, finish.trim, BodyPath, s);
  if (finish.trim >= 2) {
    // Gold rivets along the shoulders mark the richest skins.
    for (int i = 0; i < 4; ++i) {
      // The steps of 0.18 from -0.27 put the rivets at -0.27, -0.09, 0.09 and 0.27 of the width,
      // even about the centre.
      Circle(cr, f.cx - f.bodyW * 0.27 + i * f.bodyW * 0.18, f.bodyY + 3.8, 1.2);
      Solid(cr, palette::kGold, s.ink * 0.4);
    }
  }
}

// The head gets weaker wear than the body, and trim only from 1.5 up. The thresholds test the
// unscaled values; scaling applies only to what is drawn.
void DrawHeadWear(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s, const Finish& finish) {
  Seed seed("wear/head/" + std::to_string(look.id));
  if (finish.rust > 0) Rust(cr, look, f, finish.rust * 0.8, HeadPath, seed);
  if (finish.patches >= 2) Tape(cr, f.cx + f.headW * 0.28, f.headY + f.headH * 0.75, s);
  if (finish.polish > 0.3) {
    Streak(cr, look, f, finish.polish * 0.8, HeadPath, f.headX + 4, f.headY, f.headY + f.headH);
  }
  if (finish.trim >= 1.5) Trim(cr, look, f, finish.trim * 0.7, HeadPath, s);
}

void DrawHalo(cairo_t* cr, const Look& look, const Frame& f, const Finish& finish) {
  const double cy = (f.headY + f.ground) / 2;
  if (finish.starAura || finish.glow > 0) {
    Soft(
        cr, f.cx - 50, cy - 50, f.cx + 50, cy + 50,
        [&](cairo_t* sc) {
          // All the layers of the halo in one pass over the pixels.
          const double pixels = PixelsPerUnit(sc) * 50;
          PaintField(sc, f.cx, cy, 50, false, [&](double x, double y) {
            const double t = std::sqrt(x * x + y * y);
            if (t >= 1) return kClear;
            Rgba c = kClear;
            if (finish.starAura) {
              // Star power: a golden core and a burst of rainbow beams.
              const double angle = std::atan2(y, x) / (2 * kPi) + 1;
              const double beam = std::floor((angle - 0.01) * 16);
              c = {palette::kGold, 0.6 * GlowFalloff(t)};
              c = Over({Lighter(palette::Rainbow(beam / 16), 0.3), 0.75 * RayLight(t, angle, 16, 0.01, pixels)}, c);
            }
            if (finish.glow > 0) {
              c = Over({look.accent, 0.5 * finish.glow * GlowFalloff(t / 0.92)}, c);
              c = Over({palette::kWhite, 0.3 * finish.glow * GlowFalloff(t / 0.52)}, c);
            }
            return c;
          });
        },
        6);
  }
  if (!finish.starAura) return;
  for (int i = 0; i < 8; ++i) {
    // The stars start at 22.5 degrees and step by 45. StarPath takes the same angle in turns,
    // 0.0625 for the first, so each star is rotated to suit its place.
    const double a = i * kPi / 4 + kPi / 8;
    const double x = f.cx + 43 * std::cos(a), y = cy + 40 * std::sin(a);
    StarPath(cr, x, y, 4, 1.8, 5, a / (2 * kPi));
    SetColor(cr, palette::Rainbow(i / 8.0));
    cairo_fill_preserve(cr);
    Ink(cr, 0.9);
  }
}

void DrawSparks(cairo_t* cr, const Look& look, const Finish& finish) {
  Seed seed("sparks/" + std::to_string(look.id));
  for (int i = 0; i < finish.sparks; ++i) {
    // Spread round the edge, where they do not hide the face.
    const double a = seed.Range(0, 2 * kPi);
    // Around (50, 52) these radii keep spark centres between 8 and 92 across and about 12 and 92
    // down, inside the 100 unit picture.
    const double r = seed.Range(30, 42);
    const double x = 50 + r * std::cos(a), y = 52 + r * 0.95 * std::sin(a);
    const Rgb c = i % 3 == 0 ? palette::kWhite : (i % 3 == 1 ? Lighter(look.accent, 0.4) : palette::kGold);
    Sparkle(cr, x, y, seed.Range(2.2, 4), c, 0.95);
  }
}

}  // namespace art
