#include "minigame/CatchScrapper.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "localisation/Lang.h"
#include "localisation/NumberText.h"
#include "localisation/ShapeForDisplay.h"
#include "minigame/CatchBest.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

namespace {

// The field is split three by three like a number pad (7 8 9 on top), so that a keyboard player
// catches a target with the digit of its cell.
int PadDigit(float offset, float extent, float offsetY, float extentY) {
  const auto third = [](float at, float size) {
    if (size <= 0) return 1;
    return std::clamp(static_cast<int>(std::floor((at / size + 0.5f) * 3)), 0, 2);
  };
  return third(offsetY, extentY) * 3 + third(offset, extent) + 1;
}

}  // namespace

void CatchScrapper::OnStart() {
  started_ = true;
  timeLeft = kGameSeconds;
  GM->SortScrappers();
  StartGame();
  MeasureField();
}

void CatchScrapper::Play() {
  GameManager& gm = *GM;
  gm.SortScrappers();
  if (gm.AbleScrapalList.empty()) return gm.Alert(ShapeForDisplay(*Engine().store, Lang().CATCH_NEEDS_SCRAPPER));
  Owner().SetActive(true);
  EndPanel->SetActive(false);
  // The first showing starts the game from the start step; later ones start it here.
  if (started_) StartGame();
}

void CatchScrapper::Replay() {
  EndPanel->SetActive(false);
  StartGame();
}

void CatchScrapper::StartGame() {
  timeLeft = kGameSeconds;
  TotalPoints = 0;
  lastTick_ = kWarningSeconds;
  raised_.assign(GM->ScrapperPoints.size(), 0);
  ended_ = false;
  for (const auto& child : Parent->Children()) child->Destroy();
  for (const auto& child : Floats->Children()) child->Destroy();
  // The field stays hidden through the count, so that nothing on it can be caught early.
  countdown = kCountdownSeconds;
  Parent->SetActive(false);
  SpawnScrappers();
}

void CatchScrapper::SpawnScrappers() {
  GameManager& gm = *GM;
  gm.SortScrappers();
  currentTarget_ = 0;
  // Nothing to draw from: the game refuses to start then, so this is reached only if the
  // collection changed under a running game.
  if (gm.AbleScrapalList.empty()) return;
  platform::RandomSource& random = *Engine().random;
  CurrentScrapper = random.Int(0, static_cast<int>(gm.AbleScrapalList.size()));
  GivenPoints = random.Int(kMinPoints, kMaxPoints + 1);

  // The template itself shows the new target, and keeps it until the next one.
  TargetTemplate->GetComponent<platform::Image>()->picture = gm.AbleScrapalList.at(Index(CurrentScrapper))->MainSprite;
  TargetTemplate->GetComponentInChildren<platform::Label>(true)->SetText("+" + std::to_string(GivenPoints));

  const float x = random.Real(-0.5f * ScreenSize.x, 0.5f * ScreenSize.x);
  const float y = random.Real(-0.5f * ScreenSize.y, 0.5f * ScreenSize.y);
  const platform::Vec3 centre = Parent->Position();
  platform::SceneObject& target = GetScene().Copy(*TargetTemplate, {centre.x + x, centre.y + y, 0}, 0, Parent);
  currentTarget_ = target.Id();
  // A keyboard player catches it with the digit of its cell, which its second label shows.
  const int digit = PadDigit(x, ScreenSize.x, y, ScreenSize.y);
  if (auto* keys = target.GetComponent<platform::KeyShortcut>()) keys->keys = {platform::DigitKey(digit)};
  std::vector<platform::Label*> labels;
  target.CollectComponents(labels);
  if (labels.size() > 1) labels[1]->SetText(std::to_string(digit));
}

void CatchScrapper::GetReward(platform::SceneObject& Self) {
  // An older target still fading out, or any target once the time is up, pays nothing.
  if (!Playing() || Self.Id() != currentTarget_) return;
  GameManager& gm = *GM;
  const ScrapperSO& caught = *gm.AbleScrapalList.at(Index(CurrentScrapper));
  TotalPoints = SaturatingAdd(TotalPoints, GivenPoints);
  std::int32_t& points = gm.ScrapperPoints.at(Index(caught.Id));
  points = SaturatingAdd(points, GivenPoints);
  std::int32_t& raised = raised_.at(Index(caught.Id));
  raised = SaturatingAdd(raised, GivenPoints);
  gm.SaveProgress();
  if (Audio) Audio->PlayOneShot(CatchClip);
  FloatPoints(Self);
  SpawnScrappers();

  // The caught target leaves with a short fade where it has one, and can no longer be pressed.
  if (auto* button = Self.GetComponent<platform::Button>()) button->SetInteractable(false);
  if (auto* leave = Self.GetComponent<platform::FadeOut>())
    leave->SetEnabled(true);
  else
    Self.Destroy();
}

