#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art/Sounds.h"
#include "platform/audio/Audio.h"

namespace frontend {

// Sound through SDL2_mixer. One-shots take a free channel each, so they overlap; music has a
// channel of its own that nothing else plays on. A muted source keeps playing silently, so
// unmuting brings back music that started while it was muted.
class MixerAudio final : public platform::AudioBackend {
 public:
  using SoundSource = std::function<art::Pcm(const std::string& name)>;

  static constexpr int kChannels = 32;
  static constexpr int kMusicChannel = 0;

  // Opens the audio device (SDL's choice, or SDL_AUDIODRIVER's); throws when there is none.
  explicit MixerAudio(SoundSource sounds);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void PlayOnce(const platform::AudioSource& source, const platform::Sound& clip) override;
  void Play(const platform::AudioSource& source) override;
  void Stop(const platform::AudioSource& source) override;
  void SetMuted(const platform::AudioSource& source, bool muted) override;

  // The channels playing for a source now.
  std::vector<int> ChannelsOf(const platform::AudioSource& source) const;

 private:
  Mix_Chunk* Chunk(const std::string& name);
  int FreeChannel() const;
  void Start(int channel, const platform::AudioSource& source, const platform::Sound& clip, bool loop);

  struct Loaded {
    std::vector<Uint8> bytes;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };

  SoundSource sounds_;
  int frequency_ = 0;
  Uint16 format_ = 0;
  int deviceChannels_ = 0;
  std::map<std::string, Loaded> loaded_;
  std::vector<std::uint64_t> owners_ = std::vector<std::uint64_t>(kChannels, 0);
};

}  // namespace frontend
