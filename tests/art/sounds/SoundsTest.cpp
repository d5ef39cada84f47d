/*
 * Renders sounds by name and measures the samples: length, peak, mean, edges and equality. Names
 * come from the tables of Names.md through NamesOf or are spelled out in the tests. The small
 * helpers turn a Pcm into one number each, and limits depend on the name's prefix, since music,
 * jingles, voices and other sounds have different lengths. Distinct sounds are counted by putting
 * whole sample vectors into a set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "art/ContentFixture.h"
#include "art/NameList.h"
#include "art/sounds/SoundGenerator.h"

namespace {

namespace fs = std::filesystem;

const art::ArtContent kFixture = art::testing::FixtureContent();

// Each sample counts as one moment in time, so 44100 samples at 44100 Hz are one second.
double Seconds(const art::Pcm& p) { return static_cast<double>(p.samples.size()) / p.sampleRate; }

int Peak(const art::Pcm& p) {
  int peak = 0;
  // Widened to int first, so -32768 becomes 32768, a value that 16 bits can't hold.
  for (std::int16_t s : p.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Needs at least one sample, as it divides by their number. A mean far from 0 shows that the wave
// sits off centre.
double Mean(const art::Pcm& p) {
  double sum = 0;
  for (std::int16_t s : p.samples) sum += s;
  return sum / static_cast<double>(p.samples.size());
}

class SoundsTest : public ::testing::Test {
 protected:
  art::SoundGenerator sounds{kFixture};
};

TEST_F(SoundsTest, EveryListedSoundIsAudibleCleanAndOfItsLength) {
  const std::vector<std::string> names = art::testing::NamesOf("Sounds");
  // Fails if the list could not be read, which would otherwise leave the loop with nothing to
  // check.
  ASSERT_GT(names.size(), 200u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(sounds.Knows(name));
    const art::Pcm p = sounds.Render(name);
    ASSERT_EQ(p.sampleRate, 44100);
    // Stops the test here, because front, back and Mean below all need samples.
    ASSERT_FALSE(p.samples.empty());
    EXPECT_GT(Peak(p), 8000) << "too quiet";
    // Strictly below full scale: even one sample at 32767 counts as clipped.
    EXPECT_LT(Peak(p), 32767) << "clipped";
    EXPECT_LT(std::abs(Mean(p)), 100.0) << "DC offset";
    const bool music = name.rfind("music/", 0) == 0;
    if (!music) {
      // Faded in and out, so starting or stopping it never clicks.
      EXPECT_LT(std::abs(p.samples.front()), 200);
      EXPECT_LT(std::abs(p.samples.back()), 200);
    }
    if (music) {
      EXPECT_GE(Seconds(p), 20.0);
      EXPECT_LE(Seconds(p), 40.0);
    } else if (name.rfind("sound/jingle/", 0) == 0) {
      EXPECT_LT(Seconds(p), 2.5);
    } else {
      EXPECT_LT(Seconds(p), 1.2);
    }
    // Voice lines have passed the 1.2 second limit above and must also meet this tighter one.
    if (name.rfind("sound/voice/", 0) == 0) {
      EXPECT_LT(Seconds(p), 1.0);
    }
  }
}

TEST_F(SoundsTest, TheMusicRunsIntoItsOwnStartWithoutAClick) {
  const art::Pcm music = sounds.Render("music/main");
  int largestStep = 0;
  for (std::size_t i = 1; i < music.samples.size(); ++i) {
    // The subtraction is done in int, so even the widest step, 65535, doesn't overflow.
    largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 1]));
  }
  const int seam = std::abs(music.samples.front() - music.samples.back());
  // The jump from the last sample to the first is held against the steepest step inside the tune:
  // with a largest step of 4000 the seam may be at most 1000.
  EXPECT_LE(seam, largestStep / 4) << "the loop point jumps more than the tune itself does";
}

TEST_F(SoundsTest, MusicAskedToStopComesBackWithoutSamples) {
  std::stop_source stop;
  // The stop is requested before rendering starts, so the outcome doesn't depend on timing.
  stop.request_stop();
  EXPECT_TRUE(sounds.Render("music/main", stop.get_token()).samples.empty());
  EXPECT_FALSE(sounds.Render("sound/coins", stop.get_token()).samples.empty()) << "short sounds are made whole";
}

TEST_F(SoundsTest, TheSameNameAlwaysGivesTheSameSamples) {
  const art::SoundGenerator other(kFixture);
  // The unknown name is in the list too, so the fallback blip has to be repeatable as well.
  for (const char* name : {"sound/coins", "sound/gems", "sound/stars", "sound/jingle/6", "sound/voice/17/2",
                           "sound/refuse", "music/main", "no/such/sound"}) {
    SCOPED_TRACE(name);
    const art::Pcm first = sounds.Render(name);
    EXPECT_EQ(first.samples, sounds.Render(name).samples);
    EXPECT_EQ(first.samples, other.Render(name).samples);
  }
}

TEST_F(SoundsTest, EveryScrapperHasItsOwnVoiceLines) {
  std::set<std::vector<std::int16_t>> lines;
  for (int id = 0; id < 68; ++id) {
    for (int n = 0; n < 3; ++n) {
      lines.insert(sounds.Render("sound/voice/" + std::to_string(id) + "/" + std::to_string(n)).samples);
    }
  }
  // Two equal lines, whether of one scrapper or of two, would leave fewer than 204.
  EXPECT_EQ(lines.size(), 68u * 3u);
}

TEST_F(SoundsTest, JinglesGrowWithTheRarityAndDifferFromEachOther) {
  std::set<std::vector<std::int16_t>> distinct;
  double previous = 0;
  for (int rarity = 0; rarity <= 6; ++rarity) {
    const art::Pcm j = sounds.Render("sound/jingle/" + std::to_string(rarity));
    // Neighbouring rarities may be equally long; the last check makes sure that the length really
    // grows between the first and the last.
    EXPECT_GE(Seconds(j), previous) << rarity;
    previous = Seconds(j);
    distinct.insert(j.samples);
  }
  EXPECT_EQ(distinct.size(), 7u);
  EXPECT_GT(Seconds(sounds.Render("sound/jingle/6")), 1.5 * Seconds(sounds.Render("sound/jingle/0")));
}

TEST_F(SoundsTest, UnknownNamesGiveAShortSoftBlip) {
  const art::Pcm blip = sounds.Render("no/such/sound");
  EXPECT_LT(Seconds(blip), 0.2);
  EXPECT_GT(Peak(blip), 1000);
  EXPECT_LT(Peak(blip), 12000);
  // Past the end of a range, cut short, with a leading zero or with a trailing slash: all are
  // refused, and all give exactly the same blip.
  for (const char* name : {"", "sound", "sound/coin", "sound/jingle/7", "sound/jingle/-1", "sound/voice/68/0",
                           "sound/voice/0/3", "sound/voice/00/1", "music/other", "music/main/"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(sounds.Knows(name));
    EXPECT_EQ(sounds.Render(name).samples, blip.samples);
  }
}

}  // namespace
