/*
 * Draws the interface's panels, buttons, bars, toggles, platforms and icons as Cairo paths.
 * PaintInterface and PaintNavigation pick a painter by piece or entry. Stretchy pieces work in
 * canvas pixels and take their outline width from InkFor; icons use fixed coordinates that hold
 * only after FitSquare(100). The painters share the context's current path: FillVertical keeps it
 * while Ink, cairo_fill and cairo_stroke clear it, so a shape added right after a FillVertical
 * joins the old one unless cairo_new_path comes between. Later shapes cover earlier ones, so
 * drawing order matters.
 */
#include <algorithm>
#include <cmath>

#include "art/pictures/Draw.h"
#include "art/pictures/Painters.h"
#include "art/Palette.h"
#include "art/pictures/Symbols.h"

namespace art {

namespace {

// Stretchy pieces are drawn in pixels at the size asked for, so corners stay round and
// outlines stay even however wide the piece is.
struct Rect {
  double x, y, w, h;
};

// Callers pass the ink width as `by`. A stroke straddles its path, so half the ink falls outside
// this box and another half width stays free before the canvas edge.
Rect Inset(const Canvas& canvas, double by) { return {by, by, canvas.Width() - 2 * by, canvas.Height() - 2 * by}; }

// 3.5 percent of the shorter side, held between 1 and 6 pixels: a side of 100 gives 3.5, one under
// about 29 gives 1 and one over about 171 gives 6.
double InkFor(const Canvas& canvas) { return std::clamp(canvas.Shorter() * 0.035, 1.0, 6.0); }

void Panel(Canvas& canvas) {
  cairo_t* cr = canvas.Cr();
  const double ink = InkFor(canvas);
  const Rect r = Inset(canvas, ink);
  const double radius = std::min(r.w, r.h) * 0.12 + 2;
  RoundRect(cr, r.x, r.y, r.w, r.h, radius);
  FillVertical(cr, Hex(0x34457f), Hex(0x1e2a55));
  Ink(cr, ink);
  // The rim runs 1.5 inks inside the edge. The outline reaches 0.5 ink inwards and the rim, 0.6
  // ink wide, starts at 1.2, so 0.7 ink of panel shows between them. The smaller radius keeps the
  // corners roughly parallel.
  RoundRect(cr, r.x + ink * 1.5, r.y + ink * 1.5, r.w - ink * 3, r.h - ink * 3, radius - ink);
  SetColor(cr, palette::kPanelRim, 0.55);
  cairo_set_line_width(cr, ink * 0.6);
  cairo_stroke(cr);
  // Limits the clip below to the rest of this function; without it the caller's later drawing
  // would be cut to the panel.
  Saved keep(cr);
  RoundRect(cr, r.x, r.y, r.w, r.h, radius);
  cairo_clip(cr);
  // The sheen is a plain rectangle that the clip rounds at the top corners. On a 100 by 100 canvas
  // the radius is 13.16, so its height is min(27.9, 19.7) = 19.7.
  cairo_rectangle(cr, r.x, r.y, r.w, std::min(r.h * 0.3, radius * 1.5));
  SetColor(cr, palette::kWhite, 0.06);
  cairo_fill(cr);
}

// A chunky button: a lit face over a darker lip, with a gloss on the upper half.
void Button(Canvas& canvas, Rgb face) {
  cairo_t* cr = canvas.Cr();
  const double ink = InkFor(canvas);
  const Rect r = Inset(canvas, ink);
  const double radius = std::min(r.h * 0.3, r.w * 0.3);
  // The dark shape is filled at full height and the face stops this much short of it, which leaves
  // the lip showing along the bottom.
  const double lip = r.h * 0.12;
  RoundRect(cr, r.x, r.y, r.w, r.h, radius);
  SetColor(cr, Darker(face, 0.38));
  cairo_fill(cr);
  RoundRect(cr, r.x, r.y, r.w, r.h - lip, radius);
  FillVertical(cr, Lighter(face, 0.3), face);
  // FillVertical kept the face's path; without this the gloss would be painted over the whole face
  // too.
  cairo_new_path(cr);
  RoundRect(cr, r.x + ink * 1.6, r.y + ink * 1.2, r.w - ink * 3.2, (r.h - lip) * 0.42, radius * 0.7);
  FillVertical(cr, palette::kWhite, Lighter(face, 0.3), 0.45);
  // Drops the gloss's path, or Ink would outline it along with the button.
  cairo_new_path(cr);
  RoundRect(cr, r.x, r.y, r.w, r.h, radius);
  Ink(cr, ink);
}

// A radius of half the height makes the ends semicircles, for a box at least as wide as it is
// high.
void Capsule(cairo_t* cr, const Rect& r) { RoundRect(cr, r.x, r.y, r.w, r.h, r.h / 2); }

void Bar(Canvas& canvas) {
  cairo_t* cr = canvas.Cr();
  const double ink = InkFor(canvas);
  const Rect r = Inset(canvas, ink);
  Capsule(cr, r);
  // Dark above and lighter below, the reverse of the raised pieces, so the trough looks sunken;
  // the strip of ink under its top edge deepens that.
  FillVertical(cr, Hex(0x0b1024), Hex(0x1f2a50));
  Ink(cr, ink);
  Capsule(cr, {r.x + ink, r.y + ink, r.w - 2 * ink, r.h * 0.35});
  SetColor(cr, kInk, 0.35);
  cairo_fill(cr);
}

// Takes the same ink and inset as Bar, so at equal canvas sizes the two capsules coincide.
void BarFill(Canvas& canvas) {
  cairo_t* cr = canvas.Cr();
  const double ink = InkFor(canvas);
  const Rect r = Inset(canvas, ink);
  Capsule(cr, r);
  FillVertical(cr, Hex(0x9cf25a), Hex(0x2fa83a));
  Ink(cr, ink);
  Capsule(cr, {r.x + r.h * 0.25, r.y + r.h * 0.14, r.w - r.h * 0.5, r.h * 0.3});
  SetColor(cr, palette::kWhite, 0.45);
  cairo_fill(cr);
}

// The stand under a fully upgraded scrapper: a disc seen from a little above, lit from the top.
void Platform(Canvas& canvas, Rgb metal) {
  cairo_t* cr = canvas.Cr();
  const double ink = InkFor(canvas);
  const Rect r = Inset(canvas, ink);
  const double rx = r.w / 2;
  const double ry = r.h * 0.32;
  // `top` and `bottom` are the centre heights of the two ellipses. With ry at 0.32 of the height,
  // the wall between them is 0.36 of it: for a box 93 high, ry is 29.8 and the wall 33.5.
  const double cx = r.x + rx;
  const double top = r.y + ry;
  const double bottom = r.y + r.h - ry;
  Ellipse(cr, cx, bottom, rx, ry);
  cairo_rectangle(cr, r.x, top, r.w, bottom - top);
  FillVertical(cr, Darker(metal, 0.25), Darker(metal, 0.55));
  Ellipse(cr, cx, bottom, rx, ry);
  Ink(cr, ink);
  // The lid comes after the wall so that it hides the wall's straight upper edge.
  Ellipse(cr, cx, top, rx, ry);
  FillVertical(cr, Lighter(metal, 0.45), metal);
  Ink(cr, ink);
  Gleam(cr, cx - rx * 0.3, top - ry * 0.3, rx * 0.35, ry * 0.3, 0.5);
}

void Toggle(Canvas& canvas, bool on) {
  cairo_t* cr = canvas.Cr();
  const double ink = InkFor(canvas);
  // The largest track of 1.8 to 1 that fits inside the ink margin, centred: a 100 by 100 canvas
  // has 93 free, so h is min(93, 51.7) = 51.7 and w is 93.
  const double h = std::min(canvas.Height() - 2 * ink, (canvas.Width() - 2 * ink) / 1.8);
  const double w = h * 1.8;
  const Rect r{(canvas.Width() - w) / 2, (canvas.Height() - h) / 2, w, h};
  Capsule(cr, r);
  if (on) {
    FillVertical(cr, Hex(0x4fd36a), Hex(0x1f9442));
  } else {
    FillVertical(cr, Hex(0x4a5272), Hex(0x2b3150));
  }
  Ink(cr, ink);
  // With its own outline of 0.8 ink the knob reaches h / 2 - 0.8 ink, and the track's outline
  // begins at h / 2 - 0.5 ink, which leaves 0.3 ink between them.
  const double knob = h / 2 - ink * 1.2;
  const double kx = on ? r.x + w - h / 2 : r.x + h / 2;
  Circle(cr, kx, r.y + h / 2 + ink * 0.3, knob);
  SetColor(cr, kInk, 0.35);
  cairo_fill(cr);
  Circle(cr, kx, r.y + h / 2, knob);
  FillVertical(cr, palette::kWhite, Hex(0xc9d1e4));
  Ink(cr, ink * 0.8);
}

void Check(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 18, 52);
  cairo_line_to(cr, 40, 74);
  cairo_line_to(cr, 82, 26);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 22);
  // One path is stroked three times, each time narrower, so the path must be preserved until the
  // last. Widths 22 and 14 leave 4 units of ink on either side of the green.
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, palette::kGreen.r, palette::kGreen.g, palette::kGreen.b);
  cairo_set_line_width(cr, 14);
  cairo_stroke_preserve(cr);
  SetColor(cr, Hex(0xbaf59a), 0.7);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// A round badge with its shadow and gleam, for a sign drawn on it.
