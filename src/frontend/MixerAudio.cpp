#include "frontend/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontend/SdlHandles.h"

namespace frontend {

namespace {

constexpr int kEffectsGroup = 1;

int VolumeOf(const platform::AudioSource& source, bool muted) {
  return muted ? 0 : static_cast<int>(std::lround(std::clamp(source.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(SoundSource sounds) : sounds_(std::move(sounds)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw SdlFailure("no audio");
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    const SdlFailure failure("cannot open the audio device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw failure;
  }
  Mix_QuerySpec(&frequency_, &format_, &deviceChannels_);
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kMusicChannel + 1);
  Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, kEffectsGroup);
}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  for (auto& [name, sound] : loaded_) Mix_FreeChunk(sound.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const std::string& name) {
  if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second.chunk;
  const art::Pcm pcm = sounds_(name);
  SDL_AudioCVT convert{};
  if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, pcm.sampleRate, format_, static_cast<Uint8>(deviceChannels_),
                        frequency_) < 0)
    throw SdlFailure("cannot convert the sound " + name);
  Loaded sound;
  const std::size_t bytes = pcm.samples.size() * sizeof(std::int16_t);
  convert.len = static_cast<int>(bytes);
  sound.bytes.resize(bytes * static_cast<std::size_t>(std::max(1, convert.len_mult)));
  if (bytes > 0) std::memcpy(sound.bytes.data(), pcm.samples.data(), bytes);
  convert.buf = sound.bytes.data();
  if (convert.needed && SDL_ConvertAudio(&convert) != 0) throw SdlFailure("cannot convert the sound " + name);
  sound.bytes.resize(static_cast<std::size_t>(convert.needed ? convert.len_cvt : convert.len));
  sound.chunk = Mix_QuickLoad_RAW(sound.bytes.data(), static_cast<Uint32>(sound.bytes.size()));
  if (!sound.chunk) throw SdlFailure("cannot load the sound " + name);
  return loaded_.emplace(name, std::move(sound)).first->second.chunk;
}

int MixerAudio::FreeChannel() const {
  for (int c = kMusicChannel + 1; c < kChannels; ++c)
    if (!Mix_Playing(c)) return c;
  // With every channel busy the oldest sound makes way.
  return Mix_GroupOldest(kEffectsGroup);
}

void MixerAudio::Start(int channel, const platform::AudioSource& source, const platform::Sound& clip, bool loop) {
  if (channel < 0) return;
  Mix_Chunk* chunk = Chunk(clip.name);
  // The volume is set before the sound starts, so a muted source never makes a sound.
  Mix_Volume(channel, VolumeOf(source, source.Muted()));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) throw SdlFailure("cannot play " + clip.name);
  owners_[static_cast<std::size_t>(channel)] = source.SourceId();
}

void MixerAudio::PlayOnce(const platform::AudioSource& source, const platform::Sound& clip) {
  Start(FreeChannel(), source, clip, false);
}

void MixerAudio::Play(const platform::AudioSource& source) {
  Stop(source);
  Start(source.music ? kMusicChannel : FreeChannel(), source, source.clip, source.loop);
}

void MixerAudio::Stop(const platform::AudioSource& source) {
  for (int c : ChannelsOf(source)) Mix_HaltChannel(c);
}

void MixerAudio::SetMuted(const platform::AudioSource& source, bool muted) {
  for (int c : ChannelsOf(source)) Mix_Volume(c, VolumeOf(source, muted));
}

std::vector<int> MixerAudio::ChannelsOf(const platform::AudioSource& source) const {
  std::vector<int> channels;
  for (int c = 0; c < kChannels; ++c)
    if (owners_[static_cast<std::size_t>(c)] == source.SourceId() && Mix_Playing(c)) channels.push_back(c);
  return channels;
}

}  // namespace frontend
