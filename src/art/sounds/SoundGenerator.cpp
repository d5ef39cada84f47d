#include "art/sounds/SoundGenerator.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "art/Look.h"
#include "art/NameParts.h"
#include "art/sounds/SoundPieces.h"

namespace art {

namespace {

// What a sound name asks for, ready to render; nothing for names the game does not use.
std::optional<std::function<Pcm()>> Recipe(std::string_view name, const LookBook& looks,
                                           const std::stop_token& stop) {
  struct Fixed {
    std::string_view name;
    Pcm (*make)();
  };
  static constexpr std::array<Fixed, 11> kFixed{{
      {"sound/coins", sounds::Coins},
      {"sound/gems", sounds::Gems},
      {"sound/stars", sounds::StarPoints},
      {"sound/points", sounds::Points},
      {"sound/star-power", sounds::StarPower},
      {"sound/click", sounds::Click},
      {"sound/refuse", sounds::Refuse},
      {"sound/unlock", sounds::Unlock},
      {"sound/upgrade", sounds::Upgrade},
      {"sound/catch", sounds::Catch},
      {"sound/tick", sounds::Tick},
  }};
  if (name == "music/main") return [stop] { return sounds::Music(stop); };
  for (const Fixed& f : kFixed) {
    if (f.name == name) return std::function<Pcm()>(f.make);
  }
  const auto p = SplitName(name);
  if (p.size() == 3 && p[0] == "sound" && p[1] == "jingle") {
    if (auto rarity = NumberIn(p[2], 0, 6)) return [r = *rarity] { return sounds::Jingle(r); };
  }
  if (p.size() == 4 && p[0] == "sound" && p[1] == "voice") {
    const auto id = NumberIn(p[2], 0, 67);
    const auto line = NumberIn(p[3], 0, 2);
    if (id && line) {
      return [&looks, i = *id, l = *line] { return sounds::Voice(looks.Of(i), l); };
    }
  }
  return std::nullopt;
}

}  // namespace

struct SoundGenerator::Impl {
  // Voices follow the build: big bodies speak low, small ones high. A look art cannot use is
  // reported by the pictures, which are made from the same content.
  explicit Impl(const ArtContent& content) : looks(content, false) {}
  LookBook looks;
};

SoundGenerator::SoundGenerator(const ArtContent& content) : impl_(std::make_unique<Impl>(content)) {}

SoundGenerator::~SoundGenerator() = default;

bool SoundGenerator::Knows(const std::string& name) const { return Recipe(name, impl_->looks, {}).has_value(); }

Pcm SoundGenerator::Render(const std::string& name, const std::stop_token& stop) const {
  if (auto recipe = Recipe(name, impl_->looks, stop)) return (*recipe)();
  return sounds::Blip();
}

}  // namespace art
