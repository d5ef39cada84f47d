/*
 * Paints a robot's two arms and the tool each one holds. A tool is drawn in its own space, with
 * the origin at the hand and +y pointing away from the arm, so it knows nothing of the pose.
 * DrawArms sets up that space and then calls DrawTool, which picks the drawing for the look. Other
 * pictures can call DrawTool too, once they have placed the origin themselves.
 */
#include <cmath>

#include "art/Palette.h"
#include "art/pictures/Robot.h"

namespace art {

namespace {

void Claws(cairo_t* cr, const Scheme& s) {
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, side * 1.2, 1);
    cairo_curve_to(cr, side * 7.5, 2, side * 7.5, 9, side * 2.2, 13);
    cairo_curve_to(cr, side * 4, 9, side * 3.5, 6, side * 0.2, 4.5);
    cairo_close_path(cr);
    Solid(cr, s.metal, s.ink);
  }
  // Painted last so that the ball hides the roots of both prongs, which start at y 1 and end at y
  // 4.5, inside its radius of 3.6.
  Circle(cr, 0, 1.5, 3.6);
  Ball(cr, s.secondary, s.ink);
}

void Hammer(cairo_t* cr, const Scheme& s) {
  RoundRect(cr, -1.9, -1, 3.8, 10, 1.2);
  Solid(cr, Hex(0x8c5a35), s.ink);
  RoundRect(cr, -8.5, 7, 17, 10, 2.6);
  Solid(cr, s.metal, s.ink);
  // The bands are 3 wide, so they cover -8.5 to -5.5 and 5.5 to 8.5, flush with the ends of the
  // hammer head.
  for (double x : {-8.5, 5.5}) {
    RoundRect(cr, x, 7, 3, 10, 1.2);
    SetColor(cr, Darker(s.metal, 0.3));
    cairo_fill_preserve(cr);
    Ink(cr, s.ink * 0.6);
  }
  RoundRect(cr, -3, 7, 6, 10, 1);
  SetColor(cr, s.accent);
  cairo_fill_preserve(cr);
  Ink(cr, s.ink * 0.6);
  Gleam(cr, -1, 9.5, 6, 1.4, 0.5);
}

