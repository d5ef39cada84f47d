// The rarity marks: one shape per rarity, so that a rarity reads without its colour. The shapes
// differ in outline (round, three and four corners, arms, points, a hole), and each has a white rim, so
// that its outline stands out on any card whatever colours the eye can tell apart.
#include <cmath>

#include "art/pictures/Draw.h"
#include "art/pictures/Painters.h"
#include "art/Palette.h"

namespace art {

namespace {

constexpr double kCentre = 50;

void MarkPath(cairo_t* cr, int rarity) {
  cairo_new_path(cr);
  switch (rarity) {
    case 0:  // common: a plain disc
      return Circle(cr, kCentre, kCentre, 28);
    case 1:  // rare: a triangle pointing up
      return Polygon(cr, {{kCentre, 14}, {86, 80}, {14, 80}});
    case 2:  // super rare: a square
      return RoundRect(cr, 16, 16, 68, 68, 5);
    case 3:  // epic: a tall diamond
      return Polygon(cr, {{kCentre, 10}, {78, kCentre}, {kCentre, 90}, {22, kCentre}});
    case 4:  // mythic: a cross
      return Polygon(cr, {{38, 12}, {62, 12}, {62, 38}, {88, 38}, {88, 62}, {62, 62}, {62, 88}, {38, 88}, {38, 62},
                          {12, 62}, {12, 38}, {38, 38}});
    case 5:  // legendary: a five-pointed star
      return StarPath(cr, kCentre, 53, 40, 17, 5);
    default:  // chromatic: a ring, the rainbow's
      Circle(cr, kCentre, kCentre, 38);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, kCentre, kCentre, 19, 2 * kPi, 0);
      return cairo_close_path(cr);
  }
}

void FillRainbow(cairo_t* cr) {
  cairo_pattern_t* p = cairo_pattern_create_linear(10, 10, 90, 90);
  RainbowStops(p);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

void PaintRarityMark(Canvas& canvas, int rarity, Rgb color) {
  cairo_t* cr = canvas.Cr();
  canvas.FitSquare(100);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  MarkPath(cr, rarity);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 12);
  cairo_stroke_preserve(cr);
  SetColor(cr, palette::kWhite);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  if (rarity == 6) {
    FillRainbow(cr);
  } else {
    FillRound(cr, color, 0.25);
  }
  cairo_new_path(cr);
}

}  // namespace art
