/*
 * Renders the looping background music, 16 bars of four beats at half a second each, so 32
 * seconds. The melody and its echo are laid down first, then each bar adds bass, arpeggio and
 * drums, with the first two taking their notes from that bar's chord. Everything is mixed into one
 * buffer exactly as long as the loop, which is then filtered and finished as a loop. Rendering
 * checks the stop token as it goes and gives up with an empty result.
 */
#include <array>
#include <vector>

#include "art/sounds/SoundPieces.h"
#include "art/sounds/Synth.h"

namespace art::sounds {

using namespace synth;

namespace {

constexpr double kBpm = 120;
constexpr double kBeat = 60.0 / kBpm;
// Sizes the chord table and the buffer. The melody is written out to the same 64 beats, so
// changing this means changing both lists as well.
constexpr int kBars = 16;

struct Note {
  int midi;
  double beat;
  double beats;
};

// The bass line builds on `root` alone and the arpeggio on `tones` alone, so the two can be voiced
// apart.
struct Chord {
  int root;  // bass note
  std::array<int, 3> tones;
};

// Two eight-bar halves: a bright one, then one that leans on the minor chords and climbs back
// to the G that leads into the start again.
constexpr std::array<Chord, kBars> kChords{{
    {48, {60, 64, 67}},
    {43, {59, 62, 67}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {48, {60, 64, 67}},
    {43, {59, 62, 67}},
    {41, {57, 60, 65}},
    {43, {59, 62, 67}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {48, {60, 64, 67}},
    {43, {59, 62, 67}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {38, {57, 62, 65}},
    {43, {59, 62, 67}},
}};

// Beats count from the start of the piece, so bar n begins at beat 4n. The notes follow one
// another without gaps, and the last starts at 62 and lasts 2, ending exactly on the loop point.
// The list is built on the first call and shared after that.
const std::vector<Note>& Melody() {
  static const std::vector<Note> kMelody{
      {76, 0, 1},      {79, 1, 1},      {84, 2, 1.5},    {83, 3.5, 0.5},  {86, 4, 1},      {83, 5, 1},  {79, 6, 2},
      {81, 8, 1},      {84, 9, 1},      {88, 10, 1.5},   {86, 11.5, 0.5}, {84, 12, 1},     {81, 13, 1}, {77, 14, 2},
      {76, 16, 0.5},   {77, 16.5, 0.5}, {79, 17, 1},     {76, 18, 1},     {72, 19, 1},     {74, 20, 1}, {79, 21, 1},
      {83, 22, 1},     {86, 23, 1},     {84, 24, 1},     {81, 25, 0.5},   {79, 25.5, 0.5}, {77, 26, 1}, {81, 27, 1},
      {79, 28, 3},     {84, 32, 0.5},   {83, 32.5, 0.5}, {81, 33, 1},     {76, 34, 1},     {81, 35, 1}, {84, 36, 1.5},
      {81, 37.5, 0.5}, {77, 38, 2},     {79, 40, 1},     {76, 41, 1},     {79, 42, 1},     {84, 43, 1}, {83, 44, 1.5},
      {81, 45.5, 0.5}, {79, 46, 2},     {88, 48, 1},     {86, 49, 0.5},   {84, 49.5, 0.5}, {83, 50, 1}, {81, 51, 1},
      {81, 52, 1},     {84, 53, 1},     {89, 54, 1.5},   {88, 55.5, 0.5}, {86, 56, 1},     {89, 57, 1}, {81, 58, 1},
      {86, 59, 1},     {83, 60, 1},     {86, 61, 1},     {79, 62, 2},
  };
  return kMelody;
}

// Serves for positions and lengths alike, since beat 0 falls at second 0.
double At(double beat) { return beat * kBeat; }

}  // namespace

Pcm Music(const std::stop_token& stop) {
  // No room is left for a tail, because whatever passes the end is wrapped round to the start.
  Buffer b = Silence(At(kBars * 4));
  Seed noise("music/main");
  // Every part wraps round the end, so ringing notes and tails carry into the start.
  constexpr bool kWrap = true;

  for (const Note& n : Melody()) {
    // Checked for each note and again for each bar, so a request to stop takes effect without
    // waiting for the whole render. The caller must take an empty result to mean cancelled.
    if (stop.stop_requested()) return {};
    Add(b,
        Tone{.wave = Wave::Pulse,
             .freq = NoteHz(n.midi),
             .start = At(n.beat),
             .length = At(n.beats) * 0.85,
             .attack = 0.01,
             .decay = 0.15,
             .sustain = 0.6,
             .release = 0.12,
             .gain = 0.2,
             .vibratoHz = 5,
             .vibratoCents = n.beats >= 1 ? 14.0 : 4.0,
             .duty = 0.3},
        kWrap);
    // A quiet echo a dotted eighth later gives the lead some room.
    Add(b,
        Tone{.wave = Wave::Triangle,
             .freq = NoteHz(n.midi),
             .start = At(n.beat + 0.75),
             .length = At(n.beats) * 0.6,
             .attack = 0.01,
             .decay = 0.15,
             .sustain = 0.5,
             .release = 0.1,
             .gain = 0.07},
        kWrap);
  }
  for (int bar = 0; bar < kBars; ++bar) {
    if (stop.stop_requested()) return {};
    const Chord& c = kChords[static_cast<std::size_t>(bar)];
    const double first = bar * 4.0;
    // A bouncing root, fifth and octave in eighth notes.
    static constexpr std::array<int, 8> kBassSteps{0, 0, 7, 12, 0, 0, 7, 12};
    // Eight half-beat steps fill the bar. A root of 48 plays 48, 48, 55, 60 twice, each note held
    // for 0.42 of a beat so that the line bounces.
    for (int i = 0; i < 8; ++i) {
      Add(b,
          Tone{.wave = Wave::Triangle,
               .freq = NoteHz(c.root + kBassSteps[static_cast<std::size_t>(i)]),
               .start = At(first + i * 0.5),
               .length = At(0.42),
               .attack = 0.004,
               .decay = 0.12,
               .sustain = 0.55,
               .release = 0.05,
               .gain = 0.34},
          kWrap);
    }
    // Chords as a soft sixteenth-note arpeggio, the chiptune way.
    for (int i = 0; i < 16; ++i) {
      // Steps through the three tones, then repeats them an octave up. The chord 60, 64, 67 gives
      // 60, 64, 67, 72, 76, 79 and starts over. Since 16 is not a multiple of 6, the last round in
      // the bar stops after four notes.
      const int tone = c.tones[static_cast<std::size_t>(i % 3)] + (i % 6 >= 3 ? 12 : 0);
      Add(b,
          Tone{.wave = Wave::Square,
               .freq = NoteHz(tone),
               .start = At(first + i * 0.25),
               .length = At(0.18),
               .attack = 0.003,
               .decay = 0.06,
               .sustain = 0.35,
               .release = 0.04,
               .gain = 0.055},
          kWrap);
    }
    for (int beat = 0; beat < 4; ++beat) {
      const double t = At(first + beat);
      // Beats 0 and 2 get a low drum. Beats 1 and 3 get a noise burst with a short, higher thump
      // for body, in the manner of a snare.
      if (beat % 2 == 0) {
        AddThump(b, t, 150, 48, 0.28, 0.55, kWrap);
      } else {
        Add(b, Hiss{.start = t, .length = 0.16, .fromHz = 1900, .toHz = 1500, .q = 0.7, .attack = 0.001, .gain = 0.32},
            noise, kWrap);
        AddThump(b, t, 220, 160, 0.08, 0.12, kWrap);
      }
      // An extra drum half a beat after the last beat of every fourth bar leads into the next
      // group of bars.
      if (bar % 4 == 3 && beat == 3) AddThump(b, t + At(0.5), 150, 48, 0.2, 0.4, kWrap);
      // Ticks twice per beat, quieter on the offbeat to keep the pulse clear.
      for (int half = 0; half < 2; ++half) {
        Add(b,
            Hiss{.start = t + At(half * 0.5),
                 .length = 0.04,
                 .fromHz = 8500,
                 .toHz = 8500,
                 .q = 0.9,
                 .attack = 0.001,
                 .gain = half == 0 ? 0.1 : 0.06},
            noise, kWrap);
      }
    }
  }
  // A last chance to stop before the filter runs over the whole buffer.
  if (stop.stop_requested()) return {};
  // A soft top end: warm rather than shrill, and filtered as a loop so the seam stays smooth.
  LowPass(b, 6500, kWrap);
  return FinishLoop(b);
}

}  // namespace art::sounds
