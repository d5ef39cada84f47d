#pragma once

#include <array>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/Color.h"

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
};

// The rarity an Id has by its position in the roster.
int RarityOfId(int id);

// A look made up from the Id alone, for scrappers whose content has none (or a broken one).
Look FallbackLook(int id);

// Reads one content entry. A missing or unknown value takes the fallback's value; each one is
// described in `problems` when it is given.
Look ReadLook(const nlohmann::ordered_json& entry, int id, std::vector<std::string>* problems = nullptr);

// The looks of every scrapper, by Id, from the content file (`{"Scrappers": [...]}`). Ids the
// file lacks, and every Id when the file is absent or unreadable, get their fallback look.
// `problem` tells why the file could not be used, when it could not.
std::vector<Look> LoadLooks(const std::filesystem::path& scrappersJson, std::string* problem = nullptr);

// The looks of a content file, read the first time one is needed, so that start-up stays quick.
// Safe to use from several threads.
class LookBook {
 public:
  // With `report`, a file that cannot be used is written to the diagnostic log.
  LookBook(std::filesystem::path scrappersJson, bool report);
  const Look& Of(int id) const;

 private:
  std::filesystem::path file_;
  bool report_;
  mutable std::once_flag once_;
  mutable std::vector<Look> looks_;
};

}  // namespace art
