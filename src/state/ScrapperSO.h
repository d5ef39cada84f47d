#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Math.h"
#include "state/ContentEnums.h"

namespace scrappers {

// How a scrapper looks, in the content's words; its pictures and voice are made from it, and
// the words are theirs to know.
struct ScrapperLook {
  std::string Body;
  std::string Head;
  std::string Arms;
  std::string Primary;
  std::string Secondary;
  std::string Accent;
  std::vector<std::string> Accessories;
};

// One scrapper as authored. The members `Rarity` and `Class` hide the enumeration types inside
// the record, so the enumeration-typed fields name them with their namespace.
struct ScrapperSO {
  scrappers::Rarity ScrapperRarity = scrappers::Rarity::COMMON;
  scrappers::Class ScrapperClass = scrappers::Class::DAMAGE_DEALER;
  std::string ScrapperName;
  std::int32_t Id = 0;
  std::int32_t Rarity = 0;
  std::int32_t Class = 0;
  platform::Picture MainSprite;
  platform::Picture MainSpriteUnb;
  platform::Picture FullySprite;
  platform::Picture Icon;
  platform::Picture IconUnb;
  std::string RarityText;
  std::string ClassText;
  std::string Decription;
  std::string StarPower;
  std::string StarPowerDescription;
  platform::Color RarityColor;
  platform::Color RarityTextColor;
  platform::Color BGColor;
  platform::Color BGSkinColor;
  std::vector<float> MaxXp;
  std::vector<std::int32_t> Prices;
  float Chance = 0;
  std::vector<platform::Picture> IDFullySprite;
  std::vector<platform::Sound> IDSound;
  std::vector<std::string> SkinName;
  platform::Picture Attack;
  platform::Picture Health;
  platform::Picture Advantge;
  std::vector<platform::Picture> GadgetAbl;
  std::vector<platform::Picture> GadgetUNAbl;
  std::string SuperAttack;
  ScrapperLook Look;
};

// Chromatic scrappers have a look of their own wherever they are shown large.
inline bool IsChromatic(const ScrapperSO& s) { return s.Rarity == static_cast<std::int32_t>(Rarity::CHROMATIC); }

}  // namespace scrappers
