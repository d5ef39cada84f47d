/*
 * Each sound is summed, voice by voice, into a float buffer that becomes 16-bit samples only at
 * the end. The Add functions and AddThump compute their samples in order and pass them to a
 * Writer, which places them from the start time and adds them to what is there, so overlapping
 * voices mix. LowPass changes the buffer in place, so voices added after it stay unfiltered.
 * Finish or FinishLoop comes last, since the scale depends on the loudest sample of the whole mix.
 */
#include "art/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::synth {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// PolyBLEP: smooths the jump of a saw or square so it does not alias into a harsh buzz.
double Blep(double t, double dt) {
  // `t` is the phase from 0 to 1 and `dt` its step per sample; only the sample on either side of
  // the jump is changed. At t = 0 this gives -1, which puts a saw at 0, midway through its jump.
  // `dt` may not pass 0.5, or the two ranges would overlap.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// For phases, which only ever step forwards by less than a cycle.
double Wrap01(double x) { return x >= 1 ? x - 1 : x; }

double Oscillator(Wave wave, double phase, double dt, double duty) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTau * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw:
      return 2 * phase - 1 - Blep(phase, dt);
    case Wave::Square:
      return (phase < 0.5 ? 1 : -1) + Blep(phase, dt) - Blep(Wrap01(phase + 0.5), dt);
    case Wave::Pulse:
      // The fall comes at `duty`, so the second correction is shifted to have its zero there: with
      // duty 0.25, phase 0.25 gives 1, which wraps to 0.
      return (phase < duty ? 1 : -1) + Blep(phase, dt) - Blep(Wrap01(phase + 1 - duty), dt);
  }
  return 0;
}

// Writes the samples of a sound that starts at `start` seconds, dropping or wrapping what
// falls outside the buffer.
class Writer {
 public:
  Writer(Buffer& out, double start, bool wrap) : out_(out), wrap_(wrap) {
    const auto size = static_cast<long long>(out_.size());
    at_ = std::llround(start * kRate);
    // `%` keeps the sign of a negative start, hence the second round: in a buffer of 100, -30
    // stays -30, then becomes 70.
    if (wrap_ && size > 0) at_ = ((at_ % size) + size) % size;
  }
  // The samples come one after another: each call writes the next.
  void Put(double value) {
    const auto size = static_cast<long long>(out_.size());
    // Without wrap, samples before the buffer are skipped but still counted, so a sound with a
    // negative start enters partway through its course.
    if (at_ >= 0 && at_ < size) out_[static_cast<std::size_t>(at_)] += static_cast<float>(value);
    ++at_;
    if (wrap_ && at_ == size) at_ = 0;
  }

 private:
  Buffer& out_;
  bool wrap_;
  long long at_ = 0;
};

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kRate); }

// The attack, decay, sustain and release of a tone, sample by sample, without an exp() each.
class Envelope {
 public:
  explicit Envelope(const Tone& t)
      : attack_(Samples(std::max(t.attack, 0.001))),
        held_(Samples(t.length)),
        release_(std::max<std::size_t>(1, Samples(std::max(t.release, 0.002)))),
        sustain_(t.sustain),
        fall_(std::exp(-5.0 / (std::max(t.decay, 0.001) * kRate))) {}

  double Next() {
    double level;
    if (i_ < held_) {
      if (i_ < attack_) {
        level = static_cast<double>(i_) / static_cast<double>(attack_);
      } else {
        level = sustain_ + (1 - sustain_) * decay_;
        decay_ *= fall_;
      }
      // The release starts from the level last reached, so a note let go during its attack does
      // not jump. One with no held samples stays silent.
      last_ = level;
    } else {
      level = last_ * std::max(0.0, 1 - static_cast<double>(i_ - held_) / static_cast<double>(release_));
    }
    ++i_;
    return level;
  }

 private:
  std::size_t attack_, held_, release_;
  double sustain_, fall_;
  double decay_ = 1, last_ = 0;
  std::size_t i_ = 0;
};

}  // namespace

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Buffer Silence(double seconds) { return Buffer(Samples(seconds), 0.0f); }

