#pragma once

#include "art/ArtContent.h"
#include "art/Look.h"
#include "state/Content.h"

namespace scrappers::app {

// Art counts the scrappers and their skin levels as the game does.
static_assert(art::kScrapperCount == static_cast<int>(kScrapperCount));
static_assert(art::kSkinLevels == static_cast<int>(kPowerLevels));

// What the pictures and sounds are given of the game's content: each scrapper's rarity, class
// and look, as the game read and checked them.
inline art::ArtContent ArtContentOf(const Content& content) {
  art::ArtContent art;
  for (const ScrapperSO& s : content.Scrappers) {
    const ScrapperLook& look = s.Look;
    const platform::Color& rarity = s.RarityColor;
    art.scrappers.push_back({s.Id, s.Rarity, s.Class, look.Body, look.Head, look.Arms, look.Primary, look.Secondary,
                             look.Accent, look.Accessories, art::Rgb{rarity.r, rarity.g, rarity.b}});
  }
  return art;
}

}  // namespace scrappers::app
