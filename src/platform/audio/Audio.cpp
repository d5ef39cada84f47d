/*
 * Passes a source's sounds on to the audio backend, and records them when the backend is the
 * recording one. Starting a sound needs a backend, a clip that is not empty and an active, enabled
 * source, while stopping and muting need only the backend.
 */
#include "platform/audio/Audio.h"

#include <atomic>

#include "platform/Services.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {
std::uint64_t NextSourceId() {
  // Counts from 1; the atomic increment keeps ids distinct even when sources are built on several
  // threads.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

AudioSource::AudioSource() : id_(NextSourceId()) {}

// Written by hand because a default copy would share id_, and the two sources could not be told
// apart by it.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      playOnStart(other.playOnStart),
      music(other.music),
      volume(other.volume),
      id_(NextSourceId()),
      muted_(other.muted_) {}

void AudioSource::PlayOneShot(const Sound& sound) {
  if (AudioBackend* audio = Engine().audio; audio && !sound.Empty() && ActiveAndEnabled()) audio->PlayOnce(*this, sound);
}

void AudioSource::Play() {
  if (AudioBackend* audio = Engine().audio; audio && !clip.Empty() && ActiveAndEnabled()) audio->Play(*this);
}

void AudioSource::Stop() {
  if (AudioBackend* audio = Engine().audio) audio->Stop(*this);
}

void AudioSource::SetMuted(bool muted) {
  // The backend hears only of changes, not of repeated calls with the same value.
  if (muted_ == muted) return;
  muted_ = muted;
  if (AudioBackend* audio = Engine().audio) audio->SetMuted(*this, muted);
}

void AudioSource::OnStart() {
  if (playOnStart) Play();
}

void AudioSource::OnDisable() { Stop(); }

void RecordingAudio::PlayOnce(const AudioSource& source, const Sound& clip) {
  // A one-shot is recorded as not looping, whatever the source's own loop flag says.
  played.push_back({source.Owner().Name(), clip.name, source.Muted(), false});
}

void RecordingAudio::Play(const AudioSource& source) {
  played.push_back({source.Owner().Name(), source.clip.name, source.Muted(), source.loop});
}

}  // namespace platform
