/*
 * Synthesizes short interface and reward sounds. Each function starts from a silent Buffer of
 * fixed length in seconds, mixes in layers of Tone, Bell and Hiss at chosen start times, and hands
 * the result to Finish, which yields the Pcm. Sounds with noise make a Seed from their own name
 * and pass it to their Hiss layers; some also draw start times from it, so reordering those calls
 * changes the result. Where LowPass is used it comes after the last layer, because it works on the
 * mix so far.
 */
#include "art/sounds/SoundPieces.h"
#include "art/sounds/Synth.h"

namespace art::sounds {

using namespace synth;

Pcm Coins() {
  // Two bright strikes a fourth apart, like coins landing on a metal tray.
  Buffer b = Silence(0.8);
  Seed noise("sound/coins");
  Add(b, Hiss{.length = 0.012, .fromHz = 6000, .toHz = 6000, .q = 0.8, .attack = 0.001, .gain = 0.5}, noise);
  Add(b, Bell{.freq = NoteHz(95), .decay = 0.28, .gain = 0.6});
  // This click shares its start of 0.075 with the second bell, so the two are heard as one strike;
  // move them together.
  Add(b, Hiss{.start = 0.075, .length = 0.012, .fromHz = 7000, .toHz = 7000, .q = 0.8, .attack = 0.001, .gain = 0.4},
      noise);
  Add(b, Bell{.freq = NoteHz(100), .start = 0.075, .decay = 0.36, .gain = 0.7});
  return Finish(b);
}

Pcm Gems() {
  // A quick upward run of glassy chimes with a glitter of high noise over it.
  Buffer b = Silence(1.1);
  Seed noise("sound/gems");
  const double notes[] = {84, 88, 91, 96, 100};
  // Chimes start 55 ms apart, the last at 0.22, and ring over one another. The partials at 3.01
  // and 4.17 are not whole multiples of the pitch, which gives the glassy colour.
  for (int i = 0; i < 5; ++i) {
    Add(b, Bell{.freq = NoteHz(notes[i]),
                .start = i * 0.055,
                .decay = 0.35,
                .gain = 0.45,
                .ratios = {1, 3.01, 4.17},
                .levels = {1, 0.25, 0.15}});
    // A short tone 12 notes up doubles the chime. Sustain 0 lets it fade after the attack, so it
    // only brightens the strike.
    Add(b, Tone{.freq = NoteHz(notes[i] + 12),
                .start = i * 0.055,
                .length = 0.05,
                .attack = 0.002,
                .decay = 0.2,
                .sustain = 0,
                .release = 0.1,
                .gain = 0.12});
  }
  for (int i = 0; i < 9; ++i) {
    // The random part is at most half the 0.08 spacing, so the grains stay in order but sound
    // irregular. The last one starts by 0.78 and ends by 0.81, well within the buffer.
    Add(b,
        Hiss{.start = 0.1 + i * 0.08 + noise.Range(0, 0.04),
             .length = 0.03,
             .fromHz = 7500,
             .toHz = 8500,
             .q = 3,
             .attack = 0.001,
             .gain = 0.18},
        noise);
  }
  return Finish(b);
}

Pcm StarPoints() {
  // A whoosh rising through the air, then a shimmer that settles.
  Buffer b = Silence(1.05);
  Seed noise("sound/stars");
  Add(b, Hiss{.length = 0.5, .fromHz = 250, .toHz = 3500, .q = 1.6, .attack = 0.2, .gain = 0.9}, noise);
  const double chord[] = {96, 100, 103, 108};
  // The chord enters at 0.28, while the whoosh still runs until 0.5, so the two blend instead of
  // leaving a gap. Its notes follow at 30 ms intervals.
  for (int i = 0; i < 4; ++i) {
    Add(b, Tone{.freq = NoteHz(chord[i]),
                .start = 0.28 + i * 0.03,
                .length = 0.35,
                .attack = 0.03,
                .decay = 0.3,
                .sustain = 0.6,
                .release = 0.35,
                .gain = 0.14,
                .vibratoHz = 11,
                .vibratoCents = 25});
  }
  Add(b,
      Bell{.freq = NoteHz(108), .start = 0.3, .decay = 0.3, .gain = 0.3, .ratios = {1, 2, 3}, .levels = {1, 0.3, 0.1}});
  return Finish(b);
}

Pcm Points() {
  // Two quick rising pulse blips and a soft ping: upgrade points charging into a scrapper.
  Buffer b = Silence(0.45);
  // The first blip glides from note 76 to 79 and the second from 83 to 86, so the second begins
  // above the end of the first.
  for (int i = 0; i < 2; ++i) {
    Add(b, Tone{.wave = Wave::Pulse,
                .freq = NoteHz(76 + 7 * i),
                .glideTo = NoteHz(79 + 7 * i),
                .start = i * 0.07,
                .length = 0.06,
                .attack = 0.002,
                .decay = 0.05,
                .sustain = 0.4,
                .release = 0.04,
                .gain = 0.3,
                .duty = 0.3});
  }
  // Starting at 0.14, the ping falls on the third beat of the 0.07 rhythm set by the blips.
  Add(b, Bell{.freq = NoteHz(95), .start = 0.14, .decay = 0.16, .gain = 0.28, .ratios = {1, 2.01}, .levels = {1, 0.2}});
  return Finish(b, 0.75);
}

Pcm StarPower() {
  // A long glittering sweep up to a held major chord under a ringing bell: a star power, rarer
  // and grander than any currency.
  Buffer b = Silence(1.15);
  Seed noise("sound/star-power");
  Add(b, Hiss{.length = 0.45, .fromHz = 400, .toHz = 6000, .q = 2.2, .attack = 0.3, .gain = 0.7}, noise);
  // The saw climbs from note 60 to 84 in 0.4 seconds, arriving on the chord's lowest note at the
  // moment the chord starts. Changing its length or target means changing the chord's start as
  // well.
  Add(b, Tone{.wave = Wave::Saw,
              .freq = NoteHz(60),
              .glideTo = NoteHz(84),
              .length = 0.4,
              .attack = 0.05,
              .decay = 0.2,
              .sustain = 0.6,
              .release = 0.05,
              .gain = 0.12});
  const double chord[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) {
    Add(b, Tone{.wave = Wave::Triangle,
                .freq = NoteHz(chord[i]),
                .start = 0.4 + i * 0.025,
                .length = 0.35,
                .attack = 0.01,
                .decay = 0.25,
                .sustain = 0.55,
                .release = 0.3,
                .gain = 0.16,
                .vibratoHz = 7,
                .vibratoCents = 18});
  }
  Add(b, Bell{.freq = NoteHz(103), .start = 0.4, .decay = 0.35, .gain = 0.3});
  // The sparkles begin just after the chord and the last ends by about 0.91, leaving the tail of
  // the buffer to the ringing notes.
  for (int i = 0; i < 6; ++i) {
    Add(b, Hiss{.start = 0.45 + i * 0.08 + noise.Range(0, 0.03),
                .length = 0.025,
                .fromHz = 8000,
                .toHz = 9000,
                .q = 3,
                .attack = 0.001,
                .gain = 0.15},
        noise);
  }
  return Finish(b);
}

Pcm Click() {
  Buffer b = Silence(0.04);
  Seed noise("sound/click");
  // A noise burst of 4 ms gives the contact and the 12 ms tone below gives it a pitch; with
  // sustain 0 the tone does not hold.
  Add(b, Hiss{.length = 0.004, .fromHz = 4000, .toHz = 4000, .q = 0.8, .attack = 0.0005, .gain = 0.4}, noise);
  Add(b,
      Tone{.freq = 1700, .length = 0.012, .attack = 0.001, .decay = 0.01, .sustain = 0, .release = 0.015, .gain = 0.5});
  return Finish(b, 0.7, 0.001);
}

Pcm Refuse() {
  // Two short low buzzes: a friendly "nuh-uh".
  Buffer b = Silence(0.42);
  for (int i = 0; i < 2; ++i) {
    // Buzzes start 0.19 apart and last 0.12. The pitch sags from 110 to 104 Hz within each one.
    Tone buzz{.wave = Wave::Square,
              .freq = 110,
              .glideTo = 104,
              .start = i * 0.19,
              .length = 0.12,
              .attack = 0.005,
              .decay = 0.05,
              .sustain = 0.8,
              .release = 0.03,
              .gain = 0.35};
    Add(b, buzz);
    // A slightly detuned saw under it makes the buzz rasp.
    buzz.wave = Wave::Saw;
    // Only wave, pitch and gain change, so the saw keeps the square's timing and envelope. It lies
    // 1.5 Hz above at the start and 1 Hz above at the end.
    buzz.freq = 111.5;
    buzz.glideTo = 105;
    buzz.gain = 0.25;
    Add(b, buzz);
  }
  // Filtering the finished mix dulls the upper harmonics of both the square and the saw.
  LowPass(b, 900);
  return Finish(b, 0.8);
}

Pcm Unlock() {
  // A latch clacks open, then two rising chimes.
  Buffer b = Silence(0.8);
  Seed noise("sound/unlock");
  Add(b, Hiss{.length = 0.03, .fromHz = 1800, .toHz = 900, .q = 1.5, .attack = 0.001, .gain = 0.9}, noise);
  AddThump(b, 0, 300, 120, 0.08, 0.5);
  Add(b, Hiss{.start = 0.06, .length = 0.02, .fromHz = 3500, .toHz = 2500, .q = 1.5, .attack = 0.001, .gain = 0.6},
      noise);
  // Both bells share these lists so that they sound like the same chime at two pitches. Entries
  // pair up by position, so the lists should stay equally long.
  const std::vector<double> ratios{1, 2, 3, 4.2};
  const std::vector<double> levels{1, 0.35, 0.15, 0.08};
  Add(b, Bell{.freq = NoteHz(79), .start = 0.12, .decay = 0.3, .gain = 0.45, .ratios = ratios, .levels = levels});
  Add(b, Bell{.freq = NoteHz(86), .start = 0.24, .decay = 0.4, .gain = 0.5, .ratios = ratios, .levels = levels});
  return Finish(b);
}

Pcm Upgrade() {
  // A fast climbing arpeggio that lands on a bright chord.
  Buffer b = Silence(1.1);
  const double run[] = {72, 76, 79, 84, 88, 91};
  // Notes start 0.05 apart and last 0.06, so neighbours overlap slightly. The last ends at 0.31,
  // just before the chord enters at 0.32.
  for (int i = 0; i < 6; ++i) {
    Add(b, Tone{.wave = Wave::Pulse,
                .freq = NoteHz(run[i]),
                .start = i * 0.05,
                .length = 0.06,
                .attack = 0.002,
                .decay = 0.05,
                .sustain = 0.5,
                .release = 0.04,
                .gain = 0.22});
  }
  // Four square waves sound at once, so each gets a gain of only 0.1; together they can add up to
  // 0.4.
  for (double note : {84.0, 88.0, 91.0, 96.0}) {
    Add(b, Tone{.wave = Wave::Square,
                .freq = NoteHz(note),
                .start = 0.32,
                .length = 0.3,
                .attack = 0.01,
                .decay = 0.3,
                .sustain = 0.4,
                .release = 0.4,
                .gain = 0.1,
                .vibratoHz = 6,
                .vibratoCents = 12});
  }
  Add(b, Bell{.freq = NoteHz(96), .start = 0.32, .decay = 0.35, .gain = 0.35});
  // Takes the edge off the pulse and square harmonics in the run and the chord alike.
  LowPass(b, 7000);
  return Finish(b);
}

Pcm Catch() {
  // A springy pop that jumps up an octave, with a bright ping on top: a scrapper snatched.
  Buffer b = Silence(0.3);
  Seed noise("sound/catch");
  Add(b, Hiss{.length = 0.01, .fromHz = 3000, .toHz = 5000, .q = 1, .attack = 0.001, .gain = 0.35}, noise);
  Add(b, Tone{.wave = Wave::Triangle,
              .freq = NoteHz(67),
              .glideTo = NoteHz(79),
              .length = 0.08,
              .attack = 0.002,
              .decay = 0.06,
              .sustain = 0.3,
              .release = 0.05,
              .gain = 0.55});
  // The ping enters at 0.05, before the slide is over at 0.08, so it seems to grow out of the pop.
  Add(b, Bell{.freq = NoteHz(91), .start = 0.05, .decay = 0.12, .gain = 0.3, .ratios = {1, 2.4}, .levels = {1, 0.3}});
  return Finish(b, 0.8);
}

Pcm Tick() {
  // A dry wooden tick for the last seconds of a timer.
  Buffer b = Silence(0.08);
  Seed noise("sound/tick");
  Add(b, Hiss{.length = 0.006, .fromHz = 2500, .toHz = 2500, .q = 2, .attack = 0.0005, .gain = 0.5}, noise);
  // Decay equals the length and sustain is 0, so the tone has died away by its end and leaves no
  // held pitch.
  Add(b, Tone{.freq = 1250, .length = 0.02, .attack = 0.001, .decay = 0.02, .sustain = 0, .release = 0.02, .gain = 0.5});
  return Finish(b, 0.6, 0.002);
}

// A single plain tone without noise, so no Seed is needed.
Pcm Blip() {
  Buffer b = Silence(0.09);
  Add(b,
      Tone{.freq = 880, .length = 0.05, .attack = 0.004, .decay = 0.03, .sustain = 0.5, .release = 0.03, .gain = 0.5});
  return Finish(b, 0.25);
}

}  // namespace art::sounds
