#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <stop_token>
#include <string>
#include <vector>

#include "art/sounds/SoundGenerator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixing.h"

namespace frontend {

// Sound through SDL's own audio device, mixed here (platform::MixVoices), so that nothing of a
// sound library is loaded for sounds that are made as samples anyway. One-shots take a free
// channel each, so they overlap; music has a channel of its own that nothing else plays on. A
// muted source keeps playing silently, so unmuting brings back music that started while it was
// muted. However many sounds play together, the mix stays below full scale.
//
// The device is looked for on a thread of its own (StartOpening, which the front end calls once
// its first frame is shown): finding one can take a good tenth of a second where there is none,
// and no frame waits for it. What is asked for before it opens is kept and plays once Update()
// finds it open; without a device, nothing plays. Music
// takes long to synthesise, so it is made on a worker thread, only once the device is open (it
// would only slow the first frame down), and starts in the first frame after it is ready. The
// mixer's end stops the music being made: quitting never waits for it.
class MixerAudio final : public platform::AudioBackend {
 public:
  // Makes the named sound; a long one gives up, without samples, once `stop` is asked for.
  using SoundSource = std::function<art::Pcm(const std::string& name, std::stop_token stop)>;

  static constexpr int kChannels = 32;
  static constexpr int kMusicChannel = 0;
  static constexpr int kRate = 44100;
  // Each channel's share of full scale: music beneath, effects over it.
  static constexpr float kMusicShare = 0.4f;
  static constexpr float kEffectShare = 0.6f;

  explicit MixerAudio(SoundSource sounds);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Starts looking for the audio device (SDL's choice, or SDL_AUDIODRIVER's) on a thread.
  void StartOpening();
  // Whether the device is still being looked for.
  bool Opening() const { return opening_.valid(); }
  // Opens the audio device and waits for it; throws when there is none, and sound stays off.
  void Open();

  void PlayOnce(const platform::AudioSource& source, const platform::Sound& clip) override;
  void Play(const platform::AudioSource& source) override;
  void Stop(const platform::AudioSource& source) override;
  void SetMuted(const platform::AudioSource& source, bool muted) override;

  // The channels playing for a source now.
  std::vector<int> ChannelsOf(const platform::AudioSource& source) const;
  // A channel's loudness now, as a share of full scale (0 when muted or free).
  float GainOf(int channel) const;
  // Takes the device once it is open, and starts what has become ready since; called once a
  // frame. Throws, once, when no device could be opened; sound then stays off.
  void Update();
  // Waits until no music is still being made (for tests).
  void Settle();

 private:
  // A sound asked for that cannot start yet: the device is not open, or its music is being made.
  struct Waiting {
    std::uint64_t source;
    std::string clip;
    float volume;
    bool muted;
    bool loop;
    bool music;
  };
  // The device's thread mixes the voices; the main thread changes them only while it holds the
  // device's lock (Locked).
  class Locked;

  // What the opening thread found: a device, or why there is none.
  struct Opened {
    SDL_AudioDeviceID device = 0;
    std::string failure;
  };

  static void Callback(void* self, Uint8* stream, int bytes);
  // On the opening thread: reads nothing of the mixer, whose callback stays paused.
  Opened OpenDevice();
  void TakeDevice(Opened opened);
  const std::vector<float>& Samples(const std::string& name);
  void MakeMusic(const std::string& name);
  const std::vector<float>& Load(const std::string& name, const art::Pcm& pcm);
  int FreeChannel() const;
  void Start(const Waiting& sound);

  static constexpr std::size_t kMostWaiting = 16;

  SoundSource sounds_;
  SDL_AudioDeviceID device_ = 0;
  std::future<Opened> opening_;
  // Never erased while the device runs: the voices point into them.
  std::map<std::string, std::vector<float>> loaded_;
  std::map<std::string, std::future<art::Pcm>> making_;
  std::stop_source stopMaking_;
  std::vector<Waiting> waiting_;
  std::vector<platform::Voice> voices_ = std::vector<platform::Voice>(kChannels);
  std::vector<std::uint64_t> owners_ = std::vector<std::uint64_t>(kChannels, 0);
  // When each channel's sound started, in starts: with every channel busy the oldest makes way.
  std::vector<std::uint64_t> started_ = std::vector<std::uint64_t>(kChannels, 0);
  std::uint64_t starts_ = 0;
};

}  // namespace frontend
