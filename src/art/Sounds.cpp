/*
 * Knows no sound name, and renders any name as the same 441 zero samples; the data folder is
 * stored but does not affect the result.
 */
#include "art/Sounds.h"

namespace art {

struct SoundGenerator::Impl {
  std::filesystem::path dataFolder;
};

SoundGenerator::SoundGenerator(std::filesystem::path dataFolder) : impl_(std::make_unique<Impl>()) {
  impl_->dataFolder = std::move(dataFolder);
}

SoundGenerator::~SoundGenerator() = default;

bool SoundGenerator::Knows(const std::string&) const { return false; }

Pcm SoundGenerator::Render(const std::string&) const { return Pcm{44100, std::vector<std::int16_t>(441, 0)}; }

}  // namespace art
