/*
 * Draws a whole scrapper from its look and a finish, layer by layer in a 100 x 100 box whose y
 * grows downwards. DrawRobot works out a Frame of positions and a Scheme of colours once and
 * passes them to the part painters, so the parts agree on where they meet. What is drawn later
 * covers what came before, and many parts rely on this to hide their joints. The finish comes from
 * the skin level or from the standard one, and sets wear, polish and how many accessories are put
 * on.
 */
#include "art/pictures/Robot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/Palette.h"

namespace art {

// Levels outside the table are pulled to its ends, so 0 looks like level 1 and 99 like the highest
// one.
Finish FinishOfLevel(int level, std::size_t accessoryCount) {
  const int l = std::clamp(level, 1, kSkinLevels);
  // Rust, patches, polish, trim, glow and sparks of each level.
  static constexpr std::array<Finish, kSkinLevels> kRows{{
      {1.0, 3, 0.0, 0.0, 0.0, 0},
      {0.45, 1, 0.15, 0.0, 0.0, 0},
      {0.0, 0, 0.35, 0.0, 0.0, 0},
      {0.0, 0, 0.6, 0.0, 0.0, 0},
      {0.0, 0, 0.9, 0.0, 0.0, 0},
      {0.0, 0, 0.9, 1.1, 0.0, 0},
      {0.0, 0, 0.95, 1.6, 0.0, 0},
      {0.0, 0, 1.0, 2.1, 0.0, 0},
      {0.0, 0, 1.0, 2.1, 0.35, 0},
      {0.0, 0, 1.0, 2.1, 0.6, 3},
      {0.0, 0, 1.0, 2.1, 0.85, 6},
      {0.0, 0, 1.0, 2.4, 1.0, 9},
  }};
  Finish f = kRows[static_cast<std::size_t>(l - 1)];
  f.starAura = l == kSkinLevels;
  // The share of accessories grows with the level; adding half the divisor rounds to the nearest
  // whole. With 5 accessories and 12 levels, level 1 wears (5 + 6) / 12 = 0, level 6 wears 36 / 12
  // = 3 and level 12 wears all 5.
  f.accessories = (accessoryCount * static_cast<std::size_t>(l) + kSkinLevels / 2) / kSkinLevels;
  return f;
}

// Half the accessories, rounded up: 5 gives 3, 1 gives 1 and 0 gives 0. The fields not set here
// keep their defaults, so there is no rust, trim or glow.
Finish StandardFinish(std::size_t accessoryCount) {
  Finish f;
  f.polish = 0.4;
  f.accessories = (accessoryCount + 1) / 2;
  return f;
}

namespace {

struct HeadSize {
  double w, h;
};

HeadSize HeadSizeOf(Head head) {
  switch (head) {
    case Head::Dome:
      return {32, 29};
    case Head::Visor:
      return {35, 25};
    case Head::Square:
      return {31, 28};
    case Head::Cyclops:
      return {32, 30};
    case Head::Horned:
      return {33, 25};
    case Head::Flat:
      return {42, 20};
  }
  // Reached by a head without a case above, which gets a middling size instead of none.
  return {32, 26};
}

}  // namespace

// Each torso row must keep x + w / 2 at 50, because limbs and accessories mirror around cx. The
// neck lies 3 below the torso's top and the hip above its bottom edge, so head and legs overlap
// the body instead of leaving a gap.
Frame FrameOf(const Look& look) {
  Frame f;
  struct Torso {
    double x, y, w, h, neck, hip;
  };
  Torso t{};
  switch (look.body) {
    case Body::Round:
      t = {30, 44, 40, 38, 47, 76};
      break;
    case Body::Boxy:
      t = {31, 47, 38, 30, 50, 74};
      break;
    case Body::Tall:
      t = {36, 40, 28, 39, 43, 76};
      break;
    case Body::Wide:
      t = {21, 53, 58, 24, 56, 74};
      break;
    case Body::Crawler:
      t = {25, 56, 50, 21, 59, 74};
      break;
    case Body::Treads:
      t = {31, 46, 38, 28, 49, 72};
      break;
    case Body::Hover:
      t = {32, 45, 36, 29, 48, 72};
      break;
  }
  f.bodyX = t.x;
  f.bodyY = t.y;
  f.bodyW = t.w;
  f.bodyH = t.h;
  f.neckY = t.neck;
  f.hipY = t.hip;
  const HeadSize hs = HeadSizeOf(look.head);
  f.headW = hs.w;
  f.headH = hs.h;
  f.headX = f.cx - hs.w / 2;
  // The head's lower edge ends 1 below the neck line. A round body with a dome head gives 47 - 29
  // + 1 = 19, so the head runs from 19 to 48.
  f.headY = f.neckY - hs.h + 1;
  // The shoulder sits 9 below the torso's top, or less on a flat body: the crawler's height of 21
  // gives 6.72.
  f.shoulder = {f.bodyX + 2.5, f.bodyY + std::min(9.0, f.bodyH * 0.32)};
  f.hand = {f.shoulder.x - 9, f.shoulder.y + 13};
  // The hover body's flame ends at 93, so its ground line is lower to keep the flame off the
  // floor.
  f.ground = look.body == Body::Hover ? 95 : 93;
  return f;
}

// Wear is applied before polish, so at level 2, which has both, the lightening acts on the worn
// colour. There the greying of the main colour is 0.45 x 0.45 = 0.2025 and its lightening 0.06 x
// 0.15 = 0.009. With no rust every wear amount is 0. The accent gets no rust tint, and the ink
// width keeps its default.
Scheme SchemeOf(const Look& look, const Finish& finish) {
  Scheme s;
  const double wear = finish.rust;
  s.primary = Mix(Greyed(look.primary, 0.45 * wear), palette::kRust, 0.18 * wear);
  s.secondary = Mix(Greyed(look.secondary, 0.45 * wear), palette::kRust, 0.12 * wear);
  s.accent = Greyed(look.accent, 0.35 * wear);
  s.metal = Mix(palette::kSteel, palette::kRust, 0.25 * wear);
  if (finish.polish > 0) {
    s.primary = Lighter(s.primary, 0.06 * finish.polish);
    s.metal = Lighter(s.metal, 0.12 * finish.polish);
  }
  return s;
}

// Leaves the outline as the current path without painting it, so callers can fill, clip or stroke
// the same shape. It drops any path begun before.
void BodyPath(cairo_t* cr, const Look& look, const Frame& f) {
  cairo_new_path(cr);
  switch (look.body) {
    case Body::Round:
      Ellipse(cr, f.cx, f.bodyY + f.bodyH / 2, f.bodyW / 2, f.bodyH / 2);
      break;
    case Body::Boxy:
      RoundRect(cr, f.bodyX, f.bodyY, f.bodyW, f.bodyH, 5);
      break;
    case Body::Tall:
      RoundRect(cr, f.bodyX, f.bodyY, f.bodyW, f.bodyH, 9);
      break;
    case Body::Wide:
      RoundRect(cr, f.bodyX, f.bodyY, f.bodyW, f.bodyH, 10);
      break;
    case Body::Crawler:
      // Half the crawler's height of 21, which makes its ends full half circles.
      RoundRect(cr, f.bodyX, f.bodyY, f.bodyW, f.bodyH, 10.5);
      break;
    case Body::Treads:
      RoundRect(cr, f.bodyX, f.bodyY, f.bodyW, f.bodyH, 7);
      break;
    case Body::Hover: {
      // The top keeps its width with rounded corners, while both sides curve in to meet at the
      // bottom centre, above the thruster.
      const double x0 = f.bodyX, x1 = f.bodyX + f.bodyW, y0 = f.bodyY, y1 = f.bodyY + f.bodyH;
      cairo_move_to(cr, x0 + 8, y0);
      cairo_line_to(cr, x1 - 8, y0);
      cairo_curve_to(cr, x1 - 2, y0, x1, y0 + 4, x1, y0 + 10);
      cairo_curve_to(cr, x1, y1 - 6, x1 - 10, y1, f.cx, y1);
      cairo_curve_to(cr, x0 + 10, y1, x0, y1 - 6, x0, y0 + 10);
      cairo_curve_to(cr, x0, y0 + 4, x0 + 2, y0, x0 + 8, y0);
      cairo_close_path(cr);
      break;
    }
  }
}

namespace {

void Legs(cairo_t* cr, const Frame& f, const Scheme& s) {
  for (double side : {-1.0, 1.0}) {
    // Legs stand 10 from the centre, or closer under a narrow body: the tall one, 28 wide, gives
    // 7.56.
    const double x = f.cx + side * std::min(10.0, f.bodyW * 0.27);
    Tube(cr, {{x, f.hipY - 3}, {x + side * 0.8, f.ground - 5}}, 6, s.metal, s.ink * 0.5);
    Circle(cr, x + side * 0.4, (f.hipY + f.ground) / 2 - 1.5, 3);
    Ball(cr, s.secondary, s.ink * 0.8);
    // Drawn after the leg tube, which ends 5 above the ground, so the 7 high foot covers its end.
    RoundRect(cr, x - 6.5 + side * 1.5, f.ground - 7, 13, 7, 3.2);
    Solid(cr, s.secondary, s.ink);
    RoundRect(cr, x - 5 + side * 1.5, f.ground - 2.6, 10, 2, 1);
    SetColor(cr, Darker(s.secondary, 0.35));
    cairo_fill(cr);
  }
}

// Three legs a side, each bending up to a knee near the top of the body and down to the ground.
// Their roots lie inside the torso, which is painted later and hides them.
void CrawlerLegs(cairo_t* cr, const Frame& f, const Scheme& s) {
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < 3; ++i) {
      const double rootX = f.cx + side * (7 + i * 7.5);
      const double kneeX = f.cx + side * (17 + i * 9);
      const double footX = f.cx + side * (16 + i * 11.5);
      const double kneeY = f.bodyY + 2 - i * 1.5;
      Tube(cr, {{rootX, f.bodyY + f.bodyH - 6}, {kneeX, kneeY}, {footX, f.ground - 2}}, 4,
           i == 1 ? Darker(s.metal, 0.08) : s.metal, s.ink * 0.5);
      Circle(cr, kneeX, kneeY, 2.6);
      Ball(cr, s.secondary, s.ink * 0.7);
      Circle(cr, footX, f.ground - 2, 2.2);
      Ball(cr, s.secondary, s.ink * 0.7);
    }
  }
}

