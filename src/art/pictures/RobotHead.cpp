/*
 * Paints the head of a robot: shell, ears, eyes, mouth and whatever sits on top. Shell gives the
 * box of the painted part, HeadPath turns it into an outline, and DrawHead layers everything from
 * back to front. Face features are placed as fractions of that box, so they follow the head's
 * size. HeadPath is also the outline that wear on the head is clipped to, so a change of shape
 * there moves both.
 */
#include <cmath>

#include "art/Palette.h"
#include "art/pictures/Robot.h"

namespace art {

namespace {

// Where the painted part of each head sits: a dome head's glass cap is above it.
struct Box {
  double x, y, w, h;
};

Box Shell(const Look& look, const Frame& f) {
  // The top 11 units go to the glass and the bottom edge stays put: headY 10 and headH 40 give y
  // 21 and h 29, still ending at 50.
  if (look.head == Head::Dome) return {f.headX, f.headY + 11, f.headW, f.headH - 11};
  return {f.headX, f.headY, f.headW, f.headH};
}

// A glowing round eye: dark socket, lit lens, white glint.
void LensEye(cairo_t* cr, double x, double y, double r, const Scheme& s) {
  Circle(cr, x, y, r + 1.2);
  SetColor(cr, kInk);
  cairo_fill(cr);
  // The glow reaches beyond the socket, so light spills onto the face: for r 3.6 it spans 7.9
  // against the socket's 4.8.
  Glow(cr, x, y, r * 2.2, s.accent, 0.35);
  Circle(cr, x, y, r);
  FillRound(cr, Lighter(s.accent, 0.2), 0.45);
  // FillRound leaves the lens in the path. Without this the white of the glint would fill the
  // whole lens too.
  cairo_new_path(cr);
  Circle(cr, x - r * 0.35, y - r * 0.35, r * 0.32);
  SetColor(cr, palette::kWhite, 0.95);
  cairo_fill(cr);
}

// A cartoon eye with a white and a pupil, for the friendlier faces.
void WhiteEye(cairo_t* cr, double x, double y, double r, const Scheme& s) {
  Circle(cr, x, y, r);
  FillVertical(cr, palette::kWhite, Hex(0xd7deea));
  Ink(cr, s.ink * 0.8);
  // Iris and pupil are shifted right and down by the same amounts in both eyes, so a pair looks in
  // one direction instead of squinting. The offsets scale with r, which keeps the iris inside the
  // white at any size.
  Circle(cr, x + r * 0.12, y + r * 0.08, r * 0.6);
  FillRound(cr, s.accent, 0.4);
  cairo_new_path(cr);
  Circle(cr, x + r * 0.14, y + r * 0.1, r * 0.28);
  SetColor(cr, kInk);
  cairo_fill(cr);
  Circle(cr, x - r * 0.15, y - r * 0.22, r * 0.2);
  SetColor(cr, palette::kWhite);
  cairo_fill(cr);
}

void Grille(cairo_t* cr, double cx, double y, double w, double h, const Scheme& s) {
  RoundRect(cr, cx - w / 2, y, w, h, h / 2.5);
  FillVertical(cr, Hex(0x2a2f45), Hex(0x161a28));
  Ink(cr, s.ink * 0.6);
  // Three bars split the width into quarters: for w 14 they stand at -3.5, 0 and 3.5 from the
  // centre. They are gathered in one path and stroked once.
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, cx - w / 2 + w * i / 4, y + 0.8);
    cairo_line_to(cr, cx - w / 2 + w * i / 4, y + h - 0.8);
  }
  SetColor(cr, Greyed(s.metal, 0.2));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

void Smile(cairo_t* cr, double cx, double y, double w, const Scheme& s) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, y);
  // With y growing downwards the curve sags into a smile. It dips three quarters of the control
  // points' depth, so w 6 gives about 1.6 units.
  cairo_curve_to(cr, cx - w / 4, y + w * 0.35, cx + w / 4, y + w * 0.35, cx + w / 2, y);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, s.ink * 0.9);
  cairo_stroke(cr);
}

