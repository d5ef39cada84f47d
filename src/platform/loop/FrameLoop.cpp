/*
 * Advances game time by the clamped clock difference and drives the scene through one frame. The
 * phase is stored in the shared FrameTime before each step, because the scheduler reads it when a
 * routine suspends. The frame counter rises first, so waits begun in the previous frame can come
 * due.
 */
#include "platform/loop/FrameLoop.h"

#include <algorithm>

#include "platform/http/WebRequest.h"
#include "platform/scene/Scene.h"

namespace platform {

FrameLoop::FrameLoop(Scene& scene, Clock& clock) : scene_(scene), clock_(clock), lastMicros_(clock.NowMicros()) {}

void FrameLoop::SetFixedStep(float seconds) { scene_.Time().fixedDelta = seconds; }

void FrameLoop::RunFrame() {
  using Phase = FrameTime::Phase;
  FrameTime& time = scene_.Time();
  scene_.Begin();

  const std::int64_t now = clock_.NowMicros();
  // A clock that steps back counts as zero. A 2 second stall counts as 333333 microseconds, and
  // the rest is dropped because lastMicros_ takes the true reading.
  const std::int64_t delta = std::clamp<std::int64_t>(now - lastMicros_, 0, FrameTime::ToMicros(kMaxFrameSeconds));
  lastMicros_ = now;
  time.frame += 1;
  time.nowMicros += delta;
  time.delta = static_cast<float>(delta) / 1e6f;

  time.phase = Phase::Fixed;
  // At least one microsecond, or a zero step would keep the loop below running forever.
  const std::int64_t fixed = std::max<std::int64_t>(1, FrameTime::ToMicros(time.fixedDelta));
  // With a 0.02 second step, a 50 ms frame runs two steps and carries 10 ms over.
  fixedAccumulatorMicros_ += delta;
  while (fixedAccumulatorMicros_ >= fixed) {
    fixedAccumulatorMicros_ -= fixed;
    scene_.RunFixedStep();
  }

  time.phase = Phase::Start;
  scene_.RunStarts();
  time.phase = Phase::Frame;
  scene_.RunFrameStep();
  time.phase = Phase::Routines;
  scene_.Routines().ResumeTimed();
  time.phase = Phase::Requests;
  if (HttpClient* http = scene_.Engine().http) scene_.Guard("request polling", [http] { http->Poll(); });
  scene_.Routines().ResumeRequests();
  time.phase = Phase::Draw;
  if (draw_) draw_();
  time.phase = Phase::EndOfFrame;
  scene_.Routines().ResumeEndOfFrame();
  time.phase = Phase::Cleanup;
  scene_.FlushDestroyed();
  time.phase = Phase::Idle;
}

}  // namespace platform