void Treads(cairo_t* cr, const Frame& f, const Scheme& s) {
  const double top = f.ground - 17, h = 17, x0 = 23, w = 54;
  // The column reaches 4 into the belt, which is painted next and covers its lower end.
  RoundRect(cr, f.cx - 5, f.hipY - 4, 10, top - f.hipY + 8, 2);
  Solid(cr, s.metal, s.ink);
  RoundRect(cr, x0, top, w, h, h / 2);
  Solid(cr, Hex(0x3a3f52), s.ink);
  // The clip lasts to the end of the function and cuts the tread marks off at the belt's rounded
  // ends; the last mark falls at x = 77, right on the belt's edge.
  Saved keep(cr);
  RoundRect(cr, x0, top, w, h, h / 2);
  cairo_clip(cr);
  for (int i = 0; i < 14; ++i) {
    const double x = x0 + 2 + i * 4;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, top + 2.4);
    cairo_move_to(cr, x, top + h);
    cairo_line_to(cr, x, top + h - 2.4);
  }
  SetColor(cr, Hex(0x1b1d29));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    // Spreads four wheels from 31.5 to 68.5, the centres of the belt's two round ends.
    const double x = x0 + h / 2 + i * (w - h) / 3;
    Circle(cr, x, top + h / 2, 5.2);
    Ball(cr, s.secondary, s.ink * 0.7);
    Circle(cr, x, top + h / 2, 1.8);
    SetColor(cr, s.accent);
    cairo_fill(cr);
  }
}

