/*
 * Composes the finished pictures of a scrapper: whole figure, icon tile, ability badges, empty
 * slots and stat badges. Each Paint function first fits the canvas to a square of 100 units, which
 * the fixed coordinates below rely on, and then paints from back to front. The figure itself comes
 * from DrawRobot with a Finish, while the code here adds backgrounds, frames and locks. Locked
 * figures are drawn in full and then reduced to their shape, so they need no artwork of their own.
 */
#include <array>
#include <cmath>

#include "art/pictures/Painters.h"
#include "art/Palette.h"
#include "art/pictures/Robot.h"
#include "art/pictures/Symbols.h"

namespace art {

namespace {

// Paints whatever `draw` painted again in one flat colour: the shape without its details.
template <class F>
void AsSilhouette(cairo_t* cr, Rgb top, Rgb bottom, F draw) {
  // The group catches the drawing on a temporary surface. Only its alpha is used, as the mask for
  // the gradient, so soft parts such as glows stay soft in the silhouette.
  cairo_push_group(cr);
  draw();
  cairo_pattern_t* shape = cairo_pop_group(cr);
  // The gradient runs in the coordinates in force here. Inside Bust that is the zoomed space, so
  // it grows along with the robot.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 10, 0, 95);
  cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, fill);
  cairo_mask(cr, shape);
  // The context keeps its own reference to the source, so both patterns can be released here. The
  // caller of cairo_pop_group owns what it returns.
  cairo_pattern_destroy(fill);
  cairo_pattern_destroy(shape);
}

// The window lies 6 units inside the tile on every side, and that difference is the width of the
// frame. Painting and clipping share these two paths, so the layers stay aligned.
void TilePath(cairo_t* cr) { RoundRect(cr, 3, 3, 94, 94, 18); }
void WindowPath(cairo_t* cr) { RoundRect(cr, 9, 9, 82, 82, 13); }

// A frame in the rarity colour around a darker window, so a scrapper painted in its own
// rarity's colour still stands out.
void Tile(cairo_t* cr, int rarity, Rgb rarityColor, bool locked) {
  const Rgb c = locked ? Hex(0x4a5478) : rarityColor;
  TilePath(cr);
  if (!locked && rarity == 6) {
    cairo_pattern_t* p = cairo_pattern_create_linear(3, 3, 97, 97);
    RainbowStops(p);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  } else {
    FillVertical(cr, Lighter(c, 0.35), Darker(c, 0.25));
    // FillVertical keeps the path, while the cairo_fill in the other branch uses it up. Either way
    // the window has to start from an empty one.
    cairo_new_path(cr);
  }
  WindowPath(cr);
  // The rainbow frame has no single colour to darken, so the window behind it gets a fixed purple.
  const Rgb inner = (!locked && rarity == 6) ? Hex(0x5a3a9a) : c;
  FillVertical(cr, Darker(inner, locked ? 0.15 : 0.3), Darker(inner, locked ? 0.45 : 0.62));
  cairo_new_path(cr);
  // Rays and glow reach past the window and are clipped to it. The clip ends with the function,
  // leaving the bust and the rim unaffected.
  Saved keep(cr);
  WindowPath(cr);
  cairo_clip(cr);
  Rays(cr, 50, 42, 70, 12, palette::kWhite, locked ? 0.04 : 0.1);
  Glow(cr, 50, 40, 42, Lighter(inner, 0.4), locked ? 0.3 : 0.55);
}

// Goes on after the bust, so the window's outline covers the edge where the figure is cut off.
void TileRim(cairo_t* cr) {
  WindowPath(cr);
  Ink(cr, 1.8);
  RoundRect(cr, 5.2, 5.2, 89.6, 89.6, 16);
  SetColor(cr, palette::kWhite, 0.4);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  TilePath(cr);
  Ink(cr, 3.2);
}

// Head and shoulders, large, inside the tile. Drawn unclipped into a group and laid through
// the window once: drawing every part through the rounded clip would cost far more.
void Bust(cairo_t* cr, const Look& look, const Finish& finish, bool silhouette) {
  const Frame f = FrameOf(look);
  Saved keep(cr);
  cairo_push_group(cr);
  {
    // The zoom has to end before the group is popped, because the window path below is in tile
    // units.
    Saved zoom(cr);
    cairo_translate(cr, 50, 49);
    cairo_scale(cr, 1.6, 1.6);
    // Transforms apply from the last to the first: the point 55% down the head moves to the
    // origin, is scaled, and lands at (50, 49). A point 10 units above it ends up at y 33.
    cairo_translate(cr, -f.cx, -(f.headY + f.headH * 0.55));
    if (silhouette) {
      AsSilhouette(cr, Hex(0x161b33), Hex(0x0d1022), [&] { DrawRobot(cr, look, finish); });
    } else {
      DrawRobot(cr, look, finish);
    }
  }
  cairo_pop_group_to_source(cr);
  WindowPath(cr);
  cairo_fill(cr);
}

void RarityGlow(cairo_t* cr, int rarity, Rgb rarityColor) {
  if (rarity == 6) {
    // Six weak glows sit on a ring of radius 10 and reach 38 each, so together they extend to 48,
    // like the single glow below, while the hue changes around the ring.
    for (int i = 0; i < 6; ++i)
      Glow(cr, 50 + 10 * std::cos(i * kPi / 3), 55 + 10 * std::sin(i * kPi / 3), 38, palette::Rainbow(i / 6.0), 0.22);
  } else {
    Glow(cr, 50, 55, 48, rarityColor, 0.45);
  }
}

}  // namespace

