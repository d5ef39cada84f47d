// The skull and candy layers behind the main screen: the game manager's routines that keep
// copying their templates, and the two countdowns that pace them.
#include "platform/loop/Routine.h"
#include "platform/scene/Scene.h"
#include "state/GameManager.h"

namespace scrappers {

namespace {

// Where the skulls rise from, in turn, tilted so that they drift up and to the right.
constexpr platform::Vec3 kSkullSpotA{-1.6f, -7.6f, 0};
constexpr platform::Vec3 kSkullSpotB{0, -8, 0};
constexpr float kSkullTilt = -12.39f;
constexpr double kSkullEvery = 7.1;

// One step of a countdown: it runs down while above 0, and once run out starts again from its
// length; true on the step that starts it again.
bool CountDown(float& timer, float length, float delta) {
  if (timer > 0) {
    timer -= delta;
    return false;
  }
  timer = length;
  return true;
}

}  // namespace

void GameManager::StartSeasonalLayers() {
  SkullPos2 = false;
  SkullCandy = true;
  if (CountDown(TimeCandy, TimeCandyValue, DeltaTime())) StartRoutine("CandyBackg", CandyBackg());
  StartRoutine("SpawnSkulls", SpawnSkulls());
}

void GameManager::RunSeasonalCountdowns(float delta) {
  if (SkullPos2) CountDown(TimerSkull, TimeSkullValue, delta);
  if (SkullCandy) CountDown(TimeCandy, TimeCandyValue, delta);
}

// With motion turned down the layers lay nothing new: a skull that cannot rise would never leave,
// and a candy burst that comes and goes is a flash. What is already there stands still.
bool GameManager::LayersMove() const { return !GetScene().Motion().Reduced(); }

platform::Routine GameManager::SpawnSkulls() {
  for (;;) {
    const bool first = SkullPos;
    SkullPos = !first;
    if (LayersMove()) GetScene().Copy(*SkullTemplate, first ? kSkullSpotA : kSkullSpotB, kSkullTilt, SkullParent);
    co_await platform::WaitSeconds{kSkullEvery};
  }
}

// Each pass flips the flag that runs the skull countdown; a pass that clears it waits out what
// is left of the countdown, which runs meanwhile, and then lays a panel.
platform::Routine GameManager::SpawnSkullsPanel() {
  for (;;) {
    const bool was = SkullPos2;
    SkullPos2 = !was;
    if (!was) {
      co_await platform::WaitSeconds{TimerSkull};
      if (LayersMove()) GetScene().Copy(*SkullPanel, kSkullSpotB, kSkullTilt, BackgroundPanel);
    }
    co_await platform::WaitNextFrame{};
  }
}

platform::Routine GameManager::CandyBackg() {
  for (;;) {
    const bool was = SkullCandy;
    SkullCandy = !was;
    if (!was) {
      co_await platform::WaitSeconds{TimeCandy};
      if (LayersMove()) GetScene().Copy(*CandyPanel, CandyBackgroudPanel);
    }
    co_await platform::WaitNextFrame{};
  }
}

}  // namespace scrappers
