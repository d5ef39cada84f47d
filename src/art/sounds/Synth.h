#pragma once

#include <cstdint>
#include <vector>

#include "art/Seed.h"
#include "art/sounds/SoundGenerator.h"

// A small synthesiser: band-limited oscillators, envelopes, a few filters and noise, mixing
// into a float buffer that is finished into 16-bit samples.
namespace art::synth {

inline constexpr int kRate = 44100;

using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Pulse, Saw };

// One note. Times are in seconds; `length` is how long it is held before it is released.
struct Tone {
  Wave wave = Wave::Sine;
  double freq = 440;
  double glideTo = 0;  // when above 0, the pitch slides there (exponentially) while held
  double start = 0;
  double length = 0.2;
  double attack = 0.004;
  double decay = 0.08;
  double sustain = 0.7;
  double release = 0.05;
  double gain = 0.5;
  double vibratoHz = 0;
  double vibratoCents = 0;
  double duty = 0.25;  // of a pulse wave
  double ringHz = 0;   // when above 0, ring-modulated by a square at this rate (robot voices)
};

// A struck metal partial series: `ratios` of the base frequency, each fading on its own.
struct Bell {
  double freq = 1000;
  double start = 0;
  double decay = 0.4;  // seconds to fall to about a third
  double gain = 0.5;
  std::vector<double> ratios{1, 2.76, 5.4, 8.93};
  std::vector<double> levels{1, 0.5, 0.25, 0.12};
};

// A burst of noise through a resonant band-pass whose centre moves from `fromHz` to `toHz`.
struct Hiss {
  double start = 0;
  double length = 0.2;
  double fromHz = 2000;
  double toHz = 2000;
  double q = 1.2;
  double attack = 0.005;
  double gain = 0.3;
};

// Equal-tempered frequency of a MIDI note number.
double NoteHz(double midi);

// Adds into `out`; with `wrap`, samples past the end continue at the start (for loops).
void Add(Buffer& out, const Tone& t, bool wrap = false);
void Add(Buffer& out, const Bell& b, bool wrap = false);
void Add(Buffer& out, const Hiss& h, Seed& noise, bool wrap = false);
// A drum: a sine whose pitch drops fast, for kicks and toms.
void AddThump(Buffer& out, double start, double fromHz, double toHz, double length, double gain, bool wrap = false);

// A buffer of `seconds` silence.
Buffer Silence(double seconds);

// One-pole low-pass over the buffer; `loop` filters it as the loop it is (no seam).
void LowPass(Buffer& b, double cutoffHz, bool loop = false);

// Removes the DC offset, fades the ends (not for loops), normalises the peak to `peak` (0 to 1)
// and converts to 16-bit samples.
Pcm Finish(Buffer b, double peak = 0.89, double fadeSeconds = 0.004);
Pcm FinishLoop(Buffer b, double peak = 0.85);

}  // namespace art::synth
