#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioSource;

// Where sounds go: the speakers in the front end, a recording in tests.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Plays a clip once, on top of whatever the source already plays.
  virtual void PlayOnce(const AudioSource& source, const Sound& clip) = 0;
  // Plays the source's own clip, from the start; looping for music.
  virtual void Play(const AudioSource& source) = 0;
  virtual void Stop(const AudioSource& source) = 0;
  // Silences or restores everything the source plays, now and later.
  virtual void SetMuted(const AudioSource& source, bool muted) = 0;
};

class AudioSource final : public ComponentOf<AudioSource> {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);

  // Stable for the source's life; distinct for every source, copies included.
  std::uint64_t SourceId() const { return id_; }

  Sound clip;
  bool loop = false;
  bool playOnStart = false;
  // Music sources play on the music channel.
  bool music = false;
  float volume = 1;

  void PlayOneShot(const Sound& sound);
  void Play();
  void Stop();
  bool Muted() const { return muted_; }
  void SetMuted(bool muted);

  void OnStart() override;
  void OnDisable() override;

 private:
  std::uint64_t id_;
  bool muted_ = false;
};

// Plays nothing: for running without sound.
class SilentAudio final : public AudioBackend {
 public:
  void PlayOnce(const AudioSource&, const Sound&) override {}
  void Play(const AudioSource&) override {}
  void Stop(const AudioSource&) override {}
  void SetMuted(const AudioSource&, bool) override {}
};

// Keeps what was played, for tests to read.
class RecordingAudio final : public AudioBackend {
 public:
  struct Played {
    std::string source;  // the source's object name
    std::string clip;
    bool muted;
    bool loop;
  };
  void PlayOnce(const AudioSource& source, const Sound& clip) override;
  void Play(const AudioSource& source) override;
  void Stop(const AudioSource&) override {}
  void SetMuted(const AudioSource&, bool) override {}

  std::vector<Played> played;
};

}  // namespace platform
