/*
 * Runs coroutines and delayed calls for components, resuming whatever is due each time one of the
 * Resume passes is called. Start ties a coroutine to a RoutineState and runs it to its first wait;
 * the awaiters then record in that state, through Suspend, what it waits for, and a later pass
 * picks it up by that record. Completion, failure and stopping all end in Finish, which clears the
 * handle but leaves the entry in the list until Compact. The per-owner lists and each owner's
 * running count change together.
 */
#include "platform/loop/Scheduler.h"

#include <algorithm>

#include "platform/http/WebRequest.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Scheduler::Scheduler(FrameTime& time, ErrorSink onError) : time_(time), onError_(std::move(onError)) {}

// Release took the coroutines out of their Routine objects, so the ones still suspended have to be
// destroyed here.
Scheduler::~Scheduler() {
  for (auto& state : routines_)
    if (state->handle) state->handle.destroy();
}

RoutineHandle Scheduler::Start(Component& owner, std::string name, Routine routine) {
  if (!owner.Owner().ActiveInHierarchy()) {
    onError_("routine '" + name + "' was not started: its object '" + owner.Owner().Name() + "' is hidden");
    return {};
  }
  // Clears out ended entries once there are at least 32 and they make up half the list: 32 of 64
  // triggers it, 32 of 65 does not. During a pass the list must keep its order, so this waits.
  if (passes_ == 0 && ended_ >= 32 && ended_ * 2 >= routines_.size()) Compact();
  auto state = std::make_unique<RoutineState>();
  state->id = nextId_++;
  state->owner = &owner;
  state->name = std::move(name);
  state->handle = routine.Release();
  // Must be set before the first resume, because the awaiters find the scheduler through the
  // promise.
  state->handle.promise().state = state.get();
  state->scheduler = this;
  RoutineState& s = *state;
  routines_.push_back(std::move(state));
  ++owner.runningRoutines_;
  std::vector<RoutineState*>& owned = byOwner_[&owner];
  s.ownerSlot = owned.size();
  owned.push_back(&s);
  const RoutineHandle handle{s.id};
  Resume(s);
  return handle;
}

void Scheduler::Resume(RoutineState& s) {
  s.wait = RoutineState::Wait::None;
  s.running = true;
  s.handle.resume();
  s.running = false;
  bool failed = false;
  // The promise stored whatever escaped the coroutine; it is rethrown here only to get at its
  // message, and goes no further than onError_.
  if (auto error = std::exchange(s.handle.promise().error, nullptr)) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      onError_("routine '" + s.name + "' failed: " + e.what());
    } catch (...) {
      onError_("routine '" + s.name + "' failed");
    }
    failed = true;
  }
  if (failed || s.stopped || s.handle.done()) Finish(s);
}

// Can run twice for a routine that is stopped while it runs: the first call does the bookkeeping
// and sets `stopped`, and the second, from Resume once it suspends, destroys the coroutine.
void Scheduler::Finish(RoutineState& s) {
  if (!s.stopped) {
    --s.owner->runningRoutines_;
    const auto owned = byOwner_.find(s.owner);
    std::vector<RoutineState*>& list = owned->second;
    // Removes without shifting: the last entry takes the freed slot and learns its new index.
    // Finishing the first of three moves the third to slot 0.
    list[s.ownerSlot] = list.back();
    list[s.ownerSlot]->ownerSlot = s.ownerSlot;
    list.pop_back();
    if (list.empty()) byOwner_.erase(owned);
  }
  s.stopped = true;
  if (s.running) return;  // ends when it next suspends
  if (s.handle) {
    s.handle.destroy();
    ++ended_;
  }
  s.handle = {};
  s.request.reset();
}

void Scheduler::Stop(RoutineHandle handle) {
  for (auto& s : routines_)
    if (s->id == handle.id && s->handle) Finish(*s);
}

// Returns a copy because Finish edits the owner's list, and erases it when it becomes empty, while
// the callers are still looping.
std::vector<RoutineState*> Scheduler::RunningOf(const Component& owner) const {
  const auto owned = byOwner_.find(&owner);
  return owned == byOwner_.end() ? std::vector<RoutineState*>{} : owned->second;
}

void Scheduler::StopByName(const Component& owner, std::string_view name) {
  if (owner.runningRoutines_ == 0) return;
  for (RoutineState* s : RunningOf(owner))
    if (s->handle && s->name == name) Finish(*s);
}

void Scheduler::StopOwner(const Component& owner) {
  if (owner.runningRoutines_ == 0) return;
  for (RoutineState* s : RunningOf(owner))
    if (s->handle) Finish(*s);
}

// A routine stopped during its own run keeps its handle until it suspends, so `stopped` is checked
// as well.
std::size_t Scheduler::CountRunning(const Component& owner, std::string_view name) const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [&](const auto& s) {
    return s->handle && !s->stopped && s->owner == &owner && s->name == name;
  }));
}

std::size_t Scheduler::CountRunning() const {
  return static_cast<std::size_t>(std::count_if(
      routines_.begin(), routines_.end(), [](const auto& s) { return s->handle && !s->stopped; }));
}

void Scheduler::Suspend(RoutineState& s, RoutineState::Wait wait, std::int64_t dueMicros,
                        std::shared_ptr<WebRequest> request) {
  s.wait = wait;
  s.dueMicros = dueMicros;
  s.frameSuspended = time_.frame;
  s.suspendedAtEndOfFrame = time_.phase == FrameTime::Phase::EndOfFrame;
  s.request = std::move(request);
}

