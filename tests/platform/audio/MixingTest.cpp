#include "platform/audio/Mixing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

constexpr float kMusicShare = 0.4f;
constexpr float kEffectShare = 0.6f;

// The loudest output sample, in 16-bit steps.
int Loudest(const std::vector<std::int16_t>& stereo) {
  int loudest = 0;
  for (const std::int16_t s : stereo) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  return loudest;
}

TEST(MixingTest, MusicAndAnyNumberOfEffectsAtTheirPeakStayBelowFullScale) {
  // Every sound at full scale all the way, positive and negative, the worst a sound can be.
  const std::vector<float> peak(64, 1.0f);
  const std::vector<float> trough(64, -1.0f);
  struct Case {
    int effects;
    int loudestAtLeast;  // so that the headroom does not come from silencing the mix
  };
  const Case cases[] = {{0, 13000}, {1, 28000}, {2, 30000}, {4, 30500}, {31, 30500}};
  for (const std::vector<float>* wave : {&peak, &trough}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.effects << " effects over music, " << (*wave)[0]);
      std::vector<Voice> voices{{wave->data(), wave->size(), 0, kMusicShare, true}};
      for (int e = 0; e < c.effects; ++e) voices.push_back({wave->data(), wave->size(), 0, kEffectShare, false});
      std::vector<std::int16_t> stereo(2 * 32);
      MixVoices(voices, stereo);
      EXPECT_LT(Loudest(stereo), 32767);
      EXPECT_LE(Loudest(stereo), static_cast<int>(std::lround(kMixCeiling * 32767)));
      EXPECT_GE(Loudest(stereo), c.loudestAtLeast);
    }
  }
}

TEST(MixingTest, QuietSumsPassUnchangedAndLouderOnesBendWithoutACorner) {
  for (const float sum : {0.0f, 0.25f, -0.4f, kMixKnee}) EXPECT_FLOAT_EQ(SoftLimit(sum), sum);
  float before = SoftLimit(kMixKnee);
  for (float sum = kMixKnee + 0.01f; sum < 8; sum += 0.01f) {
    const float now = SoftLimit(sum);
    EXPECT_GE(now, before) << sum;          // louder in stays louder out
    EXPECT_LE(now - before, 0.0101f) << sum;  // never steeper than unchanged: no jump at the knee
    EXPECT_LE(now, kMixCeiling) << sum;
    EXPECT_FLOAT_EQ(SoftLimit(-sum), -now);
    before = now;
  }
}

TEST(MixingTest, VoicesPlayAtTheirGainLoopOrEndAndMutedOnesKeepGoingSilently) {
  const std::vector<float> ramp{0.1f, 0.2f, 0.3f};
  std::vector<Voice> voices{{ramp.data(), ramp.size(), 0, 1.0f, false}};
  std::vector<std::int16_t> stereo(2 * 4);
  MixVoices(voices, stereo);
  const auto at = [](float v) { return static_cast<std::int16_t>(std::lround(v * 32767)); };
  EXPECT_EQ(stereo, (std::vector<std::int16_t>{at(0.1f), at(0.1f), at(0.2f), at(0.2f), at(0.3f), at(0.3f), 0, 0}));
  EXPECT_FALSE(voices[0].Playing()) << "an ended sound frees its voice";

  voices = {{ramp.data(), ramp.size(), 1, 0.5f, true}, {ramp.data(), ramp.size(), 0, 0.0f, false}};
  std::vector<std::int16_t> mono(2 * 4);
  MixVoices(voices, mono);
  EXPECT_EQ(mono[0], at(0.1f));  // 0.2 at half: the muted one adds nothing
  EXPECT_EQ(mono[4], at(0.05f));  // looped back to the start
  EXPECT_TRUE(voices[0].Playing());
  EXPECT_FALSE(voices[1].Playing()) << "a muted sound goes on to its end";
}

TEST(MixingTest, SoundsMadeAtAnotherRateAreBroughtToTheMixRate) {
  const std::vector<std::int16_t> samples{0, 16384, -16384, 32767};
  const std::vector<float> same = ToMixRate(samples, 44100, 44100);
  ASSERT_EQ(same.size(), 4u);
  EXPECT_FLOAT_EQ(same[1], 0.5f);
  const std::vector<float> doubled = ToMixRate(samples, 22050, 44100);
  ASSERT_EQ(doubled.size(), 8u);
  EXPECT_FLOAT_EQ(doubled[1], 0.25f);  // halfway from 0 to 0.5
  EXPECT_FLOAT_EQ(doubled[2], 0.5f);
  EXPECT_TRUE(ToMixRate({}, 22050, 44100).empty());
}

}  // namespace
}  // namespace platform
