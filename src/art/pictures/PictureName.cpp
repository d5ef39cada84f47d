/*
 * Turns a slash-separated picture name into a PictureRequest, or into nothing if it fits no known
 * form. ParsePictureName first compares the whole name with a table of fixed names, then splits it
 * and chooses by its first word and number of parts. Numbers are checked against their ranges
 * here, so the painters can take the index as it comes. Words become an index by their position in
 * a name table, which makes the order of those tables part of the contract.
 */
#include "art/pictures/PictureName.h"

#include <array>
#include <vector>

#include "art/Look.h"
#include "art/NameParts.h"

namespace art {

namespace {

// The position of a name is its UiPiece value, so both lists must change together: "bar" at 3 is
// UiPiece::Bar.
constexpr std::array<std::string_view, 22> kUiNames{
    "panel", "button", "button-wide", "bar",        "bar-fill",    "check",     "toggle-on",
    "toggle-off", "lock", "gear", "trophy", "star", "close", "arrow", "button-blue", "star-empty",
    "star-locked", "platform-silver", "platform-gold", "video", "points", "speech"};
// The position is the currency index of PictureRequest: 0 coins, 1 gems, 2 stars.
constexpr std::array<std::string_view, 3> kCurrencyNames{"coins", "gems", "stars"};

// Needs at least three parts, which the caller checks. The id must be valid before the rest is
// read; "scrapper/12/ability/2/locked" gives AbilityLocked with id 12 and index 2.
std::optional<PictureRequest> Scrapper(const std::vector<std::string_view>& p) {
  const auto id = NumberIn(p[1], 0, 67);
  if (!id) return std::nullopt;
  const auto make = [&](PictureKind kind, int index = 0) { return PictureRequest{kind, *id, index}; };
  if (p.size() == 3) {
    if (p[2] == "main") return make(PictureKind::ScrapperMain);
    if (p[2] == "main-locked") return make(PictureKind::ScrapperMainLocked);
    if (p[2] == "full") return make(PictureKind::ScrapperFull);
    if (p[2] == "icon") return make(PictureKind::ScrapperIcon);
    if (p[2] == "icon-locked") return make(PictureKind::ScrapperIconLocked);
    if (p[2] == "attack") return make(PictureKind::StatAttack);
    if (p[2] == "health") return make(PictureKind::StatHealth);
    if (p[2] == "advantage") return make(PictureKind::StatAdvantage);
    return std::nullopt;
  }
  if (p.size() == 4 && p[2] == "skin") {
    // Levels count from 1 and are passed on unshifted; FinishOfLevel does the step down to a table
    // row.
    if (auto level = NumberIn(p[3], 1, kSkinLevels)) return make(PictureKind::ScrapperSkin, *level);
    return std::nullopt;
  }
  if ((p.size() == 4 || p.size() == 5) && p[2] == "ability") {
    const auto slot = NumberIn(p[3], 0, 3);
    if (!slot) return std::nullopt;
    if (p.size() == 4) return make(PictureKind::Ability, *slot);
    // Any other fifth word falls through to the empty result below, so a misspelt "locked" does
    // not pass as the unlocked picture.
    if (p[4] == "locked") return make(PictureKind::AbilityLocked, *slot);
  }
  return std::nullopt;
}

// For pictures that belong to no scrapper, so the id stays 0. A bad number gives no request rather
// than index 0, which is itself valid for most kinds.
std::optional<PictureRequest> Indexed(PictureKind kind, std::string_view text, int lo, int hi) {
  if (auto index = NumberIn(text, lo, hi)) return PictureRequest{kind, 0, *index};
  return std::nullopt;
}

std::optional<PictureRequest> Single(std::string_view name) {
  struct Fixed {
    std::string_view name;
    PictureKind kind;
    int index = 0;
  };
  // Entries without a third value keep index 0. The advert box uses 5, just past the numbered
  // boxes 0 to 4, so it is reached by its word and not by a number.
  static constexpr std::array<Fixed, 12> kFixed{{
      {"ability/locked-gadget", PictureKind::EmptyGadget},
      {"ability/locked-star-power", PictureKind::EmptyStarPower},
      {"box/advert", PictureKind::Box, kAdvertBox},
      {"background/main", PictureKind::BackgroundMain},
      {"reveal/mask", PictureKind::RevealMask},
      {"reveal/band", PictureKind::RevealBand},
      {"reveal/chromatic", PictureKind::RevealChromatic},
      {"reveal/chromatic-band", PictureKind::RevealChromaticBand},
      {"seasonal/skull", PictureKind::SeasonalSkull},
      {"seasonal/skull-panel", PictureKind::SeasonalSkullPanel},
      {"seasonal/candy", PictureKind::SeasonalCandy},
      {"seasonal/ray", PictureKind::SeasonalRay},
  }};
  for (const Fixed& f : kFixed) {
    if (f.name == name) return PictureRequest{f.kind, 0, f.index};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureRequest> ParsePictureName(std::string_view name) {
  // Goes first because "box/advert" has the shape of a numbered box and would otherwise fail as a
  // number.
  if (auto fixed = Single(name)) return fixed;
  const std::vector<std::string_view> p = SplitName(name);
  const std::string_view head = p[0];
  // What Scrapper decides is final; a failure there does not go on to the forms below.
  if (head == "scrapper" && p.size() >= 3) return Scrapper(p);
  if (p.size() == 2) {
    if (head == "box") return Indexed(PictureKind::Box, p[1], 0, 4);
    // The number of parts tells "ui/gear" from "ui/nav/2", and "currency/gems" from
    // "currency/gems/pile".
    if (head == "ui") {
      if (auto piece = IndexOf(kUiNames, p[1])) return PictureRequest{PictureKind::Interface, 0, *piece};
    }
    if (head == "currency") {
      if (auto kind = IndexOf(kCurrencyNames, p[1])) return PictureRequest{PictureKind::Currency, 0, *kind};
    }
  }
  if (p.size() == 3) {
    // Ranks start at 1, while the other numbered forms here start at 0.
    if (head == "badge" && p[1] == "rank") return Indexed(PictureKind::RankBadge, p[2], 1, 35);
    if (head == "badge" && p[1] == "league") return Indexed(PictureKind::LeagueBadge, p[2], 0, 12);
    if (head == "badge" && p[1] == "rarity") return Indexed(PictureKind::RarityMark, p[2], 0, 6);
    if (head == "background" && p[1] == "overlay") return Indexed(PictureKind::Overlay, p[2], 0, 6);
    if (head == "background" && p[1] == "icon") return Indexed(PictureKind::Decoration, p[2], 0, 7);
    if (head == "ui" && p[1] == "nav") return Indexed(PictureKind::Navigation, p[2], 0, 3);
    if (head == "currency" && p[2] == "pile") {
      if (auto kind = IndexOf(kCurrencyNames, p[1])) return PictureRequest{PictureKind::CurrencyPile, 0, *kind};
    }
  }
  return std::nullopt;
}

}  // namespace art