template <class Ready>
void Scheduler::ResumeWhere(Ready ready) {
  // Routines started or suspended again during this pass wait for the next one.
  const std::size_t count = routines_.size();
  // Holds off Compact, also in a nested pass, so the indexes below `count` keep naming the same
  // routines.
  ++passes_;
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the state itself, not to its slot, so it survives the list growing when the
    // routine starts others.
    RoutineState& s = *routines_[i];
    if (s.handle && !s.running && !s.stopped && ready(s)) Resume(s);
  }
  --passes_;
  Compact();
}

void Scheduler::ResumeTimed() {
  ResumeWhere([this](const RoutineState& s) {
    using Wait = RoutineState::Wait;
    // A wait begun in this frame is never due in it, even one of 0 seconds. A 0.5 second wait
    // begun at 1000000 is due at 1500000, so a frame at 1490000 passes it by and one at 1506000
    // resumes it.
    if (s.frameSuspended >= time_.frame) return false;
    return s.wait == Wait::NextFrame || (s.wait == Wait::Seconds && time_.nowMicros >= s.dueMicros);
  });
  const std::size_t count = calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled || calls_[i].frameRequested >= time_.frame ||
        time_.nowMicros < calls_[i].dueMicros)
      continue;
    // Marked before it runs, so an operation that schedules itself again adds a fresh entry, and
    // one that throws is not tried again.
    calls_[i].cancelled = true;
    Component* owner = calls_[i].owner;
    // Copied, because the operation may add calls and so move the entries.
    const std::string name = calls_[i].name;
    bool found = true;
    try {
      found = owner->RunRegisteredCall(name);
    } catch (const std::exception& e) {
      onError_("delayed call '" + name + "' failed: " + e.what());
    }
    if (!found) onError_("delayed call '" + name + "' has no operation registered under that name");
  }
  // Cancelling marks an entry and leaves it in place, which keeps the indexes valid in the loop
  // above; marked entries are dropped here.
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

void Scheduler::ResumeRequests() {
  ResumeWhere([](const RoutineState& s) {
    return s.wait == RoutineState::Wait::Request && s.request && s.request->Done();
  });
}

// A wait begun earlier in frame 7 resumes at the end of frame 7; one begun during its end-of-frame
// phase resumes at the end of frame 8.
void Scheduler::ResumeEndOfFrame() {
  ResumeWhere([this](const RoutineState& s) {
    return s.wait == RoutineState::Wait::EndOfFrame &&
           (s.frameSuspended < time_.frame || !s.suspendedAtEndOfFrame);
  });
}

void Scheduler::Compact() {
  if (passes_ > 0) return;
  std::erase_if(routines_, [](const auto& s) { return !s->handle && !s->running; });
  ended_ = static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->handle; }));
}

// Runs in a later frame at the earliest, even for 0 seconds. The owner is held as a plain pointer,
// so its calls must be cancelled before it is destroyed.
void Scheduler::CallLater(Component& owner, std::string name, double seconds) {
  calls_.push_back({&owner, std::move(name), time_.nowMicros + FrameTime::ToMicros(seconds), time_.frame});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
  for (auto& c : calls_)
    if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void Scheduler::CancelOwnerCalls(const Component& owner) {
  for (auto& c : calls_)
    if (c.owner == &owner) c.cancelled = true;
}

std::size_t Scheduler::CountPendingCalls(const Component& owner, std::string_view name) const {
  return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
    return !c.cancelled && c.owner == &owner && c.name == name;
  }));
}

// Gives the earliest of several calls with the same name, and 0 for one that is overdue. With
// calls due at 2000000 and 1500000 and the time at 1250000, the answer is 0.25.
std::optional<double> Scheduler::SecondsUntilCall(const Component& owner, std::string_view name) const {
  std::optional<std::int64_t> due;
  for (const DelayedCall& c : calls_)
    if (!c.cancelled && c.owner == &owner && c.name == name && (!due || c.dueMicros < *due)) due = c.dueMicros;
  if (!due) return std::nullopt;
  return static_cast<double>(std::max<std::int64_t>(0, *due - time_.nowMicros)) / 1e6;
}

// Awaiters.

namespace {
Scheduler& SchedulerOf(Routine::Handle handle) { return *handle.promise().state->scheduler; }
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle handle) const {
  RoutineState& s = *handle.promise().state;
  Scheduler& scheduler = SchedulerOf(handle);
  scheduler.Suspend(s, RoutineState::Wait::Seconds, scheduler.Now() + FrameTime::ToMicros(seconds));
}

void WaitNextFrame::await_suspend(Routine::Handle handle) const {
  SchedulerOf(handle).Suspend(*handle.promise().state, RoutineState::Wait::NextFrame);
}

void WaitEndOfFrame::await_suspend(Routine::Handle handle) const {
  SchedulerOf(handle).Suspend(*handle.promise().state, RoutineState::Wait::EndOfFrame);
}

// The state shares ownership of the request while it waits. A request that is already finished
// still suspends the routine until the next ResumeRequests.
void WaitFinished::await_suspend(Routine::Handle handle) const {
  SchedulerOf(handle).Suspend(*handle.promise().state, RoutineState::Wait::Request, 0, request);
}

}  // namespace platform