void PaintScrapper(Canvas& canvas, const Look& look, const PictureRequest& request) {
  cairo_t* cr = canvas.Cr();
  canvas.FitSquare(100);
  const Finish standard = StandardFinish(look.accessories.size());
  switch (request.kind) {
    case PictureKind::ScrapperMain:
      DrawRobot(cr, look, standard);
      break;
    case PictureKind::ScrapperMainLocked:
      AsSilhouette(cr, Hex(0x2e3760), Hex(0x161b34), [&] { DrawRobot(cr, look, standard); });
      break;
    case PictureKind::ScrapperFull:
      RarityGlow(cr, look.rarity, look.rarityColor);
      DrawRobot(cr, look, standard);
      break;
    case PictureKind::ScrapperSkin:
      // The index chooses the level of the skin, where the other pictures use the standard finish.
      DrawRobot(cr, look, FinishOfLevel(request.index, look.accessories.size()));
      break;
    case PictureKind::ScrapperIcon:
    case PictureKind::ScrapperIconLocked: {
      const bool locked = request.kind == PictureKind::ScrapperIconLocked;
      // The order matters: the tile is the background, the bust covers it, the rim covers the
      // bust's edge and the lock lies on top.
      Tile(cr, look.rarity, look.rarityColor, locked);
      Bust(cr, look, standard, locked);
      TileRim(cr);
      if (locked) {
        Circle(cr, 76, 76, 15);
        Solid(cr, Hex(0x2a3050), 2.4);
        DrawSymbol(cr, Symbol::Padlock, 76, 76, 10, palette::kSteel, 1.6);
      }
      break;
    }
    default:
      break;
  }
}

