#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {
class AudioSource;
class Image;
class Label;
class SceneObject;
class Slider;
}  // namespace platform

namespace scrappers {

class GameManager;

// The catch game: for twenty seconds one of the player's scrappers shows up somewhere on the
// field with a point value; catching it pays those points to that scrapper at once and the next
// one shows up elsewhere. Only the newest target pays, and only while the time runs, so that no
// edge of the timing pays twice. A count of 3, 2, 1 comes first, with the field hidden; the
// game's own twenty seconds start after it.
class CatchScrapper final : public platform::ComponentOf<CatchScrapper> {
 public:
  static constexpr float kGameSeconds = 20;
  static constexpr float kCountdownSeconds = 3;
  // The last seconds are marked on the timer, with a tick each second.
  static constexpr int kWarningSeconds = 3;
  // The value of a target is drawn from 1 to 7.
  static constexpr std::int32_t kMinPoints = 1;
  static constexpr std::int32_t kMaxPoints = 7;
  // The tag every target finds the game by.
  static constexpr const char* kTag = "CatchScrappel";

  platform::Ref<platform::SceneObject> Parent;
  platform::Ref<platform::SceneObject> TargetTemplate;
  platform::Ref<GameManager> GM;
  platform::Ref<platform::Slider> Timer;
  platform::Ref<platform::Label> TimerText;
  platform::Ref<platform::Label> TotalText;
  platform::Ref<platform::Label> Count;
  platform::Ref<platform::SceneObject> EndPanel;
  // The 3, 2, 1 over the hidden field.
  platform::Ref<platform::Label> CountdownText;
  // Each catch leaves a "+N" that floats up where the target stood, made from this template
  // under `Floats`.
  platform::Ref<platform::Label> FloatTemplate;
  platform::Ref<platform::SceneObject> Floats;
  // On the end panel: the scrapper the game paid most, and the best total so far.
  platform::Ref<platform::SceneObject> RaisedRow;
  platform::Ref<platform::Image> RaisedImage;
  platform::Ref<platform::Label> RaisedText;
  platform::Ref<platform::Label> BestText;
  platform::Ref<platform::SceneObject> NewBest;
  platform::Ref<platform::AudioSource> Audio;
  platform::Sound CatchClip;
  platform::Sound TickClip;
  platform::Color TimerColor;
  platform::Color WarningColor;

  float timeLeft = 0;
  float countdown = 0;
  std::int32_t CurrentScrapper = 0;
  std::int32_t GivenPoints = 0;
  std::int32_t TotalPoints = 0;
  // Half-extents of the area where targets may be centred, in world units; zero until started.
  platform::Vec3 ScreenSize;

  void OnStart() override;
  void OnFrame() override;

  // The mini-games entry: opens the game and starts it, or says why it cannot start.
  void Play();
  void StartGame();
  void SpawnScrappers();
  void GetReward(platform::SceneObject& Self);
  void End();
  // Play again from the end panel.
  void Replay();

  bool Counting() const { return countdown > 0; }
  bool Playing() const { return timeLeft > 0 && !Counting(); }
  // The scrapper this game paid most, by id; none before the first catch.
  std::optional<std::int32_t> MostRaised() const;

 private:
  void MeasureField();
  void CountDown();
  void MarkTimer();
  void FloatPoints(const platform::SceneObject& caught);
  void ShowResult();

  // The points this game paid each scrapper, by id.
  std::vector<std::int32_t> raised_;
  bool ended_ = false;

  // The newest target: the only one that pays. Held by id, since older targets are destroyed.
  std::uint64_t currentTarget_ = 0;
  int lastTick_ = 0;
  bool started_ = false;
};

}  // namespace scrappers