void Add(Buffer& out, const Tone& t, bool wrap) {
  // The release has the same 0.002 floor as in Envelope; a smaller count would cut the tone before
  // it has faded.
  const std::size_t count = Samples(t.length + std::max(t.release, 0.002));
  Writer writer(out, t.start, wrap);
  Envelope envelope(t);
  const std::size_t held = std::max<std::size_t>(1, Samples(t.length));
  // The factor for one sample, which over `held` samples multiplies up to glideTo / freq: from 440
  // to 880 Hz in 0.2 s, each of the 8820 steps is the 8820th root of 2.
  const double glide = t.glideTo > 0 ? std::pow(t.glideTo / t.freq, 1.0 / static_cast<double>(held)) : 1;
  double f = t.freq, phase = 0, ringPhase = 0, vibrato = 1;
  for (std::size_t i = 0; i < count; ++i) {
    // The vibrato moves slowly: once every 32 samples is plenty.
    if (t.vibratoHz > 0 && i % 32 == 0) {
      vibrato = std::pow(2.0, t.vibratoCents / 1200 * std::sin(kTau * t.vibratoHz * static_cast<double>(i) / kRate));
    }
    // The cap keeps the phase step within what Blep and the single subtraction of Wrap01 can
    // handle.
    const double dt = std::min(0.5, f * vibrato / kRate);
    double v = Oscillator(t.wave, phase, dt, t.duty);
    if (t.ringHz > 0) {
      v *= 0.35 + 0.65 * std::sin(kTau * ringPhase);
      ringPhase = Wrap01(ringPhase + t.ringHz / kRate);
    }
    writer.Put(v * t.gain * envelope.Next());
    phase = Wrap01(phase + dt);
    if (i < held) f *= glide;
  }
}

void Add(Buffer& out, const Bell& b, bool wrap) {
  // Six decay times leave the first partial at e^-6, about 0.25 percent, so the end is not heard
  // as a cut.
  const std::size_t count = Samples(b.decay * 6);
  const std::size_t strike = Samples(0.0015);
  Buffer ring(count, 0.0f);
  for (std::size_t k = 0; k < b.ratios.size() && k < b.levels.size(); ++k) {
    const double f = b.freq * b.ratios[k];
    // A partial at or above half the sample rate would fold back as a false lower tone: 3000 Hz
    // times 8.93 is 26790 Hz, so it is left out.
    if (f >= kRate / 2.0) continue;
    const double decay = b.decay / (1 + 0.8 * static_cast<double>(k));
    // A turning phasor and a falling level: no sin() or exp() per sample.
    const double turn = kTau * f / kRate;
    const double c = std::cos(turn), sn = std::sin(turn), fall = std::exp(-1.0 / (decay * kRate));
    double re = 1, im = 0, level = b.gain * b.levels[k];
    for (std::size_t i = 0; i < count; ++i) {
      const double onset = i < strike ? static_cast<double>(i) / static_cast<double>(strike) : 1;
      ring[i] += static_cast<float>(level * onset * im);
      // Both new parts need the old `re`, so it is replaced only after `im` is worked out.
      const double nre = re * c - im * sn;
      im = re * sn + im * c;
      re = nre;
      level *= fall;
    }
  }
  Writer writer(out, b.start, wrap);
  for (std::size_t i = 0; i < count; ++i) writer.Put(ring[i]);
}