void Thruster(cairo_t* cr, const Frame& f, const Scheme& s) {
  const double y = f.bodyY + f.bodyH - 2;
  cairo_new_path(cr);
  cairo_move_to(cr, f.cx, y + 5);
  cairo_curve_to(cr, f.cx + 7, y + 10, f.cx + 3, y + 17, f.cx, y + 21);
  cairo_curve_to(cr, f.cx - 3, y + 17, f.cx - 7, y + 10, f.cx, y + 5);
  cairo_close_path(cr);
  FillVertical(cr, palette::kCream, Mix(s.accent, palette::kOrange, 0.5), 0.95);
  cairo_new_path(cr);
  Glow(cr, f.cx, y + 10, 12, s.accent, 0.35);
  // The nozzle comes last and reaches 1 below the flame's start, so the flame seems to come out of
  // it.
  Polygon(cr, {{f.cx - 8, y - 1}, {f.cx + 8, y - 1}, {f.cx + 5.5, y + 6}, {f.cx - 5.5, y + 6}});
  Solid(cr, s.metal, s.ink);
}

void ChestDetail(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s) {
  const double cy = f.bodyY + f.bodyH * 0.55;
  // The panel grows with the torso up to 24 x 15; the wide body would otherwise give 34.8 across.
  const double pw = std::min(f.bodyW * 0.6, 24.0), ph = std::min(f.bodyH * 0.5, 15.0);
  RoundRect(cr, f.cx - pw / 2, cy - ph / 2, pw, ph, 3.5);
  FillVertical(cr, Lighter(s.secondary, 0.15), Darker(s.secondary, 0.12));
  Ink(cr, s.ink * 0.7);
  // The id picks one of three chest designs, so a scrapper has the same one in each picture; id 7
  // gives 1, the round lamp.
  switch (look.id % 3) {
    case 0:
      for (int i = 0; i < 3; ++i) {
        const double y = cy - ph / 2 + ph * (i + 1) / 4;
        cairo_move_to(cr, f.cx - pw / 2 + 4, y);
        cairo_line_to(cr, f.cx + pw / 2 - 4, y);
      }
      SetColor(cr, Darker(s.secondary, 0.45));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      break;
    case 1:
      Circle(cr, f.cx, cy, ph * 0.32);
      Ball(cr, s.accent, s.ink * 0.6);
      Gleam(cr, f.cx - ph * 0.08, cy - ph * 0.13, ph * 0.15, ph * 0.09, 0.8);
      break;
    default:
      for (int i = 0; i < 3; ++i) {
        Circle(cr, f.cx - pw * 0.28 + i * pw * 0.28, cy, 1.9);
        SetColor(cr, i == 1 ? palette::kGreen : (i == 0 ? palette::kRed : palette::kYellow));
        cairo_fill_preserve(cr);
        Ink(cr, 0.8);
      }
      break;
  }
}

}  // namespace