namespace {

// Every ability picture of the roster is its own: a symbol and a backing colour, a pair no
// other scrapper has in that slot (12 symbols by 6 backings cover the 68), and a scrapper's two
// gadgets, like its two star powers, never share a symbol.
struct Emblem {
  Symbol symbol;
  int backing;
};

// Slots 0 and 1 are gadgets, 2 and 3 star powers. For id 0, slot 0 gives symbol 7 on backing 0 and
// slot 1 gives symbol 9 on backing 3; id 12 has symbol 7 again but on backing 1. Pairs repeat from
// id 72 on, and a negative id would index outside the table.
Emblem EmblemOf(int id, int slot) {
  // Has to remain a permutation of 0 to 11: a repeated entry could give two scrappers the same
  // pair.
  static constexpr std::array<int, 12> kShuffled{7, 2, 10, 0, 5, 9, 3, 11, 1, 6, 4, 8};
  const bool second = slot % 2 == 1;
  const int symbol = kShuffled[static_cast<std::size_t>((id + (second ? 5 : 0)) % 12)];
  // Star power symbols are counted from kGadgetSymbols, so the Symbol enum must list the gadget
  // symbols first and twelve star power symbols right after them.
  const int first = slot < 2 ? 0 : kGadgetSymbols;
  return {static_cast<Symbol>(first + symbol), (id / 12 + (second ? 3 : 0)) % 6};
}

void GadgetBadge(cairo_t* cr, Rgb ring, int backing) {
  static constexpr std::array<Rgb, 6> kBackings{Hex(0x3fdcab), Hex(0x46b8f0), Hex(0x8ad84a),
                                                Hex(0x9a7cf0), Hex(0xf07a6a), Hex(0xf0b040)};
  const Rgb inner = kBackings[static_cast<std::size_t>(backing)];
  // The same disc 3 units lower and half transparent, so that a dark crescent shows beneath the
  // badge as its shadow.
  Circle(cr, 50, 52, 44);
  SetColor(cr, kInk, 0.35);
  cairo_fill(cr);
  Circle(cr, 50, 49, 44);
  FillVertical(cr, Lighter(ring, 0.25), Darker(ring, 0.3));
  Ink(cr, 3.2);
  Circle(cr, 50, 49, 35);
  FillVertical(cr, Lighter(inner, 0.1), Darker(inner, 0.45));
  Ink(cr, 2.4);
  Gleam(cr, 50, 28, 22, 9, 0.35);
}

void StarPowerBadge(cairo_t* cr, Rgb ring, int backing) {
  static constexpr std::array<Rgb, 6> kBackings{Hex(0x51318f), Hex(0x2a3f8f), Hex(0x7a2a5a),
                                                Hex(0x1f6a4a), Hex(0x3a2a9a), Hex(0x1a5a6a)};
  const Rgb inner = kBackings[static_cast<std::size_t>(backing)];
  StarPath(cr, 50, 52, 47, 38, 12);
  SetColor(cr, kInk, 0.35);
  cairo_fill(cr);
  StarPath(cr, 50, 49, 47, 38, 12);
  FillVertical(cr, Hex(0xfff08a), palette::kOrange);
  Ink(cr, 3.2);
  Circle(cr, 50, 49, 31);
  FillVertical(cr, Lighter(ring, 0.1), Darker(ring, 0.45));
  Ink(cr, 2.4);
  Circle(cr, 50, 49, 26);
  FillVertical(cr, Lighter(inner, 0.08), Darker(inner, 0.5));
  // No Ink follows this fill to use up the path, so the disc is cleared before the gleam.
  cairo_new_path(cr);
  Gleam(cr, 50, 32, 18, 7, 0.3);
}

}  // namespace

void PaintAbility(Canvas& canvas, const Look& look, int slot, bool locked) {
  cairo_t* cr = canvas.Cr();
  canvas.FitSquare(100);
  const Emblem e = EmblemOf(look.id, slot);
  if (slot < 2) {
    GadgetBadge(cr, look.accent, e.backing);
  } else {
    StarPowerBadge(cr, look.accent, e.backing);
  }
  // Star powers get a smaller symbol because their inner disc has a radius of 26 against the
  // gadget's 35.
  DrawSymbol(cr, e.symbol, 50, 49, slot < 2 ? 23 : 19, SymbolColor(e.symbol), 2.2);
  if (!locked) return;
  // Works on what is already on the canvas, so it has to come before the lock, which keeps its own
  // colours.
  canvas.Greyscale(0.35);
  Circle(cr, 74, 74, 17);
  Solid(cr, Hex(0x2a3050), 2.6);
  DrawSymbol(cr, Symbol::Padlock, 74, 74, 11, palette::kSteel, 1.8);
}

