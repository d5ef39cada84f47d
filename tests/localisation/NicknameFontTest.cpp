#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using testing::Game;

// The font the nickname label gets on a start with this name stored.
std::string FontOfNickname(const std::string& name) {
  Game game;
  game.Start();
  game.gm().PlayerName = name;
  game.runner().Pause();
  game.Restart();
  return game.gm().NickNameText->GetFont().name;
}

TEST(NicknameFontTest, TheLastCharacterFoundInTheFirst33OfAnAlphabetDecides) {
  const std::pair<const char*, const char*> cases[] = {
      {"Жанна", "font/cyrillic"},        // the capital matches nothing, the small letters do
      {"ЖАННА", "font/latin"},           // capitals only: the scene's font stays
      {"Rivet", "font/latin"},
      {"سعيد", "font/arabic"},
      {"ة", "font/latin"},               // ta marbuta comes after the 33rd character
      {"سعيدअजय", "font/devanagari"},     // Arabic, then Devanagari last
      {"अजयسعيد", "font/arabic"},
      {"大山", "font/chinese"},          // 大 is among the first 33
      {"龍", "font/latin"},              // far down the Chinese alphabet
  };
  for (const auto& [name, font] : cases) EXPECT_EQ(FontOfNickname(name), font) << name;
}

}  // namespace
}  // namespace scrappers