void RoundBadge(cairo_t* cr, Rgb top, Rgb bottom) {
  // The shadow sits 3 units lower and ends at y = 94, while the badge with its outline ends at 93,
  // so a thin crescent shows.
  Circle(cr, 50, 52, 42);
  SetColor(cr, kInk, 0.35);
  cairo_fill(cr);
  Circle(cr, 50, 49, 42);
  FillVertical(cr, top, bottom);
  Ink(cr, 4);
  Gleam(cr, 50, 26, 24, 10, 0.4);
}

void Close(cairo_t* cr) {
  RoundBadge(cr, Hex(0xff7a72), Hex(0xc8283a));
  cairo_move_to(cr, 35, 34);
  cairo_line_to(cr, 65, 64);
  cairo_move_to(cr, 65, 34);
  cairo_line_to(cr, 35, 64);
  // Both strokes go down in one call; drawn separately, the second one's ink would cut across the
  // first.
  InkedLine(cr, 9, palette::kWhite, 3.5);
}

// The sign of a video: a play triangle in a rounded screen.
void Video(cairo_t* cr) {
  RoundRect(cr, 8, 20, 84, 60, 14);
  FillVertical(cr, Hex(0xff6b5e), Hex(0xc92d3c));
  Ink(cr, 4);
  Polygon(cr, {{40, 34}, {66, 50}, {40, 66}});
  FillVertical(cr, palette::kWhite, Hex(0xe4e8f4));
  Ink(cr, 3);
}

