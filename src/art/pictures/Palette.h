#pragma once

#include <array>

#include "art/Color.h"

namespace art {

// The game's shared colours, so every picture speaks the same visual language.
namespace palette {

inline constexpr Rgb kNavyTop = Hex(0x24305e);
inline constexpr Rgb kNavyBottom = Hex(0x0f1630);
inline constexpr Rgb kPanelRim = Hex(0x5a6fb8);
inline constexpr Rgb kWhite = Hex(0xffffff);
inline constexpr Rgb kCream = Hex(0xfff6e0);
inline constexpr Rgb kSteel = Hex(0xa9b4c6);
inline constexpr Rgb kIron = Hex(0x6c7689);
inline constexpr Rgb kRust = Hex(0xb0562a);
inline constexpr Rgb kGold = Hex(0xffc42e);
inline constexpr Rgb kGoldDeep = Hex(0xd88a12);
inline constexpr Rgb kSilver = Hex(0xd5dde8);
inline constexpr Rgb kBronze = Hex(0xd0874a);
inline constexpr Rgb kCrystal = Hex(0x7fe8ff);
inline constexpr Rgb kGreen = Hex(0x5ad84a);
inline constexpr Rgb kRed = Hex(0xf2454f);
inline constexpr Rgb kYellow = Hex(0xffd23c);
inline constexpr Rgb kOrange = Hex(0xff9a2e);

// Coins gold, gems pink-violet, star points yellow-white.
inline constexpr Rgb kCoin = Hex(0xffc22a);
inline constexpr Rgb kGem = Hex(0xe255d8);
inline constexpr Rgb kStarPoint = Hex(0xfff2a0);

// Common slate grey, rare green, super rare blue, epic purple, mythic red, legendary gold;
// chromatic (6) is a rainbow, this is its stand-in where one colour is needed.
inline constexpr std::array<Rgb, 7> kRarity{Hex(0x8a9bb0), Hex(0x52cf48), Hex(0x3d9cf5), Hex(0xa35bf0),
                                            Hex(0xf0444d), Hex(0xffc229), Hex(0xff6fd0)};

inline Rgb Rarity(int rarity) { return kRarity[static_cast<std::size_t>(rarity < 0 || rarity > 6 ? 0 : rarity)]; }

// The rainbow of the chromatic rarity, at position t (0 to 1, wrapping).
inline Rgb Rainbow(double t) { return FromHsv(t, 0.62, 1.0); }

}  // namespace palette
}  // namespace art
