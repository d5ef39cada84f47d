#pragma once

#include <string>
#include <vector>

#include "art/Palette.h"

namespace art {

// One scrapper as the game's content authors it, in the content's own words: what its pictures
// and voice are made from.
struct AuthoredLook {
  int id = 0;
  int rarity = 0;
  int scrapperClass = 0;
  std::string body;                      // "round", "boxy", ...
  std::string head;                      // "dome", "visor", ...
  std::string arms;                      // "claws", "hammers", ...
  std::string primary;                   // "#RRGGBB"
  std::string secondary;                 // "#RRGGBB"
  std::string accent;                    // "#RRGGBB"
  std::vector<std::string> accessories;  // in the order they come on
  Rgb rarityColor = palette::kSteel;     // its rarity's colour, as the screens show it
};

// What the pictures and sounds are given of the game's content. The game reads and checks its
// content; art only turns it into looks.
struct ArtContent {
  std::vector<AuthoredLook> scrappers;
};

}  // namespace art
