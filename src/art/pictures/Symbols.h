#pragma once

#include <cairo.h>

#include "art/Color.h"

namespace art {

// Small inked emblems shared by abilities, stats, badges and the interface.
enum class Symbol {
  // Gadgets.
  Wrench,
  Battery,
  Bomb,
  Magnet,
  Spring,
  Rocket,
  Shield,
  Drop,
  Crosshair,
  Bulb,
  Gear,
  Hourglass,
  // Star powers.
  Star,
  Bolt,
  Flame,
  Heart,
  Snowflake,
  Crown,
  Eye,
  Wing,
  Diamond,
  Spiral,
  Sword,
  Comet,
  // Others.
  Plus,
  Padlock,
  Trophy,
};

inline constexpr int kGadgetSymbols = 12;

// Draws the symbol centred on (cx, cy), `size` being half its extent, in its own colours with
// `tint` for its main part, outlined `ink` wide (in the caller's units).
void DrawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double size, Rgb tint, double ink);

// The usual colour of each symbol.
Rgb SymbolColor(Symbol symbol);

}  // namespace art
