/*
 * Passes a component's requests on to its scene and the scene's scheduler, both reached through
 * the owning object, so routines and delayed calls need a component that is already attached.
 * Delayed calls work by name: the operation stays in calls_, the scheduler gets only the name and
 * the delay, and RunRegisteredCall joins the two again.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Scene& Component::GetScene() const { return owner_->GetScene(); }

Services& Component::Engine() const { return GetScene().Engine(); }

bool Component::ActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the scene is told, so that whatever it calls already sees the new state.
  enabled_ = enabled;
  // On a hidden object, or before creation, only the flag changes and the scene is not told.
  if (!owner_ || !created_ || !owner_->ActiveInHierarchy()) return;
  Scene& scene = GetScene();
  if (enabled) {
    scene.Activate(*this);
  } else {
    scene.NotifyDisabled(*this);
  }
}

float Component::DeltaTime() const {
  const FrameTime& time = GetScene().Time();
  return time.inFixedStep ? time.fixedDelta : time.delta;
}

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine("", std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
  return GetScene().Routines().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { GetScene().Routines().Stop(handle); }

void Component::StopRoutines(std::string_view name) { GetScene().Routines().StopByName(*this, name); }

void Component::RegisterCall(std::string name, std::function<void()> call) {
  // Registering a name again replaces its operation, also for calls already pending, since those
  // hold just the name.
  calls_[std::move(name)] = std::move(call);
}

void Component::CallLater(std::string_view name, float seconds) {
  GetScene().Routines().CallLater(*this, std::string(name), seconds);
}

void Component::CancelCalls(std::string_view name) { GetScene().Routines().CancelCalls(*this, name); }

std::optional<double> Component::SecondsUntilCall(std::string_view name) const {
  return GetScene().Routines().SecondsUntilCall(*this, name);
}

bool Component::RunRegisteredCall(std::string_view name) {
  const auto it = calls_.find(name);
  // An unregistered name is no error here; the caller learns of it from the result.
  if (it == calls_.end()) return false;
  it->second();
  return true;
}

}  // namespace platform