void DrawLocomotion(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s) {
  switch (look.body) {
    case Body::Crawler:
      return CrawlerLegs(cr, f, s);
    case Body::Treads:
      return Treads(cr, f, s);
    case Body::Hover:
      return Thruster(cr, f, s);
    default:
      return Legs(cr, f, s);
  }
}

void DrawBody(cairo_t* cr, const Look& look, const Frame& f, const Scheme& s) {
  BodyPath(cr, look, f);
  FillShaded(cr, s.primary, 0.3);
  Ink(cr, s.ink);
  {
    // A darker band at the bottom gives the torso weight.
    Saved keep(cr);
    // The clip must end with this block, or it would also cut what is drawn after it.
    BodyPath(cr, look, f);
    cairo_clip(cr);
    // Starts at 80 % of the height and runs well past the bottom, leaving the clip to shape the
    // lower edge.
    cairo_rectangle(cr, f.bodyX - 2, f.bodyY + f.bodyH * 0.8, f.bodyW + 4, f.bodyH);
    SetColor(cr, Darker(s.primary, 0.3), 0.55);
    cairo_fill(cr);
  }
  Gleam(cr, f.bodyX + f.bodyW * 0.32, f.bodyY + f.bodyH * 0.18, f.bodyW * 0.2, f.bodyH * 0.1, 0.45);
  ChestDetail(cr, look, f, s);
  // The band covered the inner half of the outline, so it is inked once more.
  BodyPath(cr, look, f);
  Ink(cr, s.ink);
}

void DrawRobot(cairo_t* cr, const Look& look, const Finish& finish) {
  const Frame f = FrameOf(look);
  const Scheme s = SchemeOf(look, finish);
  // A finish may ask for more accessories than the look lists; the limit keeps the index inside
  // the list.
  const std::size_t worn = std::min(finish.accessories, look.accessories.size());

  DrawHalo(cr, look, f, finish);
  // A hovering scrapper casts a smaller and fainter shadow, as nothing of it touches the ground.
  Ellipse(cr, f.cx, f.ground + 0.5, look.body == Body::Hover ? 16 : 25, 3.6);
  SetColor(cr, kInk, look.body == Body::Hover ? 0.18 : 0.3);
  cairo_fill(cr);

  // Goes through the worn accessories once per layer. Within a layer the list order decides which
  // one ends up on top.
  const auto layer = [&](Layer which) {
    for (std::size_t i = 0; i < worn; ++i) {
      if (LayerOf(look.accessories[i]) == which) DrawAccessory(cr, look.accessories[i], look, f, s);
    }
  };
  layer(Layer::Back);
  DrawLocomotion(cr, look, f, s);
  DrawBody(cr, look, f, s);
  DrawBodyWear(cr, look, f, s, finish);
  DrawArms(cr, look, f, s);
  // The neck joins head and body.
  RoundRect(cr, f.cx - 6, f.neckY - 4, 12, 7, 2);
  Solid(cr, s.metal, s.ink);
  // After the neck and before the head, so a scarf hides the joint and tucks in under the chin.
  layer(Layer::Neck);
  DrawHead(cr, look, f, s);
  DrawHeadWear(cr, look, f, s, finish);
  layer(Layer::Front);
  DrawSparks(cr, look, finish);
}

}  // namespace art
