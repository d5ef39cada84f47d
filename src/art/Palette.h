#pragma once

#include "art/Color.h"
#include "platform/scene/Math.h"

namespace art {

// The game's colours, for its pictures and its screens alike, so that every picture and every
// screen speaks the same visual language. Rarity colours are authored with the content (each
// scrapper's RarityColor and RarityTextColor) and reach the pictures with the scrappers' looks.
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

// The rainbow of the chromatic rarity, at position t (0 to 1, wrapping).
inline Rgb Rainbow(double t) { return FromHsv(t, 0.62, 1.0); }

// A colour as the screens take it.
constexpr platform::Color OnScreen(Rgb c, float alpha = 1) {
  return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), alpha};
}

// The screens' colours: panels on the navy backdrop, texts, buttons, and amounts in the colour
// of their currency's icon.
inline constexpr platform::Color kNavy{0.06f, 0.09f, 0.20f, 1};
inline constexpr platform::Color kPanel{0.11f, 0.15f, 0.30f, 1};
inline constexpr platform::Color kPanelLight{0.17f, 0.22f, 0.40f, 1};
inline constexpr platform::Color kShade{0, 0, 0, 0.5f};
inline constexpr platform::Color kText{1, 1, 1, 1};
inline constexpr platform::Color kTextDim{0.72f, 0.77f, 0.90f, 1};
inline constexpr platform::Color kCoins = OnScreen(kCoin);
inline constexpr platform::Color kGems = OnScreen(kGem);
inline constexpr platform::Color kStars = OnScreen(kStarPoint);
// Accepting green as text on the dark panels.
inline constexpr platform::Color kAccept{0.24f, 0.78f, 0.36f, 1};
// The face of a button that says yes: deep enough for its white caption to stand out (5:1).
inline constexpr platform::Color kAcceptFace{0.09f, 0.50f, 0.21f, 1};
inline constexpr platform::Color kWarn{0.80f, 0.22f, 0.20f, 1};
inline constexpr platform::Color kButton{0.18f, 0.40f, 0.88f, 1};
// The rim around letters that lie on a picture or a bright bar.
inline constexpr platform::Color kOutline{0.03f, 0.05f, 0.14f, 1};

}  // namespace palette
}  // namespace art
