/*
 * Sums the playing voices into 16-bit stereo and brings clips to the output rate. MixVoices takes
 * one sample per frame from a voice without resampling, so the samples must already be at the
 * output's rate, as ToMixRate returns them. SoftLimit bends each frame's sum before it becomes an
 * integer.
 */
#include "platform/audio/Mixing.h"

#include <algorithm>
#include <cmath>

namespace platform {

float SoftLimit(float sum) {
  const float size = std::fabs(sum);
  if (size <= kMixKnee) return sum;
  // tanh leaves the knee at the slope of 1 and never reaches 1, so the bend has no corner and
  // stays below the ceiling.
  constexpr float room = kMixCeiling - kMixKnee;
  // A sum of 1.0 gives 0.6 + 0.35 * tanh(0.4 / 0.35), about 0.885.
  const float bent = kMixKnee + room * std::tanh((size - kMixKnee) / room);
  return std::copysign(std::min(bent, kMixCeiling), sum);
}

void MixVoices(std::span<Voice> voices, std::span<std::int16_t> stereo) {
  const std::size_t frames = stereo.size() / 2;
  for (std::size_t f = 0; f < frames; ++f) {
    float sum = 0;
    for (Voice& v : voices) {
      if (!v.Playing()) continue;
      if (v.position >= v.length) {
        // An empty looping voice is freed too: rewinding it would still leave no sample to read.
        if (!v.loop || v.length == 0) {
          v = {};
          continue;
        }
        v.position = 0;
      }
      sum += v.samples[v.position++] * v.gain;
    }
    const auto sample = static_cast<std::int16_t>(std::lround(SoftLimit(sum) * 32767.0f));
    stereo[2 * f] = sample;
    stereo[2 * f + 1] = sample;
  }
  // A sound that ends with the last frame is free now, not a callback later.
  for (Voice& v : voices)
    if (v.Playing() && v.position >= v.length && !v.loop) v = {};
}

std::vector<float> ToMixRate(std::span<const std::int16_t> samples, int fromRate, int toRate) {
  const auto value = [&](std::size_t i) { return static_cast<float>(samples[i]) / 32768.0f; };
  if (samples.empty() || fromRate <= 0 || toRate <= 0) return {};
  if (fromRate == toRate) {
    std::vector<float> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = value(i);
    return out;
  }
  const double step = static_cast<double>(fromRate) / toRate;
  // Three samples going from 24000 to 48000 step by 0.5 and give six; the last, at 2.5, has no
  // right neighbour and repeats sample 2.
  const auto count = static_cast<std::size_t>(std::ceil(static_cast<double>(samples.size()) / step));
  std::vector<float> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto before = std::min(static_cast<std::size_t>(at), samples.size() - 1);
    const std::size_t after = std::min(before + 1, samples.size() - 1);
    const auto part = static_cast<float>(at - static_cast<double>(before));
    out[i] = value(before) + (value(after) - value(before)) * part;
  }
  return out;
}

}  // namespace platform
