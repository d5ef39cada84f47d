#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace platform {

class Routine;
class Scene;
class SceneObject;
struct Services;

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// The base of every piece of behaviour attached to a scene object. The engine calls the hooks;
// a component that is on a hidden object is created and started when the object is first shown.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  SceneObject& Owner() const { return *owner_; }
  Scene& GetScene() const;
  Services& Engine() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool ActiveAndEnabled() const;

  // Engine hooks.
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

  // Duration of the current frame, or of the fixed step while fixed steps run.
  float DeltaTime() const;

  // Timed routines run until they finish, are stopped, or this component's object is hidden
  // or destroyed. Starting a name that already runs adds another routine of that name.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutines(std::string_view name);

  // Delayed calls run an operation registered under a name after some seconds; they outlive
  // hiding the object and end only when it is destroyed or they are cancelled.
  void RegisterCall(std::string name, std::function<void()> call);
  void CallLater(std::string_view name, float seconds);
  void CancelCalls(std::string_view name);
  bool RunRegisteredCall(std::string_view name);
  // Seconds until the next pending call of that name, or nothing when none is pending.
  std::optional<double> SecondsUntilCall(std::string_view name) const;

  virtual std::unique_ptr<Component> Clone() const = 0;

  // Which hooks the class overrides, so that the engine calls only those: showing or hiding a
  // panel of a thousand objects then costs little.
  enum StepHook : unsigned { kFrameStep = 1, kFixedStep = 2, kEnableHooks = 4 };
  virtual unsigned StepHooks() const { return kFrameStep | kFixedStep | kEnableHooks; }

 protected:
  // Copies only what a template copy keeps: the enabled flag. Lifecycle starts afresh.
  Component(const Component& other) : enabled_(other.enabled_) {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Scheduler;

  SceneObject* owner_ = nullptr;
  unsigned hooks_ = 0;
  std::uint32_t runningRoutines_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enableNotified_ = false;
  bool destroyed_ = false;
  bool startQueued_ = false;
  std::map<std::string, std::function<void()>, std::less<>> calls_;
};

// Gives a component its template copy: `class Door : public platform::ComponentOf<Door>`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  unsigned StepHooks() const override {
    // A hook that no class down to Derived overrides still names Component's own.
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&Derived::OnFrame), void (Component::*)()>) hooks |= Component::kFrameStep;
    if constexpr (!std::is_same_v<decltype(&Derived::OnFixedStep), void (Component::*)()>)
      hooks |= Component::kFixedStep;
    if constexpr (!std::is_same_v<decltype(&Derived::OnEnable), void (Component::*)()> ||
                  !std::is_same_v<decltype(&Derived::OnDisable), void (Component::*)()>)
      hooks |= Component::kEnableHooks;
    return hooks;
  }
};

// The component as a T, or null. A final class is matched by its exact type, which is far
// cheaper than a dynamic cast.
template <class T>
T* ComponentAs(Component& component) {
  if constexpr (std::is_final_v<T>) {
    return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
  } else {
    return dynamic_cast<T*>(&component);
  }
}

template <class T>
const T* ComponentAs(const Component& component) {
  return ComponentAs<T>(const_cast<Component&>(component));
}

}  // namespace platform