void CatchScrapper::OnFrame() {
  TotalText->SetText(ShapeForDisplay(*Engine().store, Lang().TOTAL + " : " + std::to_string(TotalPoints)));
  // Whole seconds as a clock shows them: 0:20, 0:09.
  const int seconds = std::max(0, static_cast<int>(timeLeft));
  TimerText->SetText((seconds < 10 ? "0:0" : "0:") + std::to_string(seconds));
  Timer->SetValue(timeLeft);
  // The count's frames are not the game's: the frame it ends on plays as the first frame after
  // a start without a count would, so the game runs exactly as long as it always has.
  if (Counting()) CountDown();
  if (Counting()) return;
  MarkTimer();
  if (timeLeft > 0)
    timeLeft -= DeltaTime();
  else
    End();
}

void CatchScrapper::End() {
  EndPanel->SetActive(true);
  // The same digits as the running total above the field.
  Count->SetText(NumberForDisplay(*Engine().store, TotalPoints));
  if (ended_) return;
  ended_ = true;
  ShowResult();
}

std::optional<std::int32_t> CatchScrapper::MostRaised() const {
  const auto most = std::max_element(raised_.begin(), raised_.end());
  if (most == raised_.end() || *most <= 0) return std::nullopt;
  return static_cast<std::int32_t>(most - raised_.begin());
}

void CatchScrapper::ShowResult() {
  GameManager& gm = *GM;
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  const std::optional<std::int32_t> raised = MostRaised();
  RaisedRow->SetActive(raised.has_value());
  if (raised) {
    const std::size_t id = Index(*raised);
    RaisedImage->picture = gm.BSO.at(id).MainSprite;
    const std::string line = WithFigure(lang.CATCH_POINTS_FOR, Entry(lang.ScrappersNames, id));
    RaisedText->SetText(ShapeForDisplay(store, line + " +" + std::to_string(raised_.at(id))));
  }
  const CatchBestAfter best = KeepCatchBest(store, *Engine().log, TotalPoints);
  if (!best.kept) gm.Alert(ShapeForDisplay(store, lang.CANNOT_SAVE));
  BestText->SetText(ShapeForDisplay(store, WithFigure(lang.CATCH_BEST, std::to_string(best.best))));
  NewBest->SetActive(best.beaten && TotalPoints > 0);
}

void CatchScrapper::CountDown() {
  countdown -= DeltaTime();
  platform::SceneObject& count = CountdownText->Owner();
  if (!Counting()) {
    count.SetActive(false);
    return Parent->SetActive(true);
  }
  const std::string shown = NumberForDisplay(*Engine().store, static_cast<std::int64_t>(std::ceil(countdown)));
  if (count.ActiveSelf() && CountdownText->Text() == shown) return;
  CountdownText->SetText(shown);
  // Each number pops in anew.
  count.SetActive(false);
  count.SetActive(true);
}

void CatchScrapper::FloatPoints(const platform::SceneObject& caught) {
  FloatTemplate->SetText("+" + std::to_string(GivenPoints));
  GetScene().Copy(FloatTemplate->Owner(), caught.Position(), 0, Floats);
}

void CatchScrapper::MeasureField() {
  // The room a target's centre has inside the field, so that no target reaches past its edges
  // (and so never under the timer or the total above it), whatever the window's size.
  const platform::Vec2 field = Parent->Size();
  const platform::Vec2 target = TargetTemplate->Size();
  const platform::Vec2 room{std::max(0.0f, field.x - target.x), std::max(0.0f, field.y - target.y)};
  const platform::Vec2 world = Parent->LocalToWorld().ApplyVector(room);
  ScreenSize = {std::abs(world.x), std::abs(world.y), 0};
}

void CatchScrapper::MarkTimer() {
  // The whole seconds shown: 2, 1 and 0 are the last three.
  const bool warning = timeLeft > 0 && timeLeft < kWarningSeconds;
  TimerText->SetColor(warning ? WarningColor : TimerColor);
  // Each of the last seconds beats: the time swells as the second begins and settles.
  float beat = 1;
  if (warning && !GetScene().Motion().Reduced()) {
    const float into = timeLeft - std::floor(timeLeft);
    beat = 1 + 0.3f * into * into;
  }
  TimerText->Owner().SetLocalScale({beat, beat, 1});
  if (Timer->fill) Timer->fill->color = warning ? WarningColor : TimerColor;
  const int second = static_cast<int>(timeLeft);
  if (warning && second < lastTick_) {
    lastTick_ = second;
    if (Audio) Audio->PlayOneShot(TickClip);
  }
}

}  // namespace scrappers