// Upgrade points: a bolt on a violet badge, the colour of the points bars, so that it is never
// taken for the star points' star.
void Points(cairo_t* cr) {
  RoundBadge(cr, Hex(0xd86bff), Hex(0x7a23c9));
  Polygon(cr, {{56, 14}, {28, 56}, {46, 56}, {40, 86}, {72, 42}, {53, 42}});
  FillVertical(cr, palette::kWhite, Hex(0xffe9a8));
  Ink(cr, 4);
}

// A speech bubble with three dots, its tail down to the left where the speaker stands.
void Speech(cairo_t* cr) {
  // Both parts wound the same way; the ink under the fill, so that only their outline shows.
  cairo_new_path(cr);
  RoundRect(cr, 10, 12, 80, 58, 24);
  // The tail starts at y = 62, inside the body that ends at 70, so the fill hides the ink where
  // they join.
  Polygon(cr, {{44, 62}, {14, 90}, {24, 62}});
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 8);
  cairo_stroke_preserve(cr);
  FillVertical(cr, palette::kWhite, Hex(0xd9e1f2));
  // Without this the first dot's fill would paint the whole bubble.
  cairo_new_path(cr);
  for (const double x : {30.0, 50.0, 70.0}) {
    Circle(cr, x, 41, 7);
    SetColor(cr, Hex(0x2b3a6b));
    cairo_fill(cr);
  }
}

