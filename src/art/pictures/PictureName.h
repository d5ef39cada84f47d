#pragma once

#include <optional>
#include <string_view>

namespace art {

enum class PictureKind {
  ScrapperMain,
  ScrapperMainLocked,
  ScrapperFull,
  ScrapperSkin,
  ScrapperIcon,
  ScrapperIconLocked,
  Ability,
  AbilityLocked,
  StatAttack,
  StatHealth,
  StatAdvantage,
  EmptyGadget,
  EmptyStarPower,
  RankBadge,
  LeagueBadge,
  RarityMark,
  Box,
  Currency,
  CurrencyPile,
  BackgroundMain,
  Overlay,
  Decoration,
  RevealMask,
  RevealBand,
  RevealChromatic,
  RevealChromaticBand,
  SeasonalSkull,
  SeasonalSkullPanel,
  SeasonalCandy,
  SeasonalRay,
  Interface,
  Navigation,
};

enum class UiPiece {
  Panel,
  Button,
  ButtonWide,
  Bar,
  BarFill,
  Check,
  ToggleOn,
  ToggleOff,
  Lock,
  Gear,
  Trophy,
  Star,
  Close,
  Arrow,
  ButtonBlue,
  StarEmpty,
  StarLocked,
  PlatformSilver,
  PlatformGold,
  Video,
  Points,
  Speech
};

inline constexpr int kAdvertBox = 5;

// A picture name taken apart: `id` is the scrapper, `index` the level, slot, rank, league, rarity, box
// kind (kAdvertBox for the advert box), currency (0 coins, 1 gems, 2 star points), theme,
// icon, interface piece or navigation entry.
struct PictureRequest {
  PictureKind kind = PictureKind::BackgroundMain;
  int id = 0;
  int index = 0;
};

// Nothing for a name the game does not use.
std::optional<PictureRequest> ParsePictureName(std::string_view name);

}  // namespace art
