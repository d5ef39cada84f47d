/*
 * Plays game sounds on fixed mixer channels, and holds back those that cannot start yet. A request
 * goes straight to Start when the device is open and its sound can be had, otherwise into
 * waiting_, which Update works through each frame. Effects are made on the calling thread at first
 * use; music is made by a worker, and its finished samples are collected by Update. Mixer calls
 * and the maps stay on the calling thread, so they need no lock.
 */
#include "frontend/MixerAudio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "frontend/SdlHandles.h"

namespace frontend {

namespace {

// Tags the effect channels, so that the search for the oldest sound cannot pick the music.
constexpr int kEffectsGroup = 1;

// Each channel's share of full scale, so that the music and the effects that play over it add up
// below full scale and never clip: every sound is made with its peak a little under full scale.
constexpr float kMusicShare = 0.4f;
constexpr float kEffectShare = 0.6f;

// At full volume music gets 0.4 * 128 = 51.2, set as 51, and an effect 76.8, set as 77. Volumes
// outside 0 to 1 are clamped first.
int VolumeOf(int channel, float volume, bool muted) {
  const float share = channel == MixerAudio::kMusicChannel ? kMusicShare : kEffectShare;
  return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * share * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio(SoundSource sounds) : sounds_(std::move(sounds)) {}

void MixerAudio::Open() {
  if (open_) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    waiting_.clear();
    throw SdlFailure("no audio");
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // Built before the cleanup, whose SDL calls could replace the error text.
    const SdlFailure failure("cannot open the audio device");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    waiting_.clear();
    throw failure;
  }
  // The device may settle on other values than those asked for; Load converts to what it really
  // uses.
  Mix_QuerySpec(&frequency_, &format_, &deviceChannels_);
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kMusicChannel + 1);
  Mix_GroupChannels(kMusicChannel + 1, kChannels - 1, kEffectsGroup);
  open_ = true;
  for (const Waiting& sound : waiting_)
    if (sound.music) MakeMusic(sound.clip);
  // Starts the waiting effects now; music stays queued until its worker is done.
  Update();
}

// The order matters: workers are told to stop and waited for, then channels are halted before
// their chunks are freed, and chunks are freed before the mixer closes.
MixerAudio::~MixerAudio() {
  stopMaking_.request_stop();
  for (auto& [name, pcm] : making_) pcm.wait();
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, sound] : loaded_) Mix_FreeChunk(sound.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const std::string& name) {
  if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second.chunk;
  // The empty stop token can never ask for a stop, so an effect is made in full.
  return Load(name, sounds_(name, {}));
}

// Does nothing when the music is being made or is loaded, so repeated requests share one worker.
void MixerAudio::MakeMusic(const std::string& name) {
  if (!making_.count(name) && !loaded_.count(name))
    making_.emplace(name, std::async(std::launch::async, sounds_, name, stopMaking_.get_token()));
}

Mix_Chunk* MixerAudio::Load(const std::string& name, const art::Pcm& pcm) {
  SDL_AudioCVT convert{};
  if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, pcm.sampleRate, format_, static_cast<Uint8>(deviceChannels_),
                        frequency_) < 0)
    throw SdlFailure("cannot convert the sound " + name);
  Loaded sound;
  const std::size_t bytes = pcm.samples.size() * sizeof(std::int16_t);
  convert.len = static_cast<int>(bytes);
  // SDL converts in place, so the buffer needs room for the largest intermediate size. For a
  // stereo device with the same rate and format, 1000 mono samples take 2000 bytes and end as
  // 4000; the later resize drops the rest.
  sound.bytes.resize(bytes * static_cast<std::size_t>(std::max(1, convert.len_mult)));
  if (bytes > 0) std::memcpy(sound.bytes.data(), pcm.samples.data(), bytes);
  convert.buf = sound.bytes.data();
  if (convert.needed && SDL_ConvertAudio(&convert) != 0) throw SdlFailure("cannot convert the sound " + name);
  sound.bytes.resize(static_cast<std::size_t>(convert.needed ? convert.len_cvt : convert.len));
  sound.chunk = Mix_QuickLoad_RAW(sound.bytes.data(), static_cast<Uint32>(sound.bytes.size()));
  if (!sound.chunk) throw SdlFailure("cannot load the sound " + name);
  // Moving the vector keeps its memory where it is, so the chunk's pointer stays valid. A copy
  // would leave it dangling.
  return loaded_.emplace(name, std::move(sound)).first->second.chunk;
}