void PaintEmptySlot(Canvas& canvas, bool starPower) {
  cairo_t* cr = canvas.Cr();
  canvas.FitSquare(100);
  // Gives the badge's outline grown or shrunk by some units: 0 for the edge, -6 for the dashed
  // line inside it. The shape tells a star power slot from a gadget slot.
  const auto outline = [&](double grow) {
    if (starPower) {
      StarPath(cr, 50, 50, 45 + grow, 36 + grow, 12);
    } else {
      Circle(cr, 50, 50, 43 + grow);
    }
  };
  outline(0);
  FillVertical(cr, Hex(0x1a2142), Hex(0x283262), 0.9);
  Ink(cr, 3);
  outline(-6);
  const double dash[] = {5, 4};
  cairo_set_dash(cr, dash, 2, 0);
  SetColor(cr, Hex(0x6f7cb0), 0.8);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // Back to solid lines, or the padlock's outline would be dashed as well.
  cairo_set_dash(cr, nullptr, 0, 0);
  DrawSymbol(cr, Symbol::Padlock, 50, 52, 17, Hex(0x7b86b4), 2);
}

namespace {

Symbol ClassSymbol(int scrapperClass) {
  static constexpr std::array<Symbol, 7> kByClass{Symbol::Flame,  Symbol::Sword,  Symbol::Plus,     Symbol::Shield,
                                                  Symbol::Spiral, Symbol::Magnet, Symbol::Crosshair};
  // Classes outside 0 to 6 fall back to the first entry, so -1 and 7 both give the flame.
  return kByClass[static_cast<std::size_t>(scrapperClass < 0 || scrapperClass > 6 ? 0 : scrapperClass)];
}

// The base colour tells the stat and the ring carries the scrapper's own colour. Each disc is
// smaller than the one before, leaving rings at radii 37 and 31.
void StatBadge(cairo_t* cr, Rgb base, Rgb ring) {
  StarPath(cr, 50, 50, 47, 40, 16, 0.015);
  FillVertical(cr, Lighter(base, 0.35), Darker(base, 0.2));
  Ink(cr, 2.6);
  Circle(cr, 50, 50, 37);
  FillVertical(cr, Lighter(ring, 0.2), Darker(ring, 0.35));
  Ink(cr, 2.6);
  Circle(cr, 50, 50, 31);
  FillVertical(cr, Lighter(base, 0.1), Darker(base, 0.45));
  Ink(cr, 2.2);
  Gleam(cr, 50, 32, 20, 8, 0.35);
}

}  // namespace

void PaintStat(Canvas& canvas, const Look& look, PictureKind stat) {
  cairo_t* cr = canvas.Cr();
  canvas.FitSquare(100);
  // The scheme is taken as if there were no accessories, so their number does not alter the stat
  // badges.
  const Scheme s = SchemeOf(look, StandardFinish(0));
  switch (stat) {
    case PictureKind::StatAttack:
      StatBadge(cr, Hex(0xff6a3d), look.primary);
      if (look.arms == Arms::None) {
        DrawSymbol(cr, Symbol::Flame, 50, 50, 22, palette::kOrange, 2.2);
      } else {
        // The scrapper's own tool, large, swung up to the right.
        Saved keep(cr);
        cairo_translate(cr, 50, 50);
        // A turn of 225 degrees sends the tool's +y axis up and to the right. The point (0, 7.5),
        // roughly the middle of a tool, lands on the badge's centre, and a tip at y 17 ends near
        // (67, 33).
        cairo_rotate(cr, kPi * 1.25);
        cairo_scale(cr, 2.5, 2.5);
        cairo_translate(cr, 0, -7.5);
        Scheme big = s;
        // The scale enlarges line widths too: 1 becomes 2.5 here, close to the 2.6 of the badge's
        // own outlines.
        big.ink = 1;
        DrawTool(cr, look.arms, big);
      }
      break;
    case PictureKind::StatHealth:
      StatBadge(cr, Hex(0x47d162), look.primary);
      DrawSymbol(cr, Symbol::Heart, 50, 51, 22, Hex(0xff4d6d), 2.2);
      DrawSymbol(cr, Symbol::Plus, 50, 50, 8, palette::kWhite, 1.2);
      break;
    // Any kind other than attack and health gets the class badge.
    default:
      StatBadge(cr, Hex(0x4a8df5), look.primary);
      DrawSymbol(cr, ClassSymbol(look.scrapperClass), 50, 50, 21, SymbolColor(ClassSymbol(look.scrapperClass)), 2.2);
      break;
  }
}

}  // namespace art