void Arrow(cairo_t* cr) {
  Polygon(cr, {{12, 38}, {50, 38}, {50, 18}, {90, 50}, {50, 82}, {50, 62}, {12, 62}});
  FillVertical(cr, palette::kWhite, Hex(0xc6d0e6));
  Ink(cr, 5);
}

}  // namespace

void PaintInterface(Canvas& canvas, UiPiece piece) {
  cairo_t* cr = canvas.Cr();
  switch (piece) {
    case UiPiece::Panel:
      return Panel(canvas);
    case UiPiece::Button:
      return Button(canvas, palette::kYellow);
    // The button pieces differ only in face colour; their proportions come from the canvas.
    case UiPiece::ButtonWide:
      return Button(canvas, Hex(0x4ccf5a));
    case UiPiece::Bar:
      return Bar(canvas);
    case UiPiece::BarFill:
      return BarFill(canvas);
    case UiPiece::ToggleOn:
      return Toggle(canvas, true);
    case UiPiece::ToggleOff:
      return Toggle(canvas, false);
    case UiPiece::ButtonBlue:
      return Button(canvas, Hex(0x3d7bf0));
    case UiPiece::PlatformSilver:
      return Platform(canvas, palette::kSilver);
    case UiPiece::PlatformGold:
      return Platform(canvas, palette::kGold);
    default:
      break;
  }
  // Must follow the pixel pieces above, which measure the canvas themselves.
  canvas.FitSquare(100);
  switch (piece) {
    case UiPiece::Check:
      return Check(cr);
    case UiPiece::Lock:
      return DrawSymbol(cr, Symbol::Padlock, 50, 50, 44, palette::kGold, 4);
    case UiPiece::Gear:
      return DrawSymbol(cr, Symbol::Gear, 50, 50, 44, palette::kSilver, 4);
    case UiPiece::Trophy:
      return DrawSymbol(cr, Symbol::Trophy, 50, 50, 44, palette::kGold, 4);
    case UiPiece::Star:
      return DrawSymbol(cr, Symbol::Star, 50, 50, 44, palette::kGold, 4);
    case UiPiece::Close:
      return Close(cr);
    case UiPiece::Video:
      return Video(cr);
    case UiPiece::Points:
      return Points(cr);
    case UiPiece::Speech:
      return Speech(cr);
    case UiPiece::StarEmpty:
      return DrawSymbol(cr, Symbol::Star, 50, 50, 44, Hex(0x59618a), 4);
    case UiPiece::StarLocked:
      DrawSymbol(cr, Symbol::Star, 50, 50, 44, Hex(0x3b4266), 4);
      return DrawSymbol(cr, Symbol::Padlock, 50, 56, 22, palette::kSilver, 3);
    // A piece named in neither switch ends up as the arrow.
    default:
      return Arrow(cr);
  }
}