int MixerAudio::FreeChannel() const {
  for (int c = kMusicChannel + 1; c < kChannels; ++c)
    if (!Mix_Playing(c)) return c;
  // With every channel busy the oldest sound makes way.
  return Mix_GroupOldest(kEffectsGroup);
}

void MixerAudio::Start(const Waiting& sound) {
  const int channel = sound.music ? kMusicChannel : FreeChannel();
  // No channel is found if the effects all end between FreeChannel's two looks; the sound is then
  // dropped.
  if (channel < 0) return;
  Mix_Chunk* chunk = Chunk(sound.clip);
  // The volume is set before the sound starts, so a muted source never makes a sound.
  Mix_Volume(channel, VolumeOf(channel, sound.volume, sound.muted));
  if (Mix_PlayChannel(channel, chunk, sound.loop ? -1 : 0) < 0) throw SdlFailure("cannot play " + sound.clip);
  // Not cleared when the sound ends, so ChannelsOf also checks that the channel is playing.
  owners_[static_cast<std::size_t>(channel)] = sound.source;
}

// Does not stop the source's earlier sounds, so they overlap. Before the device opens, requests
// beyond 16 are dropped.
void MixerAudio::PlayOnce(const platform::AudioSource& source, const platform::Sound& clip) {
  const Waiting sound{source.SourceId(), clip.name, source.volume, source.Muted(), false, false};
  if (open_) return Start(sound);
  if (waiting_.size() < kMostWaiting) waiting_.push_back(sound);
}

void MixerAudio::Play(const platform::AudioSource& source) {
  // Also removes the source's waiting requests, so a restart cannot play twice.
  Stop(source);
  const Waiting sound{source.SourceId(), source.clip.name, source.volume, source.Muted(), source.loop, source.music};
  if (open_ && (!source.music || loaded_.count(sound.clip))) return Start(sound);
  if (open_) MakeMusic(sound.clip);
  if (waiting_.size() < kMostWaiting) waiting_.push_back(sound);
}

void MixerAudio::Stop(const platform::AudioSource& source) {
  for (int c : ChannelsOf(source)) Mix_HaltChannel(c);
  std::erase_if(waiting_, [&](const Waiting& w) { return w.source == source.SourceId(); });
}

// Waiting sounds are changed too, so they start in the right state.
void MixerAudio::SetMuted(const platform::AudioSource& source, bool muted) {
  for (int c : ChannelsOf(source)) Mix_Volume(c, VolumeOf(c, source.volume, muted));
  for (Waiting& w : waiting_)
    if (w.source == source.SourceId()) w.muted = muted;
}

// Finished music is loaded before the queue is read, so it starts in the same call. Music that is
// not ready stays queued without holding up the sounds behind it.
void MixerAudio::Update() {
  if (!open_) return;
  for (auto it = making_.begin(); it != making_.end();) {
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    Load(it->first, it->second.get());
    it = making_.erase(it);
  }
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->music && !loaded_.count(it->clip)) {
      ++it;
      continue;
    }
    Start(*it);
    it = waiting_.erase(it);
  }
}

void MixerAudio::Settle() {
  for (auto& [name, pcm] : making_) pcm.wait();
  Update();
}

std::vector<int> MixerAudio::ChannelsOf(const platform::AudioSource& source) const {
  std::vector<int> channels;
  if (!open_) return channels;
  for (int c = 0; c < kChannels; ++c)
    if (owners_[static_cast<std::size_t>(c)] == source.SourceId() && Mix_Playing(c)) channels.push_back(c);
  return channels;
}

}  // namespace frontend
