/*
 * Paints the currency icons, either one large piece or a pile, on a 100-unit square. Coin, Gem and
 * StarPoint each draw one piece at a given place and size, and both public painters reuse them, so
 * a change to a piece shows in icon and pile alike. Currency 0 means coins, 1 gems, and any other
 * number stars. In a pile, painting order decides what lies in front: later pieces cover earlier
 * ones.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/pictures/Draw.h"
#include "art/pictures/Painters.h"
#include "art/Palette.h"
#include "art/Seed.h"

namespace art {

namespace {

// A coin of radius r facing the viewer, `tilt` squashing it as it lies down (1 upright).
void Coin(cairo_t* cr, double cx, double cy, double r, double tilt) {
  Saved keep(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, tilt);
  // Line widths follow the radius: 2.4 for the icon's r = 40, 0.72 for a pile coin of r = 12.
  const double ink = 2.4 * r / 40;
  // The rim is a darker disc showing below the face. Dividing by tilt cancels the vertical scale,
  // so it sticks out by 0.12 r however flat the coin lies; tilt must therefore not be zero.
  Ellipse(cr, 0, r * 0.12 / tilt, r, r);
  SetColor(cr, palette::kGoldDeep);
  cairo_fill_preserve(cr);
  Ink(cr, ink);
  Circle(cr, 0, 0, r);
  FillVertical(cr, Hex(0xffe680), Hex(0xf0a012));
  Ink(cr, ink);
  Circle(cr, 0, 0, r * 0.74);
  // Running the gradient from dark to light, opposite to the face around it, makes this disc look
  // sunken.
  FillVertical(cr, Hex(0xf2a818), Hex(0xffe07a));
  SetColor(cr, Hex(0xc07a0c));
  cairo_set_line_width(cr, ink * 0.7);
  cairo_stroke(cr);
  GearPath(cr, 0, 0, r * 0.5, r * 0.38, 8, r * 0.16, 0.02);
  FillVertical(cr, Hex(0xffef9e), Hex(0xe69a10));
  SetColor(cr, Hex(0xb06c08));
  cairo_set_line_width(cr, ink * 0.6);
  cairo_stroke(cr);
  Gleam(cr, -r * 0.25, -r * 0.5, r * 0.45, r * 0.22, 0.7);
}

// A cut gem with a table, crown and pavilion, `size` half its width.
void Gem(cairo_t* cr, double cx, double cy, double size, double turn, Rgb base) {
  Saved keep(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  // From here the gem is always 80 units wide, and the scale fits it to size. Strokes scale too:
  // the outline of 4.4 becomes 4.84 at size 44 and 0.99 at size 9.
  cairo_scale(cr, size / 40, size / 40);
  const Point tl{-20, -30}, tr{20, -30}, l{-40, -10}, r{40, -10}, b{0, 38};
  const Point ml{-14, -10}, mr{14, -10};
  const auto facet = [&](std::initializer_list<Point> pts, Rgb c) {
    Polygon(cr, pts);
    SetColor(cr, c);
    cairo_fill(cr);
  };
  facet({tl, tr, mr, ml}, Lighter(base, 0.45));
  facet({tl, ml, l}, Lighter(base, 0.2));
  facet({tr, r, mr}, base);
  facet({l, ml, b}, Darker(base, 0.05));
  facet({ml, mr, b}, Lighter(base, 0.15));
  facet({mr, r, b}, Darker(base, 0.3));
  // The outline and the inner edges are gathered into one path and stroked once, so the
  // translucent lines do not darken where they meet.
  Polygon(cr, {tl, tr, r, b, l});
  cairo_move_to(cr, l.x, l.y);
  cairo_line_to(cr, r.x, r.y);
  cairo_move_to(cr, ml.x, ml.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, mr.x, mr.y);
  cairo_move_to(cr, tl.x, tl.y);
  cairo_line_to(cr, ml.x, ml.y);
  cairo_move_to(cr, tr.x, tr.y);
  cairo_line_to(cr, mr.x, mr.y);
  SetColor(cr, Darker(base, 0.45), 0.7);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The stroke above cleared the path, so the outline is built again for the heavy ink.
  Polygon(cr, {tl, tr, r, b, l});
  Ink(cr, 4.4);
  Polygon(cr, {{-16, -26}, {-4, -26}, {-12, -14}});
  SetColor(cr, palette::kWhite, 0.75);
  cairo_fill(cr);
}

void StarPoint(cairo_t* cr, double cx, double cy, double size, double turn) {
  Glow(cr, cx, cy, size * 1.35, palette::kStarPoint, 0.55);
  // A five-pointed star reaches a full size up but only about 0.81 of it down, so it is lowered a
  // little to look centred.
  StarPath(cr, cx, cy + size * 0.05, size, size * 0.5, 5, turn);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillVertical(cr, palette::kWhite, Hex(0xffd84a));
  // The fixed 0.6 keeps small stars from losing their outline: size 44 gets 3.9, size 8 still gets
  // 1.2.
  Ink(cr, size * 0.075 + 0.6);
  StarPath(cr, cx, cy + size * 0.05, size * 0.55, size * 0.27, 5, turn);
  SetColor(cr, palette::kWhite, 0.55);
  cairo_fill(cr);
  Sparkle(cr, cx - size * 0.25, cy - size * 0.2, size * 0.18, palette::kWhite);
}

}  // namespace

void PaintCurrency(Canvas& canvas, int currency) {
  cairo_t* cr = canvas.Cr();
  canvas.FitSquare(100);
  switch (currency) {
    case 0:
      Coin(cr, 50, 48, 40, 1);
      break;
    case 1:
      Gem(cr, 50, 52, 44, 0, palette::kGem);
      break;
    default:
      StarPoint(cr, 50, 52, 44, 0);
      break;
  }
}

void PaintCurrencyPile(Canvas& canvas, int currency) {
  cairo_t* cr = canvas.Cr();
  canvas.FitSquare(100);
  Ellipse(cr, 50, 88, 42, 7);
  SetColor(cr, kInk, 0.25);
  cairo_fill(cr);
  Seed seed(currency == 0 ? "pile/coins" : (currency == 1 ? "pile/gems" : "pile/stars"));
  if (currency == 0) {
    Glow(cr, 50, 60, 50, palette::kCoin, 0.35);
    // A heap from the back rows to the front; coins in front lie flatter.
    struct Placed {
      double x, y, r, tilt;
    };
    std::vector<Placed> coins;
    for (int row = 0; row < 4; ++row) {
      // Rows hold 5, 4, 3 and 2 coins from front to back, 14 in all. Each row starts 13 units
      // higher, and its coins stand slightly more upright, from 0.45 to 0.6.
      const int count = 5 - row;
      for (int i = 0; i < count; ++i) {
        const double x = 50 + (i - (count - 1) / 2.0) * 17 + seed.Range(-3, 3);
        const double y = 80 - row * 13 + seed.Range(-2, 2);
        coins.push_back({x, y, 12 + seed.Range(-1, 1.5), 0.45 + row * 0.05});
      }
    }
    // The loop adds the front row first, but the front has to be painted last. Sorting by y puts
    // the highest coins first and also settles the overlaps within a row.
    std::sort(coins.begin(), coins.end(), [](const Placed& a, const Placed& b) { return a.y < b.y; });
    for (const Placed& c : coins) Coin(cr, c.x, c.y, c.r, c.tilt);
    Coin(cr, 26, 52, 14, 1);
    Coin(cr, 74, 46, 15, 1);
    Coin(cr, 50, 30, 17, 1);
  } else if (currency == 1) {
    Glow(cr, 50, 58, 50, palette::kGem, 0.4);
    // Each entry is x, y, size and turn, in painting order. Here turn is in radians, as Gem passes
    // it to cairo_rotate: -0.35 is about 20 degrees.
    static constexpr std::array<std::array<double, 4>, 7> kGems{{{28, 66, 15, -0.35},
                                                                 {73, 68, 14, 0.3},
                                                                 {50, 74, 14, 0.05},
                                                                 {37, 48, 17, -0.12},
                                                                 {64, 46, 17, 0.18},
                                                                 {50, 32, 21, 0},
                                                                 {20, 82, 9, 0.5}}};
    for (const auto& g : kGems) {
      Gem(cr, g[0], g[1], g[2], g[3], Mix(palette::kGem, Hex(0x9b5cff), seed.Range(0, 0.45)));
    }
    Sparkle(cr, 84, 26, 6, palette::kWhite);
    Sparkle(cr, 16, 34, 4.5, palette::kWhite);
  } else {
    // The same four values, but StarPath counts turn in whole turns, so 0.05 is 18 degrees.
    // Nothing in this branch draws on the seed.
    static constexpr std::array<std::array<double, 4>, 7> kStars{{{26, 70, 14, -0.05},
                                                                  {74, 70, 14, 0.06},
                                                                  {50, 78, 12, 0.02},
                                                                  {34, 48, 17, -0.04},
                                                                  {67, 46, 17, 0.05},
                                                                  {50, 30, 22, 0},
                                                                  {84, 86, 8, 0.1}}};
    for (const auto& s : kStars) StarPoint(cr, s[0], s[1], s[2], s[3]);
    Sparkle(cr, 14, 30, 5, palette::kWhite);
    Sparkle(cr, 88, 24, 6, palette::kWhite);
  }
}

}  // namespace art
