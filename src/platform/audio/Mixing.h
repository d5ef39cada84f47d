#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// One sound playing: mono samples in -1..1 at the output's rate, where it has got to, and its
// loudness (0 when muted: it goes on playing, silently).
struct Voice {
  const float* samples = nullptr;  // nothing: the voice is free
  std::size_t length = 0;
  std::size_t position = 0;
  float gain = 0;
  bool loop = false;

  bool Playing() const { return samples != nullptr; }
};

// The loudest a mix ever gets, as a share of full scale: however many sounds peak together, the
// output stays below it, so nothing clips and no sample is ever at full scale.
inline constexpr float kMixCeiling = 0.95f;
// Sums up to here pass unchanged; above it they are bent smoothly towards the ceiling.
inline constexpr float kMixKnee = 0.6f;

// A sum of sounds brought below the ceiling: unchanged up to the knee, then a smooth bend
// that nears the ceiling without reaching it.
float SoftLimit(float sum);

// Mixes the voices into interleaved 16-bit stereo (the same in both ears), moving each on; a
// voice that comes to its end without looping is freed.
void MixVoices(std::span<Voice> voices, std::span<std::int16_t> stereo);

// 16-bit mono samples at `fromRate` as samples in -1..1 at `toRate` (linear in between).
std::vector<float> ToMixRate(std::span<const std::int16_t> samples, int fromRate, int toRate);

}  // namespace platform
