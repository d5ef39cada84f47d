#pragma once

#include "art/ArtContent.h"
#include "state/Content.h"

namespace scrappers::app {

// What the pictures and sounds are given of the game's content: each scrapper's rarity, class
// and look, as the game read and checked them.
inline art::ArtContent ArtContentOf(const Content& content) {
  art::ArtContent art;
  for (const ScrapperSO& s : content.Scrappers) {
    const ScrapperLook& look = s.Look;
    art.scrappers.push_back({s.Id, s.Rarity, s.Class, look.Body, look.Head, look.Arms, look.Primary, look.Secondary,
                             look.Accent, look.Accessories});
  }
  return art;
}

}  // namespace scrappers::app