void Horns(cairo_t* cr, const Frame& f, const Scheme& s) {
  for (double side : {-1.0, 1.0}) {
    // The horn's base ends 5 units below the top of the head, where the shell painted later covers
    // it. Only the part above shows, rising to 8 units over headY.
    const double bx = f.cx + side * f.headW * 0.3, by = f.headY + 4;
    cairo_new_path(cr);
    cairo_move_to(cr, bx - side * 4, by + 1);
    cairo_curve_to(cr, bx - side * 3, by - 6, bx + side * 4, by - 11, bx + side * 9, by - 12);
    cairo_curve_to(cr, bx + side * 6, by - 8, bx + side * 4.5, by - 3, bx + side * 4, by + 1);
    cairo_close_path(cr);
    FillShaded(cr, Lighter(s.secondary, 0.3));
    Ink(cr, s.ink);
  }
}

void DomeGlass(cairo_t* cr, const Frame& f, const Scheme& s) {
  // One unit below the top of the painted shell, so that glass and shell overlap without a gap.
  const double base = f.headY + 12;
  const double rx = f.headW / 2 - 3.5;
  // The spark inside the glass: the scrapper's core.
  Glow(cr, f.cx, base - 4, 9, s.accent, 0.6);
  Circle(cr, f.cx, base - 4, 3);
  Ball(cr, s.accent, s.ink * 0.5);
  cairo_new_path(cr);
  cairo_move_to(cr, f.cx - rx, base);
  // The control points lie 15 up but the curve reaches only three quarters of that, 11.25, so the
  // glass peaks just under headY.
  cairo_curve_to(cr, f.cx - rx, base - 15, f.cx + rx, base - 15, f.cx + rx, base);
  cairo_close_path(cr);
  FillVertical(cr, Hex(0xdff7ff), Hex(0x7cc8f0), 0.45);
  Ink(cr, s.ink);
  Gleam(cr, f.cx - rx * 0.4, base - 7.5, rx * 0.28, 2.2, 0.85);
}

}  // namespace

// Only builds the path, replacing any earlier one, and leaves it to the caller to fill, stroke or
// clip. A dome's glass is not part of it.
void HeadPath(cairo_t* cr, const Look& look, const Frame& f) {
  const Box b = Shell(look, f);
  cairo_new_path(cr);
  switch (look.head) {
    case Head::Dome:
      RoundRect(cr, b.x, b.y, b.w, b.h, 7);
      break;
    case Head::Visor:
      RoundRect(cr, b.x, b.y, b.w, b.h, 9);
      break;
    case Head::Square:
      RoundRect(cr, b.x, b.y, b.w, b.h, 4.5);
      break;
    case Head::Cyclops:
      Ellipse(cr, b.x + b.w / 2, b.y + b.h / 2, b.w / 2, b.h / 2);
      break;
    case Head::Horned:
      RoundRect(cr, b.x, b.y, b.w, b.h, 10);
      break;
    case Head::Flat:
      // A radius of half the height rounds both ends into a pill.
      RoundRect(cr, b.x, b.y, b.w, b.h, b.h / 2);
      break;
  }
}