void Add(Buffer& out, const Hiss& h, Seed& noise, bool wrap) {
  const std::size_t count = Samples(h.length);
  if (count == 0) return;
  Writer writer(out, h.start, wrap);
  double low = 0, band = 0, hz = h.fromHz, f = 0;
  const double damping = 1 / std::max(h.q, 0.5);
  const double sweep = std::pow(h.toHz / h.fromHz, 1.0 / static_cast<double>(count));
  const std::size_t attack = std::max<std::size_t>(1, Samples(h.attack));
  for (std::size_t i = 0; i < count; ++i) {
    // The coefficient needs a sin(), so it is renewed every 16 samples, while `hz` itself moves on
    // each sample.
    if (i % 16 == 0) f = 2 * std::sin(std::numbers::pi * std::min(9000.0, hz) / kRate);
    const double high = noise.Range(-1, 1) - low - damping * band;
    band += f * high;
    low += f * band;
    const double x = static_cast<double>(i) / static_cast<double>(count);
    // The squared fall is at a quarter halfway through and close to 0 at the end, so a hiss needs
    // no release.
    const double env = std::min(1.0, static_cast<double>(i) / static_cast<double>(attack)) * (1 - x) * (1 - x);
    writer.Put(band * env * h.gain);
    hz *= sweep;
  }
}

void AddThump(Buffer& out, double start, double fromHz, double toHz, double length, double gain, bool wrap) {
  const std::size_t count = Samples(length);
  Writer writer(out, start, wrap);
  // The pitch drop has a fixed pace of 0.03 s, while the loudness follows the length: from 150 to
  // 50 Hz, the pitch is near 87 Hz after 0.03 s, however long the drum.
  const double pitchFall = std::exp(-1.0 / (0.03 * kRate)), fall = std::exp(-1.0 / (length * 0.3 * kRate));
  const std::size_t onset = Samples(0.001);
  double phase = 0, bend = 1, level = gain;
  for (std::size_t i = 0; i < count; ++i) {
    const double f = toHz + (fromHz - toHz) * bend;
    const double attack = i < onset ? static_cast<double>(i) / static_cast<double>(onset) : 1;
    writer.Put(level * attack * std::sin(kTau * phase));
    phase = Wrap01(phase + f / kRate);
    bend *= pitchFall;
    level *= fall;
  }
}

void LowPass(Buffer& b, double cutoffHz, bool loop) {
  // The share of the gap to the input that is closed with each sample: about 0.13 for a cutoff of
  // 1000 Hz.
  const double a = 1 - std::exp(-kTau * cutoffHz / kRate);
  double y = 0;
  // A loop is filtered twice round, keeping the second: its start then follows its own end.
  for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
    for (float& s : b) {
      y += a * (s - y);
      if (pass == 1) s = static_cast<float>(y);
    }
  }
}

namespace {

void RemoveDc(Buffer& b) {
  if (b.empty()) return;
  double sum = 0;
  for (float s : b) sum += s;
  const auto mean = static_cast<float>(sum / static_cast<double>(b.size()));
  for (float& s : b) s -= mean;
}

Pcm ToPcm(const Buffer& b, double peak) {
  float top = 0;
  for (float s : b) top = std::max(top, std::abs(s));
  Pcm out;
  out.sampleRate = kRate;
  out.samples.reserve(b.size());
  // A silent buffer gets scale 0, which avoids a division by zero and keeps it silent.
  const double scale = top > 0 ? peak * 32767.0 / top : 0;
  for (float s : b) {
    const double v = std::clamp(s * scale, -32767.0, 32767.0);
    // The cast cuts towards zero, so half a step is added away from zero to round: -2.6 becomes
    // -3.1, then -3.
    out.samples.push_back(static_cast<std::int16_t>(v < 0 ? v - 0.5 : v + 0.5));
  }
  return out;
}

}  // namespace

Pcm Finish(Buffer b, double peak, double fadeSeconds) {
  RemoveDc(b);
  // At most half the buffer, so that the two fades of a very short sound do not overlap.
  const std::size_t fade = std::min(Samples(fadeSeconds), b.size() / 2);
  for (std::size_t i = 0; i < fade; ++i) {
    const double g = static_cast<double>(i) / static_cast<double>(fade);
    b[i] = static_cast<float>(b[i] * g);
    b[b.size() - 1 - i] = static_cast<float>(b[b.size() - 1 - i] * g);
  }
  return ToPcm(b, peak);
}

Pcm FinishLoop(Buffer b, double peak) {
  // No fade here: it would be heard as a dip each time the loop comes round.
  RemoveDc(b);
  return ToPcm(b, peak);
}

}  // namespace art::synth
