#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/ArtContent.h"
#include "art/Color.h"
#include "art/Palette.h"

namespace art {

enum class Body { Round, Boxy, Tall, Wide, Crawler, Treads, Hover };
enum class Head { Dome, Visor, Square, Cyclops, Horned, Flat };
enum class Arms { Claws, Hammers, Drills, Cannons, Saws, Magnets, None };
enum class Accessory { Antenna, Exhaust, Gears, Bolts, Tank, Shield, Cape, Crown, Spikes, Lamp, Wings, Scarf };

inline constexpr std::array<std::string_view, 7> kBodyNames{"round",   "boxy",   "tall", "wide",
                                                            "crawler", "treads", "hover"};
inline constexpr std::array<std::string_view, 6> kHeadNames{"dome", "visor", "square", "cyclops", "horned", "flat"};
inline constexpr std::array<std::string_view, 7> kArmsNames{"claws", "hammers", "drills", "cannons",
                                                            "saws",  "magnets", "none"};
inline constexpr std::array<std::string_view, 12> kAccessoryNames{
    "antenna", "exhaust", "gears", "bolts", "tank", "shield", "cape", "crown", "spikes", "lamp", "wings", "scarf"};
inline constexpr int kScrapperCount = 68;
inline constexpr int kMaxAccessories = 6;
// Skin levels follow the power levels: 1 to 11, and 12, the star power's, with its aura.
inline constexpr int kSkinLevels = 12;

// How one scrapper is built: what the picture code draws for it.
struct Look {
  int id = 0;
  int rarity = 0;
  int scrapperClass = 0;
  Body body = Body::Round;
  Head head = Head::Dome;
  Arms arms = Arms::Claws;
  Rgb primary;
  Rgb secondary;
  Rgb accent;
  // In the order they appear as the skin level grows.
  std::vector<Accessory> accessories;
  Rgb rarityColor = palette::kSteel;  // the frame and glow of its tile
};

// A look made up from the Id alone, for a scrapper whose authored look has none of a part (or
// an unknown one); its colours lean to those of its rarity.
Look FallbackLook(int id, int rarity);

// One scrapper's look from its authored words. A word art does not know takes the fallback's
// part, and is described in `problems` when it is given.
Look ReadLook(const AuthoredLook& authored, std::vector<std::string>* problems = nullptr);

// The looks of every scrapper, by Id. An Id the content lacks gets the fallback look of a
// common scrapper.
std::vector<Look> LooksOf(const ArtContent& content, std::vector<std::string>* problems = nullptr);

// The looks of the game's content, made once.
class LookBook {
 public:
  // With `report`, every word that could not be used is written to the diagnostic log.
  LookBook(const ArtContent& content, bool report);
  const Look& Of(int id) const;
  // A rarity's colour, as its first scrapper has it; steel for a rarity no scrapper has.
  Rgb RarityColor(int rarity) const;

 private:
  std::vector<Look> looks_;
};

}  // namespace art
