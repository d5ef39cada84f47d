/*
 * Plays a scene by stepping its clock and running frames one at a time, and turns taps and button
 * names into presses on the scene's buttons.
 */
#include "platform/headless/HeadlessRunner.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"

namespace platform {

HeadlessRunner::HeadlessRunner(Scene& scene, SteppedClock& clock, double frameSeconds)
    : scene_(scene), clock_(clock), loop_(scene, clock), frameSeconds_(frameSeconds) {}

void HeadlessRunner::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so the frame already sees the new time.
    clock_.Advance(frameSeconds_);
    loop_.RunFrame();
  }
}

void HeadlessRunner::RunSeconds(double seconds) {
  // The end is fixed before the first frame and whole frames are run, so the last one may
  // overshoot it. Each frame must move the scene's time forward, or the loop would not end.
  const std::int64_t until = scene_.Time().nowMicros + FrameTime::ToMicros(seconds);
  while (scene_.Time().nowMicros < until) RunFrames(1);
}

bool HeadlessRunner::Press(std::string_view buttonName) {
  SceneObject* object = scene_.Find(buttonName);
  if (!object) return false;
  Button* button = object->GetComponent<Button>();
  return button && button->Press();
}

bool HeadlessRunner::Tap(Vec2 screen) {
  const Vec3 world = scene_.MainCamera().ScreenToWorld(screen);
  Button* button = ButtonAt(scene_, {world.x, world.y});
  return button && button->Press();
}

void HeadlessRunner::Pause() { scene_.NotifyPause(true); }

void HeadlessRunner::Resume() { scene_.NotifyPause(false); }

void HeadlessRunner::Quit() { scene_.NotifyQuit(); }

}  // namespace platform
