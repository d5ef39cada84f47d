/*
 * Mixes sounds in SDL's audio callback and fits requests around a device that opens late and music
 * that is made late. Play and PlayOnce start a voice at once or queue the request in waiting_;
 * Update takes over the opened device, loads finished music and then starts the queued requests
 * that can run. The callback reads voices_ on the device's thread, so changes to them are made
 * under Locked, and the voices point into samples owned by loaded_.
 */
#include "frontend/MixerAudio.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <stdexcept>

#include "frontend/SdlHandles.h"

namespace frontend {

namespace {

// Frames per callback: about 23 ms, short enough to feel immediate.
constexpr Uint16 kCallbackFrames = 1024;

// The volume is clamped before the share applies: 0.5 gives 0.3 on an effect channel and 0.2 on
// the music channel, and 1.5 counts as 1.
float GainFor(int channel, float volume, bool muted) {
  const float share = channel == MixerAudio::kMusicChannel ? MixerAudio::kMusicShare : MixerAudio::kEffectShare;
  return muted ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * share;
}

}  // namespace

// Holds the device's lock for a scope. With device 0 it locks nothing, which is enough: the
// callback starts only after TakeDevice has set device_.
class MixerAudio::Locked {
 public:
  explicit Locked(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~Locked() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

MixerAudio::MixerAudio(SoundSource sounds) : sounds_(std::move(sounds)) {}

void MixerAudio::StartOpening() {
  // opening_ stays valid until its result is taken, so a second call starts no second search;
  // after a failure the call may be made again.
  if (device_ != 0 || opening_.valid()) return;
  opening_ = std::async(std::launch::async, [this] {
    Opened opened = OpenDevice();
    SDL_TLSCleanup();  // what SDL kept for this thread, which it did not start
    return opened;
  });
}

void MixerAudio::Open() {
  StartOpening();
  if (opening_.valid()) TakeDevice(opening_.get());
}

// SDL keeps its error text per thread: the failure is put into words here.
MixerAudio::Opened MixerAudio::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {0, std::string("no audio: ") + SDL_GetError()};
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kCallbackFrames;
  wanted.callback = &MixerAudio::Callback;
  wanted.userdata = this;
  // No change allowed: SDL converts to whatever the device takes, the mix is always this. The
  // device opens paused.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    Opened none{0, std::string("cannot open the audio device: ") + SDL_GetError()};
    // Balances the SDL_InitSubSystem above, since the destructor quits the subsystem only when
    // there is a device.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return none;
  }
  return {device, {}};
}

void MixerAudio::TakeDevice(Opened opened) {
  if (opened.device == 0) {
    // Dropped, so that old requests do not sound late should another opening succeed.
    waiting_.clear();
    throw std::runtime_error(opened.failure);
  }
  device_ = opened.device;
  SDL_PauseAudioDevice(device_, 0);
  // Music queued before the device opened has not been made yet, so its making starts here. The
  // Update below starts the other queued sounds at once.
  for (const Waiting& sound : waiting_)
    if (sound.music) MakeMusic(sound.clip);
  Update();
}

MixerAudio::~MixerAudio() {
  // The stop is asked for before the waits, so that each lasts only until its sound source gives
  // up.
  stopMaking_.request_stop();
  for (auto& [name, pcm] : making_) pcm.wait();
  // The opening thread works on this object, so it has to finish first. A device it found is taken
  // without being unpaused, just to be closed below.
  if (opening_.valid()) device_ = opening_.get().device;
  if (device_ == 0) return;
  // Ends the callback before voices_ and loaded_ are destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs on the device's thread while SDL holds the device's lock. The span counts samples of both
// sides: 1024 frames come as 4096 bytes, which are 2048 samples.
void MixerAudio::Callback(void* self, Uint8* stream, int bytes) {
  auto& mixer = *static_cast<MixerAudio*>(self);
  platform::MixVoices(mixer.voices_, std::span(reinterpret_cast<std::int16_t*>(stream),
                                               static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

// Makes missing samples on the calling thread. Callers start music only once it is in loaded_, so
// only other sounds are made here.
const std::vector<float>& MixerAudio::Samples(const std::string& name) {
  if (const auto it = loaded_.find(name); it != loaded_.end()) return it->second;
  return Load(name, sounds_(name, {}));
}

// Several sources may wait for the same name: music that is loaded or in the making is not made
// again.
void MixerAudio::MakeMusic(const std::string& name) {
  if (!making_.count(name) && !loaded_.count(name))
    making_.emplace(name, std::async(std::launch::async, sounds_, name, stopMaking_.get_token()));
}

// emplace keeps samples that are already there, so the pointers held by voices stay valid if a
// name is loaded twice.
const std::vector<float>& MixerAudio::Load(const std::string& name, const art::Pcm& pcm) {
  return loaded_.emplace(name, platform::ToMixRate(pcm.samples, pcm.sampleRate, kRate)).first->second;
}

// Call it with the lock held, as it reads the voices. When no channel is free the smallest start
// number gives way: of 7, 5 and 9 the channel with 5 is taken.
int MixerAudio::FreeChannel() const {
  int oldest = kMusicChannel + 1;
  for (int c = kMusicChannel + 1; c < kChannels; ++c) {
    const auto i = static_cast<std::size_t>(c);
    if (!voices_[i].Playing()) return c;
    if (started_[i] < started_[static_cast<std::size_t>(oldest)]) oldest = c;
  }
  return oldest;
}

void MixerAudio::Start(const Waiting& sound) {
  // Fetched before the lock is taken: making a sound under the lock would hold up the callback.
  const std::vector<float>& samples = Samples(sound.clip);
  const Locked lock(device_);
  const int channel = sound.music ? kMusicChannel : FreeChannel();
  const auto c = static_cast<std::size_t>(channel);
  // The gain is set with the sound, so a muted source never makes a sound.
  voices_[c] = {samples.data(), samples.size(), 0, GainFor(channel, sound.volume, sound.muted), sound.loop};
  if (samples.empty()) voices_[c] = {};
  owners_[c] = sound.source;
  started_[c] = ++starts_;
}

void MixerAudio::PlayOnce(const platform::AudioSource& source, const platform::Sound& clip) {
  const Waiting sound{source.SourceId(), clip.name, source.volume, source.Muted(), false, false};
  if (device_ != 0) return Start(sound);
  if (waiting_.size() < kMostWaiting) waiting_.push_back(sound);
}

void MixerAudio::Play(const platform::AudioSource& source) {
  // Clears everything of this source first, one-shots and waiting requests included, so a repeated
  // Play does not overlap itself.
  Stop(source);
  const Waiting sound{source.SourceId(), source.clip.name, source.volume, source.Muted(), source.loop, source.music};
  if (device_ != 0 && (!source.music || loaded_.count(sound.clip))) return Start(sound);
  // Reached only for music that is not loaded. Before the device is open nothing is made;
  // TakeDevice sees to it.
  if (device_ != 0) MakeMusic(sound.clip);
  if (waiting_.size() < kMostWaiting) waiting_.push_back(sound);
}

void MixerAudio::Stop(const platform::AudioSource& source) {
  {
    const Locked lock(device_);
    for (std::size_t c = 0; c < voices_.size(); ++c)
      if (owners_[c] == source.SourceId()) voices_[c] = {};
  }
  std::erase_if(waiting_, [&](const Waiting& w) { return w.source == source.SourceId(); });
}

void MixerAudio::SetMuted(const platform::AudioSource& source, bool muted) {
  {
    const Locked lock(device_);
    for (std::size_t c = 0; c < voices_.size(); ++c)
      if (owners_[c] == source.SourceId()) voices_[c].gain = GainFor(static_cast<int>(c), source.volume, muted);
  }
  // Waiting sounds take the change too, or music muted while it is being made would start aloud.
  for (Waiting& w : waiting_)
    if (w.source == source.SourceId()) w.muted = muted;
}

void MixerAudio::Update() {
  // Waiting zero seconds only asks whether the result is there. get() empties opening_, so the
  // Update that TakeDevice calls goes past this test to the queue.
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    return TakeDevice(opening_.get());
  if (device_ == 0) return;
  // Comes before the queue, so that music finished by now starts in this same call.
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
  if (device_ == 0) return channels;
  const Locked lock(device_);
  for (int c = 0; c < kChannels; ++c) {
    const auto i = static_cast<std::size_t>(c);
    // An owner outlasts its sound, so the voice has to be playing as well.
    if (owners_[i] == source.SourceId() && voices_[i].Playing()) channels.push_back(c);
  }
  return channels;
}

float MixerAudio::GainOf(int channel) const {
  if (channel < 0 || channel >= kChannels) return 0;
  const Locked lock(device_);
  const platform::Voice& v = voices_[static_cast<std::size_t>(channel)];
  return v.Playing() ? v.gain : 0.0f;
}

}  // namespace frontend