namespace {

void ShopBag(cairo_t* cr) {
  cairo_new_path(cr);
  // With y pointing down, this is the upper half circle, from (37, 34) over (50, 21) to (63, 34).
  // The bag, drawn next, covers its ends.
  cairo_arc(cr, 50, 34, 13, kPi, 2 * kPi);
  InkedLine(cr, 5, Hex(0xffb4e6), 2.5);
  Polygon(cr, {{20, 34}, {80, 34}, {86, 88}, {14, 88}});
  FillVertical(cr, Hex(0xf261b8), Hex(0xa8247a));
  Ink(cr, 4);
  Gleam(cr, 40, 42, 14, 4, 0.45);
  Circle(cr, 50, 63, 14);
  FillVertical(cr, Hex(0xffe680), Hex(0xf0a012));
  Ink(cr, 3);
  DrawSymbol(cr, Symbol::Gear, 50, 63, 7.5, Hex(0xffd04a), 1.5);
}

void House(cairo_t* cr) {
  RoundRect(cr, 24, 46, 52, 42, 4);
  FillVertical(cr, Hex(0xfff3d6), Hex(0xe2c58f));
  Ink(cr, 4);
  RoundRect(cr, 43, 62, 14, 26, 3);
  FillVertical(cr, Hex(0x9b6438), Hex(0x6a3d1e));
  Ink(cr, 3);
  RoundRect(cr, 30, 54, 10, 10, 2);
  RoundRect(cr, 60, 54, 10, 10, 2);
  FillVertical(cr, Hex(0xbff3ff), Hex(0x58b8e8));
  Ink(cr, 2.6);
  // Drawn after the walls to cover their upper corners: at x = 76 the roof spans y = 40 to 54 and
  // the corner is at 46.
  Polygon(cr, {{12, 52}, {50, 14}, {88, 52}, {80, 58}, {50, 28}, {20, 58}});
  FillVertical(cr, Hex(0xff7a5a), Hex(0xd0342e));
  Ink(cr, 4);
  RoundRect(cr, 64, 20, 9, 16, 2);
  Solid(cr, palette::kIron, 3);
}

void Clipboard(cairo_t* cr) {
  RoundRect(cr, 18, 14, 64, 78, 8);
  FillVertical(cr, Hex(0xb97a45), Hex(0x85502a));
  Ink(cr, 4);
  RoundRect(cr, 25, 24, 50, 62, 4);
  FillVertical(cr, palette::kWhite, Hex(0xe3e8f2));
  Ink(cr, 2.6);
  RoundRect(cr, 36, 8, 28, 13, 4);
  FillVertical(cr, palette::kSteel, palette::kIron);
  Ink(cr, 3);
  for (int i = 0; i < 3; ++i) {
    // Rows fall at 38, 54 and 70; the first two get a green tick and the last a grey one.
    const double y = 38 + i * 16;
    cairo_move_to(cr, 31, y);
    cairo_line_to(cr, 35, y + 4);
    cairo_line_to(cr, 41, y - 4);
    SetColor(cr, i < 2 ? Hex(0x2fa83a) : Hex(0xc4cbe0));
    cairo_set_line_width(cr, 3.4);
    cairo_stroke(cr);
    RoundRect(cr, 46, y - 2, 23, 4, 2);
    SetColor(cr, Hex(0x9aa4c0));
    cairo_fill(cr);
  }
}

void RobotHeadIcon(cairo_t* cr) {
  Tube(cr, {{50, 22}, {50, 10}}, 3, palette::kSteel, 1.6);
  Circle(cr, 50, 9, 5);
  Ball(cr, palette::kRed, 3);
  for (double side : {-1.0, 1.0}) {
    // The ears span x = 9 to 19 and 81 to 91, so the head, 18 to 82 and drawn later, overlaps each
    // by a unit.
    RoundRect(cr, 50 + side * 36 - 5, 40, 10, 22, 4);
    Solid(cr, palette::kIron, 3.4);
  }
  RoundRect(cr, 18, 22, 64, 60, 16);
  FillShaded(cr, Hex(0x4ea3f2));
  Ink(cr, 4);
  RoundRect(cr, 26, 36, 48, 22, 11);
  FillVertical(cr, Hex(0x2b3557), Hex(0x10142a));
  Ink(cr, 3);
  for (double side : {-1.0, 1.0}) {
    // The glow goes under the eye. Its radius of 9 around y = 47 stays within the visor, which
    // runs from 36 to 58.
    Glow(cr, 50 + side * 11, 47, 9, Hex(0x7fe8ff), 0.6);
    Circle(cr, 50 + side * 11, 47, 4.2);
    SetColor(cr, Hex(0xbff6ff));
    cairo_fill(cr);
  }
  RoundRect(cr, 38, 65, 24, 7, 3);
  SetColor(cr, Hex(0x1d2a4a));
  cairo_fill(cr);
  Gleam(cr, 38, 28, 14, 4, 0.5);
}

}  // namespace

void PaintNavigation(Canvas& canvas, int entry) {
  cairo_t* cr = canvas.Cr();
  canvas.FitSquare(100);
  switch (entry) {
    case 0:
      return ShopBag(cr);
    case 1:
      return House(cr);
    case 2:
      return Clipboard(cr);
    // Any entry other than 0, 1 or 2, negative ones included, gets the robot head.
    default:
      return RobotHeadIcon(cr);
  }
}

}  // namespace art
