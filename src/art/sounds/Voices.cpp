/*
 * Builds a scrapper's chirps from its look and a line number. Body and head set the base pitch,
 * and the body also picks the wave. One Seed, from the id alone, gives traits shared by all its
 * lines; another, with the line added, shapes the syllables. Each syllable glides on from the
 * pitch where the last one ended, and the mix is then trimmed, dulled and finished.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/sounds/SoundPieces.h"
#include "art/sounds/Synth.h"

namespace art::sounds {

using namespace synth;

namespace {

// Big, heavy builds speak low; small, light ones chirp high.
double BasePitch(const Look& look) {
  // Both tables are read by enum value, so their order must follow Body and Head.
  static constexpr std::array<double, 7> kByBody{300, 240, 340, 175, 420, 155, 390};
  static constexpr std::array<double, 6> kByHead{1.06, 1.0, 0.97, 1.1, 0.88, 0.93};
  return kByBody[static_cast<std::size_t>(look.body)] * kByHead[static_cast<std::size_t>(look.head)];
}

Wave VoiceWave(const Look& look) {
  switch (look.body) {
    case Body::Boxy:
    case Body::Treads:
      return Wave::Square;
    case Body::Wide:
    case Body::Crawler:
      return Wave::Saw;
    default:
      return Wave::Pulse;
  }
}

}  // namespace

Pcm Voice(const Look& look, int line) {
  // The draws from `own` depend on their order: adding or moving one changes the voices.
  Seed own("voice/" + std::to_string(look.id));
  const double base = BasePitch(look) * own.Range(0.88, 1.14);
  const double ring = 28 + static_cast<double>(look.arms) * 9 + own.Range(0, 8);
  const double bright = own.Range(1800, 4200);
  const double duty = own.Range(0.15, 0.45);
  Seed seed("voice/" + std::to_string(look.id) + "/" + std::to_string(line));

  Buffer b = Silence(0.95);
  const int syllables = 3 + seed.Below(4);
  double at = 0.01;
  double pitch = seed.Range(-3, 4);
  for (int i = 0; i < syllables; ++i) {
    const double length = seed.Range(0.045, 0.1);
    // In semitones from the base. The limits hold the walk in range, but the last syllable may
    // leave it: 9 + 9 gives 18.
    double next = std::clamp(pitch + seed.Range(-5, 6), -6.0, 9.0);
    if (i == syllables - 1) {
      // Line 0 ends on a rise, line 1 asks with a high slide, line 2 drops contentedly.
      next = line == 0 ? pitch + 5 : (line == 1 ? pitch + 9 : pitch - 6);
    }
    Add(b, Tone{.wave = VoiceWave(look),
                .freq = base * std::pow(2.0, pitch / 12),
                .glideTo = base * std::pow(2.0, next / 12),
                .start = at,
                .length = length,
                .attack = 0.006,
                .decay = 0.04,
                .sustain = 0.75,
                .release = 0.025,
                .gain = 0.4,
                .duty = duty,
                .ringHz = ring});
    at += length + seed.Range(0.012, 0.04);
    pitch = next;
  }
  if (line == 2) {
    // A two-note beep to sign off.
    for (int k = 0; k < 2; ++k) {
      Add(b, Tone{.freq = base * 2 * (k == 0 ? 1.5 : 1.0),
                  .start = at + k * 0.07,
                  .length = 0.05,
                  .attack = 0.003,
                  .decay = 0.03,
                  .sustain = 0.6,
                  .release = 0.02,
                  .gain = 0.25});
    }
    at += 0.16;
  }
  // The extra 0.04 s leaves room for the last syllable's 0.025 s release; min keeps resize from
  // lengthening the buffer.
  b.resize(std::min(b.size(), static_cast<std::size_t>((at + 0.04) * kRate)));
  LowPass(b, bright);
  return Finish(b);
}

}  // namespace art::sounds
