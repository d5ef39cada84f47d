#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Assets.h"

namespace scrappers {

// The font and the alphabet of each script, as the scene's font holders give them. The game
// manager holds them; the language controller and the nickname pick their fonts here.
struct ScriptFonts {
  platform::Font AR;
  platform::Font RU;
  platform::Font EN;
  platform::Font ZH;
  platform::Font HI;
  std::u16string AlphabetAR;
  std::u16string AlphabetRU;
  std::u16string AlphabetZH;
  std::u16string AlphabetCN;
  std::u16string AlphabetHI;

  // The font of a stored language code; besides "ZH", `otherChineseCode` is taken as Chinese too
  // (the alert and the whole-scene pass each know another one), and any code not named is Latin.
  const platform::Font& LanguageFont(std::string_view code, std::string_view otherChineseCode) const;
  // The font of the script a nickname is written in; null when none of its characters tells,
  // and the label keeps the font it has.
  const platform::Font* NicknameFont(const std::string& name) const;
};

}  // namespace scrappers
