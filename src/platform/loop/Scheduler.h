#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/loop/FrameTime.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace platform {

class WebRequest;

struct RoutineState {
  enum class Wait { None, Seconds, NextFrame, EndOfFrame, Request };

  std::uint64_t id = 0;
  Component* owner = nullptr;
  std::string name;
  Routine::Handle handle;
  Wait wait = Wait::None;
  std::int64_t dueMicros = 0;
  std::uint64_t frameSuspended = 0;
  bool suspendedAtEndOfFrame = false;
  std::shared_ptr<WebRequest> request;
  bool running = false;
  bool stopped = false;
  class Scheduler* scheduler = nullptr;
  // Where the scheduler lists it among its owner's routines, while it has not ended.
  std::size_t ownerSlot = 0;
};

// Runs the timed routines and delayed calls of one scene, phase by phase of the frame.
class Scheduler {
 public:
  using ErrorSink = std::function<void(const std::string&)>;
  // Keeps a reference to time, which must outlive the scheduler.
  Scheduler(FrameTime& time, ErrorSink onError);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  RoutineHandle Start(Component& owner, std::string name, Routine routine);
  void Stop(RoutineHandle handle);
  void StopByName(const Component& owner, std::string_view name);
  void StopOwner(const Component& owner);
  std::size_t CountRunning(const Component& owner, std::string_view name) const;
  std::size_t CountRunning() const;

  void CallLater(Component& owner, std::string name, double seconds);
  void CancelCalls(const Component& owner, std::string_view name);
  void CancelOwnerCalls(const Component& owner);
  std::size_t CountPendingCalls(const Component& owner, std::string_view name) const;
  // Game seconds until the owner's next pending call of that name, or nothing when none is pending.
  std::optional<double> SecondsUntilCall(const Component& owner, std::string_view name) const;

  // Frame phases.
  void ResumeTimed();
  void ResumeRequests();
  void ResumeEndOfFrame();

  // For the awaiters.
  std::int64_t Now() const { return time_.nowMicros; }
  void Suspend(RoutineState& state, RoutineState::Wait wait, std::int64_t dueMicros = 0,
               std::shared_ptr<WebRequest> request = nullptr);

 private:
  struct DelayedCall {
    Component* owner;
    std::string name;
    std::int64_t dueMicros;
    // Keeps a call from running in the frame that requested it.
    std::uint64_t frameRequested;
    bool cancelled = false;
  };

  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  // The owner's routines that have not ended, taken before ending any of them.
  std::vector<RoutineState*> RunningOf(const Component& owner) const;
  template <class Ready>
  void ResumeWhere(Ready ready);
  void Compact();

  FrameTime& time_;
  ErrorSink onError_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  // Ended routines still in the list, and whether a pass over the list is under way: the list
  // is compacted between passes too, once ended ones make up half of it, so that a frame that
  // starts and stops many routines does not scan ever more of them.
  std::size_t ended_ = 0;
  int passes_ = 0;
  // The routines not ended yet by owner, so that stopping one owner's routines does not walk
  // every other's: a frame may hold hundreds.
  std::unordered_map<const Component*, std::vector<RoutineState*>> byOwner_;
  std::vector<DelayedCall> calls_;
  // Starts at 1 because a RoutineHandle with id 0 means no routine.
  std::uint64_t nextId_ = 1;
};

}  // namespace platform
