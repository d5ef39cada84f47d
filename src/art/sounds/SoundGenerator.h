#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "art/ArtContent.h"

namespace art {

// A sound as 16-bit signed mono samples.
struct Pcm {
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;
};

// Synthesises every sound the game names, deterministically from the name.
class SoundGenerator {
 public:
  explicit SoundGenerator(const ArtContent& content);
  ~SoundGenerator();
  SoundGenerator(const SoundGenerator&) = delete;
  SoundGenerator& operator=(const SoundGenerator&) = delete;

  bool Knows(const std::string& name) const;
  // An unknown name gives a short soft blip, never a failure. A long sound (the music) stops
  // being made once `stop` is asked for, and comes back without samples.
  Pcm Render(const std::string& name, const std::stop_token& stop = {}) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace art