void DrawHead(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s) {
  if (look.head == Head::Horned) Horns(cr, f, s);
  // Ear caps on both sides.
  const Box b = Shell(look, f);
  for (double side : {-1.0, 1.0}) {
    // Each cap reaches 2.5 units inside the edge of the head and 3.5 outside. The head is painted
    // over the inner part, so the caps seem to come out from behind it.
    RoundRect(cr, f.cx + side * (b.w / 2 + 0.5) - 3, b.y + b.h * 0.3, 6, b.h * 0.42, 2.5);
    Solid(cr, s.secondary, s.ink);
  }
  HeadPath(cr, look, f);
  FillShaded(cr, s.primary, 0.3);
  Ink(cr, s.ink);
  Gleam(cr, b.x + b.w * 0.32, b.y + b.h * 0.2, b.w * 0.2, b.h * 0.11, 0.55);

  // Eyes and mouths are centred on cx while panels and gleams start from b.x, so they line up only
  // if the frame keeps headX + headW / 2 equal to cx.
  const double cx = f.cx;
  switch (look.head) {
    case Head::Dome:
      WhiteEye(cr, cx - 6.5, b.y + b.h * 0.45, 4.6, s);
      WhiteEye(cr, cx + 6.5, b.y + b.h * 0.45, 4.6, s);
      Smile(cr, cx, b.y + b.h * 0.78, 6, s);
      // The glass comes after the face because it overlaps the top edge of the shell.
      DomeGlass(cr, f, s);
      break;
    case Head::Visor: {
      const double vy = b.y + b.h * 0.3, vh = b.h * 0.4;
      RoundRect(cr, b.x + 3.5, vy, b.w - 7, vh, vh / 2);
      FillVertical(cr, Hex(0x2b3557), Hex(0x10142a));
      Ink(cr, s.ink);
      Glow(cr, cx, vy + vh / 2, 14, s.accent, 0.3);
      for (double side : {-1.0, 1.0}) {
        RoundRect(cr, cx + side * 7 - 3.5, vy + vh / 2 - 2.2, 7, 4.4, 2.2);
        SetColor(cr, Lighter(s.accent, 0.35));
        cairo_fill(cr);
      }
      Gleam(cr, b.x + b.w * 0.35, vy + 1.8, b.w * 0.18, 1.2, 0.6);
      Grille(cr, cx, b.y + b.h * 0.76, 10, 3.5, s);
      break;
    }
    case Head::Square:
      WhiteEye(cr, cx - 6.8, b.y + b.h * 0.4, 5, s);
      WhiteEye(cr, cx + 6.8, b.y + b.h * 0.4, 5, s);
      Grille(cr, cx, b.y + b.h * 0.7, 14, 5, s);
      // Four rivets, one near each corner, collected in one path and filled together after the
      // loop.
      for (double side : {-1.0, 1.0}) {
        Circle(cr, cx + side * (b.w / 2 - 3), b.y + 3, 1.1);
        Circle(cr, cx + side * (b.w / 2 - 3), b.y + b.h - 3, 1.1);
      }
      SetColor(cr, Darker(s.primary, 0.45));
      cairo_fill(cr);
      break;
    case Head::Cyclops:
      Circle(cr, cx, b.y + b.h * 0.46, 9.5);
      SetColor(cr, Darker(s.primary, 0.35));
      cairo_fill(cr);
      WhiteEye(cr, cx, b.y + b.h * 0.46, 8, s);
      cairo_new_path(cr);
      // Angles run clockwise on screen, so this arc passes 1.5 pi, the top, and forms an upper
      // eyelid. Its radius of 9.3 lies between the eye at 8 and the socket at 9.5.
      cairo_arc(cr, cx, b.y + b.h * 0.46, 9.3, kPi * 1.12, kPi * 1.88);
      SetColor(cr, kInk);
      cairo_set_line_width(cr, s.ink * 1.2);
      cairo_stroke(cr);
      Smile(cr, cx, b.y + b.h * 0.83, 5, s);
      break;
    case Head::Horned:
      LensEye(cr, cx - 7, b.y + b.h * 0.48, 3.6, s);
      LensEye(cr, cx + 7, b.y + b.h * 0.48, 3.6, s);
      // The brows drop from the outer end to the inner one, which gives the face its scowl.
      for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * 11, b.y + b.h * 0.26);
        cairo_line_to(cr, cx + side * 3, b.y + b.h * 0.36);
      }
      SetColor(cr, kInk);
      cairo_set_line_width(cr, s.ink * 1.3);
      cairo_stroke(cr);
      Grille(cr, cx, b.y + b.h * 0.72, 11, 3.6, s);
      break;
    case Head::Flat:
      for (double side : {-1.0, 1.0}) {
        Glow(cr, cx + side * 8, b.y + b.h * 0.45, 8, s.accent, 0.4);
        RoundRect(cr, cx + side * 8 - 5, b.y + b.h * 0.45 - 2, 10, 4, 2);
        SetColor(cr, kInk);
        cairo_set_line_width(cr, s.ink * 1.4);
        // The fill that follows covers the inner half of this stroke, so only the outer half, 0.7
        // of the ink width, remains as a rim.
        cairo_stroke_preserve(cr);
        SetColor(cr, Lighter(s.accent, 0.3));
        cairo_fill(cr);
      }
      Smile(cr, cx, b.y + b.h * 0.72, 5, s);
      break;
  }
}

}  // namespace art
