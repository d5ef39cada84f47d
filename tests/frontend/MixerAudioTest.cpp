/*
 * Checks how the mixer gives sources their channels, mutes them, makes music in the background and
 * opens its device. Scenes get the mixer through their services, so calls on an AudioSource end up
 * in it, and the tests read the result back through ChannelsOf and GainOf. The fixture opens the
 * device at once, while the life tests control when it opens, to see what waits for it. A mixer
 * has to outlive the scene that holds a pointer to it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include "frontend/MixerAudio.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"

namespace frontend {
namespace {

// The channels' shares leave headroom, so that music and effects together stay below full scale.
constexpr float kEffectGain = MixerAudio::kEffectShare;
constexpr float kMusicGain = MixerAudio::kMusicShare;

// The real mixer on SDL's dummy device, which plays to nowhere at the speed of real time:
// the test sounds last far longer than any test takes.
class MixerAudioTest : public ::testing::Test {
 protected:
  // Opens a mixer whose music maker returns 30 seconds of silence at once. The driver hint has to
  // be set before the device is opened. The caller owns the result.
  static MixerAudio* Open() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    auto* audio = new MixerAudio(
        [](const std::string&, std::stop_token) { return art::Pcm{22050, std::vector<std::int16_t>(22050 * 30, 0)}; });
    audio->Open();
    return audio;
  }
  // The test services with their audio replaced by the real mixer, which is only pointed to and
  // stays owned by the fixture.
  static platform::Services With(platform::TestServices& test, MixerAudio& audio) {
    platform::Services s = test.Get();
    s.audio = &audio;
    return s;
  }

  // The order of these members matters: the scene is built from the two above it and the runner
  // from the scene. They are destroyed in reverse, so the mixer goes last.
  std::unique_ptr<MixerAudio> audio{Open()};
  platform::TestServices test;
  platform::Scene scene{With(test, *audio)};
  platform::HeadlessRunner runner{scene, test.clock};

  platform::AudioSource& Source(const char* name) {
    return scene.CreateObject(name).AddComponent<platform::AudioSource>();
  }
};

TEST_F(MixerAudioTest, OneShotsOverlapOnChannelsOfTheirOwn) {
  auto& effects = Source("effects");
  runner.RunFrames(1);
  effects.PlayOneShot({"sound/coins"});
  effects.PlayOneShot({"sound/coins"});
  const std::vector<int> channels = audio->ChannelsOf(effects);
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_NE(channels[0], channels[1]);
  for (int c : channels) EXPECT_NE(c, MixerAudio::kMusicChannel);
  effects.Stop();
  EXPECT_TRUE(audio->ChannelsOf(effects).empty());
}

TEST_F(MixerAudioTest, MutingSilencesWhatASourcePlaysNowAndLaterAndNothingElse) {
  auto& effects = Source("effects");
  auto& other = Source("other");
  runner.RunFrames(1);
  effects.PlayOneShot({"sound/gems"});
  other.PlayOneShot({"sound/gems"});
  effects.SetMuted(true);
  // Started after muting, so the loop below covers both a sound that was already playing and one
  // that begins muted.
  effects.PlayOneShot({"sound/stars"});
  for (int c : audio->ChannelsOf(effects)) EXPECT_EQ(audio->GainOf(c), 0);
  EXPECT_EQ(audio->ChannelsOf(effects).size(), 2u);  // still playing, silently
  EXPECT_EQ(audio->GainOf(audio->ChannelsOf(other).at(0)), kEffectGain);
  effects.SetMuted(false);
  for (int c : audio->ChannelsOf(effects)) EXPECT_EQ(audio->GainOf(c), kEffectGain);
}

TEST_F(MixerAudioTest, MusicHasItsOwnChannelThatEffectsNeverTake) {
  auto& music = Source("music");
  music.clip = {"music/main"};
  music.music = true;
  music.loop = true;
  music.SetMuted(true);
  auto& effects = Source("effects");
  runner.RunFrames(1);
  music.Play();
  EXPECT_TRUE(audio->ChannelsOf(music).empty());  // its sound is still being made
  // Waits for the music to be made and put on its channel, so the checks below do not depend on
  // the speed of another thread.
  audio->Settle();
  EXPECT_EQ(audio->ChannelsOf(music), (std::vector<int>{MixerAudio::kMusicChannel}));
  EXPECT_EQ(audio->GainOf(MixerAudio::kMusicChannel), 0);  // started muted, heard once unmuted
  music.SetMuted(false);
  EXPECT_EQ(audio->GainOf(MixerAudio::kMusicChannel), kMusicGain);
  // One channel is kept for music, so this asks for six more effects than there are channels for
  // them. The surplus must neither add channels nor push the music off its own.
  for (int i = 0; i < MixerAudio::kChannels + 5; ++i) effects.PlayOneShot({"sound/click"});
  EXPECT_EQ(audio->ChannelsOf(effects).size(), static_cast<std::size_t>(MixerAudio::kChannels - 1));
  EXPECT_EQ(audio->ChannelsOf(music), (std::vector<int>{MixerAudio::kMusicChannel}));
}

// Music whose making takes until it is told to stop (or a minute, when it never is).
struct EndlessMusic {
  // Waiting releases the mutex, so a test can look at the names meanwhile. The condition never
  // holds and nobody notifies, so only the stop token or the minute ends the wait.
  art::Pcm operator()(const std::string& name, std::stop_token stop) {
    std::unique_lock lock(mutex);
    asked.push_back(name);
    std::condition_variable_any nothingElseWakesIt;
    nothingElseWakesIt.wait_for(lock, stop, std::chrono::minutes(1), [] { return false; });
    toldToStop = stop.stop_requested();
    return {};
  }
  std::mutex mutex;
  std::vector<std::string> asked;
  // Tells the two ways of waking apart: false after a wait means that the minute ran out.
  bool toldToStop = false;
};

TEST(MixerAudioLifeTest, MusicIsMadeOnceTheDeviceIsOpenAndGivenUpWhenTheMixerEnds) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  EndlessMusic music;
  platform::TestServices test;
  {
    // Passed on by reference, because the mutex makes the object impossible to copy and the test
    // reads the same object afterwards.
    auto audio = std::make_unique<MixerAudio>([&](const std::string& name, std::stop_token stop) {
      return music(name, std::move(stop));
    });
    platform::Services services = test.Get();
    services.audio = audio.get();
    platform::Scene scene(services);
    auto& source = scene.CreateObject("music").AddComponent<platform::AudioSource>();
    source.clip = {"music/main"};
    source.music = true;
    platform::HeadlessRunner(scene, test.clock).RunFrames(1);
    source.Play();
    {
      // The maker may run on another thread, so the names are read under its mutex.
      const std::lock_guard lock(music.mutex);
      EXPECT_TRUE(music.asked.empty()) << "made before the first frame is up";
    }
    // Lets the waiting music start being made. The block then ends, taking the scene first and the
    // mixer after it, while the maker would still wait for a minute.
    audio->Open();
  }
  EXPECT_EQ(music.asked, (std::vector<std::string>{"music/main"}));
  // True only if the mixer's end interrupted the maker.
  EXPECT_TRUE(music.toldToStop);
}

// The device is looked for on a thread while the frames go on: a sound asked for meanwhile
// starts in the update that finds the device open; a driver that is not there is told once,
// and nothing plays.
TEST(MixerAudioLifeTest, TheDeviceIsLookedForBesideTheFramesAndTakenByAnUpdate) {
  const struct {
    const char* driver;
    bool opens;
  } cases[] = {{"dummy", true}, {"no-such-driver", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, c.driver);
    MixerAudio audio(
        [](const std::string&, std::stop_token) { return art::Pcm{22050, std::vector<std::int16_t>(22050 * 30, 0)}; });
    platform::TestServices test;
    platform::Services services = test.Get();
    services.audio = &audio;
    platform::Scene scene(services);
    auto& source = scene.CreateObject("effect").AddComponent<platform::AudioSource>();
    audio.StartOpening();
    // Asked for while the device may still be opening, so the request has to be remembered until
    // an update can start it.
    source.PlayOneShot({"sfx/tap"});
    int failures = 0;
    // Gives the device at least five seconds to be found, in steps of 5 ms, so that a stuck search
    // fails the test instead of hanging it.
    for (int i = 0; i < 1000 && audio.Opening(); ++i) {
      try {
        audio.Update();
      } catch (const std::runtime_error&) {
        // The failure comes out of Update on this thread, where the caller can catch it. Counting
        // shows that it is told exactly once.
        ++failures;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(audio.Opening());
    EXPECT_EQ(failures, c.opens ? 0 : 1);
    // Once the search is over, a further update must not report the same failure again.
    EXPECT_NO_THROW(audio.Update());
    EXPECT_EQ(audio.ChannelsOf(source).size(), c.opens ? 1u : 0u);
  }
  // Hints hold for the whole process, so the missing driver must not be left set for later tests.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

}  // namespace
}  // namespace frontend
