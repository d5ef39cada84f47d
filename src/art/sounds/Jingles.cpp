/*
 * Synthesizes the short reveal tune for a rarity. ScoreOf supplies tempo, melody and bass in
 * beats, and Jingle converts these to seconds and mixes them into one buffer. Further layers join
 * as the rarity rises, most of them timed from the start of the last melody note, the landing. The
 * finished mix is low-passed as a whole and handed to Finish.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "art/sounds/SoundPieces.h"
#include "art/sounds/Synth.h"

namespace art::sounds {

using namespace synth;

namespace {

struct Note {
  double midi;
  double beat;
  double beats;
};

// The melody must not be empty and its final note must come last, because Jingle takes the landing
// and the total length from back(). The bass may be empty.
struct Score {
  double bpm;
  std::vector<Note> melody;
  std::vector<Note> bass;  // roots under the melody
};

// Each rarity's tune: longer, lower-starting and more dramatic as the rarity rises. All land on
// a C major chord so the reveal always ends bright.
Score ScoreOf(int rarity) {
  switch (rarity) {
    case 0:
      return {170, {{72, 0, 0.5}, {76, 0.5, 0.5}, {79, 1, 0.5}, {84, 1.5, 1}}, {}};
    case 1:
      return {165, {{67, 0, 0.5}, {72, 0.5, 0.5}, {76, 1, 0.5}, {79, 1.5, 0.5}, {84, 2, 1.25}}, {{48, 2, 1.25}}};
    case 2:
      return {160,
              {{72, 0, 0.5}, {76, 0.5, 0.5}, {79, 1, 0.5}, {76, 1.5, 0.5}, {81, 2, 0.5}, {84, 2.5, 1.5}},
              {{45, 2, 0.5}, {48, 2.5, 1.5}}};
    case 3:
      // The first three notes are a triplet, spaced a third of a beat apart.
      return {
          150,
          {{67, 0, 0.33}, {72, 0.33, 0.33}, {76, 0.67, 0.33}, {79, 1, 1}, {77, 2, 0.5}, {81, 2.5, 0.5}, {84, 3, 1.5}},
          {{48, 0, 2}, {41, 2, 1}, {48, 3, 1.5}}};
    case 4:
      return {156,
              {{69, 0, 0.5},
               {72, 0.5, 0.5},
               {76, 1, 0.5},
               {81, 1.5, 0.75},
               {79, 2.25, 0.5},
               {83, 2.75, 0.5},
               {86, 3.25, 0.5},
               {84, 3.75, 1.25}},
              {{45, 0, 2.25}, {43, 2.25, 1.5}, {48, 3.75, 1.25}}};
    // Serves rarity 5 and any value without its own case. Rarity 6 shares this tune and is set
    // apart only by the extra layers in Jingle.
    default:
      return {128,
              {{67, 0, 0.25},
               {67, 0.25, 0.25},
               {67, 0.5, 0.25},
               {72, 0.75, 1},
               {76, 1.75, 0.5},
               {79, 2.25, 0.5},
               {84, 2.75, 1.5}},
              {{36, 0, 0.75}, {48, 0.75, 1}, {43, 1.75, 1}, {48, 2.75, 1.5}}};
  }
}

}  // namespace

Pcm Jingle(int rarity) {
  const Score score = ScoreOf(rarity);
  const double beat = 60.0 / score.bpm;
  const Note& last = score.melody.back();
  const double end = (last.beat + last.beats) * beat;
  // The extra 0.45 seconds make room for the last note to ring out. Rarity 0 ends at 2.5 beats of
  // 0.353 seconds, so it gets about 1.33 seconds, while rarity 5 comes to about 2.44, just under
  // the cap.
  Buffer b = Silence(std::min(2.45, end + 0.45));
  Seed noise("sound/jingle/" + std::to_string(rarity));

  const Wave lead = rarity < 3 ? Wave::Pulse : (rarity < 5 ? Wave::Square : Wave::Saw);
  for (const Note& n : score.melody) {
    // Holding a note for 90% of its time separates repeated pitches, such as the three opening
    // notes of the highest tune.
    const double at = n.beat * beat, held = n.beats * beat * 0.9;
    // Compares addresses, so the loop has to go over the score's own notes by reference. Copies
    // would never match.
    const bool isLast = &n == &last;
    Tone t{.wave = lead,
           .freq = NoteHz(n.midi),
           .start = at,
           .length = held,
           .attack = 0.004,
           .decay = 0.12,
           .sustain = 0.65,
           .release = isLast ? 0.35 : 0.05,
           .gain = 0.3};
    if (n.beats >= 1) {
      t.vibratoHz = 5.5;
      t.vibratoCents = 15;
    }
    Add(b, t);
    if (rarity >= 4) {
      // Doubled an octave down for weight.
      t.freq = NoteHz(n.midi - 12);
      // Timing, envelope and any vibrato carry over from the lead tone already added.
      t.wave = Wave::Pulse;
      t.duty = 0.4;
      t.gain = 0.16;
      Add(b, t);
    }
    if (rarity >= 5) Add(b, Bell{.freq = NoteHz(n.midi + 12), .start = at, .decay = 0.15, .gain = 0.08});
  }
  for (const Note& n : score.bass) {
    Add(b, Tone{.wave = Wave::Triangle,
                .freq = NoteHz(n.midi),
                .start = n.beat * beat,
                .length = n.beats * beat * 0.9,
                .decay = 0.2,
                .sustain = 0.6,
                .release = 0.2,
                .gain = 0.45});
  }
  const double landing = last.beat * beat;
  if (rarity >= 2) {
    // A C major chord swells under the final note, each tone getting louder with rarity, from 0.08
    // at 2 to 0.12 at 6.
    for (double note : {60.0, 64.0, 67.0, 72.0}) {
      Add(b, Tone{.wave = Wave::Square,
                  .freq = NoteHz(note),
                  .start = landing,
                  .length = last.beats * beat,
                  .attack = 0.03,
                  .decay = 0.3,
                  .sustain = 0.5,
                  .release = 0.35,
                  .gain = 0.06 + 0.01 * rarity});
    }
  }
  if (rarity >= 3) {
    for (const Note& n : score.melody) {
      // Puts a thump under the opening note and each note of a beat or longer. For rarity 3 that
      // means beats 0, 1 and 3.
      if (n.beats >= 1 || &n == &score.melody.front()) AddThump(b, n.beat * beat, 160, 50, 0.3, 0.6);
    }
    Add(b, Hiss{.start = landing, .length = 0.9, .fromHz = 7000, .toHz = 5000, .q = 0.7, .attack = 0.002, .gain = 0.15},
        noise);
  }
  if (rarity >= 5) {
    // A snare roll into the last chord.
    for (int i = 0; i < 6; ++i) {
      // Six hits fill the beat before the landing, the last one a sixth of a beat early. At 128
      // beats a minute they are 0.078 seconds apart, so the 0.06 second bursts stay distinct while
      // their gain climbs from 0.15 to 0.4.
      const double at = landing - beat + i * beat / 6;
      Add(b,
          Hiss{.start = at,
               .length = 0.06,
               .fromHz = 2500,
               .toHz = 1800,
               .q = 0.8,
               .attack = 0.001,
               .gain = 0.15 + 0.05 * i},
          noise);
    }
  }
  if (rarity == 6) {
    // Chromatic: a glittering run up over the last chord.
    const double run[] = {84, 88, 91, 96, 100, 103, 108, 112};
    // The bells start 45 milliseconds apart, the last about 0.37 seconds after the landing.
    for (int i = 0; i < 8; ++i) {
      Add(b, Bell{.freq = NoteHz(run[i]),
                  .start = landing + 0.05 + i * 0.045,
                  .decay = 0.25,
                  .gain = 0.16,
                  .ratios = {1, 2.0, 3.0},
                  .levels = {1, 0.3, 0.1}});
    }
    Add(b, Hiss{.length = 0.5, .fromHz = 400, .toHz = 5000, .q = 1.4, .attack = 0.3, .gain = 0.4}, noise);
  }
  LowPass(b, 9000);
  return Finish(b);
}

}  // namespace art::sounds