void Drill(cairo_t* cr, const Scheme& s) {
  cairo_new_path(cr);
  cairo_move_to(cr, -5.5, 4);
  cairo_line_to(cr, 5.5, 4);
  cairo_line_to(cr, 0, 17);
  cairo_close_path(cr);
  FillShaded(cr, s.metal, 0.35);
  {
    // The clip holds the slanted grooves inside the cone and must end with this block, or it would
    // also cut the outline and the collar below.
    Saved keep(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
      const double y = 5.5 + i * 3;
      cairo_move_to(cr, -6, y);
      cairo_line_to(cr, 6, y + 3.2);
    }
    SetColor(cr, Darker(s.metal, 0.4));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  // Stroking the grooves used up the path, so the cone is traced again and inked over their ends.
  cairo_move_to(cr, -5.5, 4);
  cairo_line_to(cr, 5.5, 4);
  cairo_line_to(cr, 0, 17);
  cairo_close_path(cr);
  Ink(cr, s.ink);
  RoundRect(cr, -6.5, 0, 13, 4.5, 1.5);
  Solid(cr, s.accent, s.ink);
}

void Cannon(cairo_t* cr, const Scheme& s) {
  RoundRect(cr, -4.5, -1, 9, 14, 2.5);
  Solid(cr, s.secondary, s.ink);
  RoundRect(cr, -4.5, 3, 9, 2.4, 0.6);
  SetColor(cr, s.accent);
  cairo_fill(cr);
  RoundRect(cr, -5.8, 11, 11.6, 4.5, 1.6);
  Solid(cr, s.metal, s.ink);
  Ellipse(cr, 0, 15.2, 3.4, 1.4);
  SetColor(cr, kInk);
  cairo_fill(cr);
}

void Saw(cairo_t* cr, const Scheme& s) {
  RoundRect(cr, -2, 0, 4, 6, 1);
  Solid(cr, s.secondary, s.ink);
  cairo_new_path(cr);
  const double cy = 10, outer = 8.5, inner = 6.6;
  for (int i = 0; i < 16; ++i) {
    // One tooth takes 2 * pi / 16, about 0.39 radians. Its tip sits 0.3 past its root, not
    // halfway, so the teeth lean to one side.
    const double a = i * 2 * kPi / 16;
    cairo_line_to(cr, inner * std::cos(a), cy + inner * std::sin(a));
    cairo_line_to(cr, outer * std::cos(a + 0.3), cy + outer * std::sin(a + 0.3));
  }
  cairo_close_path(cr);
  FillRound(cr, palette::kSilver, 0.3);
  Ink(cr, s.ink * 0.9);
  Circle(cr, 0, cy, 2.8);
  Ball(cr, s.accent, s.ink * 0.7);
}

void Magnet(cairo_t* cr, const Scheme& s) {
  const auto shape = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, -6.5, 14);
    cairo_line_to(cr, -6.5, 6);
    cairo_arc(cr, 0, 6, 6.5, kPi, 2 * kPi);
    cairo_line_to(cr, 6.5, 14);
    cairo_line_to(cr, 2.5, 14);
    cairo_line_to(cr, 2.5, 6);
    cairo_arc_negative(cr, 0, 6, 2.5, 2 * kPi, kPi);
    cairo_line_to(cr, -2.5, 14);
    cairo_close_path(cr);
  };
  // The shape is traced twice because the pole tips replace the path. The outline comes last, to
  // lie over the tips as well.
  shape();
  FillShaded(cr, palette::kRed);
  cairo_new_path(cr);
  cairo_rectangle(cr, -6.5, 10.5, 4, 3.5);
  cairo_rectangle(cr, 2.5, 10.5, 4, 3.5);
  FillVertical(cr, palette::kWhite, palette::kSteel);
  cairo_new_path(cr);
  shape();
  Ink(cr, s.ink);
}

}  // namespace

void DrawTool(cairo_t* cr, Arms arms, const Scheme& s) {
  switch (arms) {
    case Arms::Claws:
      return Claws(cr, s);
    case Arms::Hammers:
      return Hammer(cr, s);
    case Arms::Drills:
      return Drill(cr, s);
    case Arms::Cannons:
      return Cannon(cr, s);
    case Arms::Saws:
      return Saw(cr, s);
    case Arms::Magnets:
      return Magnet(cr, s);
    case Arms::None:
      return;
  }
}

void DrawArms(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s) {
  for (double side : {-1.0, 1.0}) {
    Saved keep(cr);
    if (side > 0) {
      // The right arm is the left one seen in a mirror.
      cairo_translate(cr, 2 * f.cx, 0);
      // Together with the shift this maps x to 2 * cx - x, so the frame needs to hold only one
      // shoulder and one hand.
      cairo_scale(cr, -1, 1);
    }
    if (look.arms == Arms::None) {
      Ellipse(cr, f.shoulder.x, f.shoulder.y, 4, 3.2);
      Ball(cr, s.secondary, s.ink);
      continue;
    }
    Tube(cr, {f.shoulder, f.hand}, 5, s.metal, s.ink * 0.5);
    Circle(cr, f.shoulder.x, f.shoulder.y, 4.6);
    Ball(cr, s.secondary, s.ink);
    Saved tool(cr);
    cairo_translate(cr, f.hand.x, f.hand.y);
    // Turns +y to run from shoulder to hand. With the hand straight below the shoulder this is
    // atan2(0, positive) = 0, and the tool hangs straight down.
    cairo_rotate(cr, std::atan2(f.shoulder.x - f.hand.x, f.hand.y - f.shoulder.y));
    DrawTool(cr, look.arms, s);
  }
}

}  // namespace art
