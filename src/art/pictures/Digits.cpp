/*
 * Builds numbers from stroked centre lines and paints them in three passes: a dropped ink copy, an
 * ink outline and a gradient core. DrawNumber measures the digits to centre them, then NumberPath
 * places them side by side using the same advances. Measuring and placing must agree, or the
 * number drifts off centre. The digits are in units of the number's height, so widths given in the
 * caller's units are divided by it.
 */
#include "art/pictures/Digits.h"

#include <string>

#include "art/pictures/Draw.h"

namespace art {

namespace {

// Centre lines of the digits in a box one unit tall; the stroke is kStroke wide.
constexpr double kStroke = 0.25;
constexpr double kLeft = 0.12, kRight = 0.5, kTop = 0.12, kBottom = 0.88, kMidX = 0.31;

// The step from one digit's origin to the next; 1 is narrower, so it takes less room.
double Advance(char digit) { return digit == '1' ? 0.46 : 0.6; }

void DigitPath(cairo_t* cr, char digit, double x) {
  const auto move = [&](double px, double py) { cairo_move_to(cr, x + px, py); };
  const auto line = [&](double px, double py) { cairo_line_to(cr, x + px, py); };
  const auto curve = [&](double ax, double ay, double bx, double by, double px, double py) {
    cairo_curve_to(cr, x + ax, ay, x + bx, by, x + px, py);
  };
  // Angles are in multiples of pi with y pointing down: 0 is right, 0.5 down, 1 left, 1.5 up.
  const auto arc = [&](double px, double py, double r, double a0, double a1) {
    cairo_arc(cr, x + px, py, r, a0 * kPi, a1 * kPi);
  };
  switch (digit) {
    case '0':
      RoundRect(cr, x + kLeft, kTop, kRight - kLeft, kBottom - kTop, 0.19);
      break;
    case '1':
      move(0.1, 0.28);
      line(0.27, kTop);
      line(0.27, kBottom);
      break;
    case '2':
      // Without a new sub-path, the arc would be joined by a line to the end of the preceding
      // digit.
      cairo_new_sub_path(cr);
      arc(kMidX, 0.31, 0.19, 1.05, 2.2);
      line(kLeft, kBottom);
      line(kRight + 0.02, kBottom);
      break;
    case '3':
      cairo_new_sub_path(cr);
      arc(kMidX, 0.3, 0.18, 1.1, 2.5);
      // The lower bowl starts where the upper one stops, at y 0.3 + 0.18 = 0.68 - 0.2 = 0.48, so
      // the arcs join seamlessly.
      arc(kMidX, 0.68, 0.2, 1.5, 2.9);
      break;
    case '4':
      move(0.42, kBottom);
      line(0.42, kTop);
      line(kLeft - 0.03, 0.64);
      line(kRight + 0.05, 0.64);
      break;
    case '5':
      move(kRight, kTop);
      line(kLeft + 0.03, kTop);
      line(kLeft, 0.46);
      curve(0.24, 0.38, kRight + 0.04, 0.44, kRight + 0.01, 0.67);
      curve(kRight - 0.01, 0.93, kLeft + 0.04, 0.94, kLeft - 0.01, 0.8);
      break;
    case '6':
      move(0.46, kTop + 0.01);
      curve(0.22, 0.18, kLeft - 0.02, 0.42, kLeft - 0.01, 0.66);
      // No new sub-path here: the arc starts at (0.11, 0.67), right beside the stem's end, and has
      // to continue it.
      arc(kMidX, 0.67, 0.2, 1, 3);
      break;
    case '7':
      move(kLeft - 0.02, kTop);
      line(kRight + 0.02, kTop);
      line(0.22, kBottom);
      break;
    case '8':
      cairo_new_sub_path(cr);
      arc(kMidX, 0.3, 0.17, 0, 2);
      cairo_new_sub_path(cr);
      arc(kMidX, 0.68, 0.2, 0, 2);
      break;
    case '9':
      cairo_new_sub_path(cr);
      arc(kMidX, 0.33, 0.2, 0, 2);
      move(kRight + 0.01, 0.34);
      curve(kRight + 0.02, 0.58, 0.4, 0.82, 0.14, kBottom);
      break;
    default:
      break;
  }
}

void NumberPath(cairo_t* cr, const std::string& text) {
  cairo_new_path(cr);
  double x = 0;
  for (char c : text) {
    DigitPath(cr, c, x);
    x += Advance(c);
  }
}

}  // namespace

void DrawNumber(cairo_t* cr, int value, double cx, double cy, double height, Rgb top, Rgb bottom, double ink) {
  // Negative values are shown as 0, so the text holds nothing but digits and is not empty.
  const std::string text = std::to_string(value < 0 ? 0 : value);
  // The inked extent, from the first stroke's left edge to the last one's right edge.
  double right = 0;
  for (char c : text) right += Advance(c);
  // The last digit's advance is swapped for its real right edge. For 10 that is 1.06 + 0.625 - 0.6
  // = 1.085; with the left edge at -0.025, the middle is 0.53.
  right += (text.back() == '1' ? 0.27 : kRight) + kStroke / 2 - Advance(text.back());
  const double left = (text.front() == '1' ? 0.1 : kLeft) - kStroke / 2;
  Saved s(cr);
  cairo_translate(cr, cx - (left + right) / 2 * height, cy - height / 2);
  cairo_scale(cr, height, height);
  const double inkRel = ink / height;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  cairo_save(cr);
  // This copy lies a little lower, so the outline looks thicker along the bottom.
  cairo_translate(cr, 0, inkRel * 0.9);
  NumberPath(cr, text);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, kStroke + 2 * inkRel);
  cairo_stroke(cr);
  cairo_restore(cr);

  NumberPath(cr, text);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, kStroke + 2 * inkRel);
  // All digits are outlined before any is coloured, so one digit's outline cannot cover its
  // neighbour's fill. The path is kept for the coloured stroke.
  cairo_stroke_preserve(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, kTop, 0, kBottom);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, kStroke);
  cairo_stroke(cr);
  // This gives up our reference; the context keeps its own while the pattern is its source.
  cairo_pattern_destroy(p);
}

}  // namespace art
