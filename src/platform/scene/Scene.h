#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Services.h"
#include "platform/input/KeyBindings.h"
#include "platform/loop/FrameTime.h"
#include "platform/loop/Scheduler.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FullscreenSetting.h"
#include "platform/scene/MotionSetting.h"
#include "platform/scene/TextSizeSetting.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// The tree of objects with its components, the routines they run and the services they use.
// The frame loop drives it; tests drive it through the headless runner.
class Scene {
 public:
  explicit Scene(Services services);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Services& Engine() { return services_; }
  FrameTime& Time() { return time_; }
  const FrameTime& Time() const { return time_; }
  Scheduler& Routines() { return scheduler_; }
  Camera& MainCamera() { return camera_; }
  MotionSetting& Motion() { return motion_; }
  const MotionSetting& Motion() const { return motion_; }
  TextSizeSetting& TextSize() { return textSize_; }
  FullscreenSetting& Fullscreen() { return fullscreen_; }
  const TextSizeSetting& TextSize() const { return textSize_; }
  KeyBindings& Keys() { return keys_; }
  // Whether the texts shown read right to left: the order of the controls without a pointer follows.
  bool ReadsRightToLeft() const { return rightToLeft_; }
  void SetReadsRightToLeft(bool rightToLeft) { rightToLeft_ = rightToLeft; }

  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

  // First object with that name, depth first; shown objects only unless asked.
  SceneObject* Find(std::string_view name, bool includeHidden = false) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  // Every loaded component of a kind: shown, hidden and in templates.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> out;
    for (const auto& root : roots_) root->CollectComponents(out, true);
    return out;
  }

  // Copies a template (any object, usually one under a hidden holder) with all its objects and
  // components; references inside the copy point into the copy. The first form keeps the
  // template's local transform, the second places the copy at a world position and rotation.
  SceneObject& Copy(const SceneObject& original, SceneObject* parent);
  SceneObject& Copy(const SceneObject& original, Vec3 position, float rotation, SceneObject* parent);

  // Scene change: destroys every root that is not kept across scenes.
  void Clear();

  // Lifecycle, called by the frame loop.
  bool Begun() const { return begun_; }
  void Begin();
  void RunFixedStep();
  void RunStarts();
  void RunFrameStep();
  void FlushDestroyed();
  void NotifyPause(bool paused);
  void NotifyQuit();

  // Exceptions thrown by hooks, handlers and routines end up here: written to the error log,
  // and the frame goes on, as a game engine does.
  void ReportError(const std::string& what);
  // Runs fn, turning an escaping exception into an error line that names the context.
  template <class F>
  void Guard(std::string_view context, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      ReportError(std::string(context) + ": " + e.what());
    } catch (...) {
      ReportError(std::string(context) + ": unknown error");
    }
  }
  template <class F>
  void GuardHook(const Component& component, const char* hook, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      ReportError(Describe(component) + "." + hook + ": " + e.what());
    } catch (...) {
      ReportError(Describe(component) + "." + hook + ": unknown error");
    }
  }
  static std::string Describe(const Component& component);

 private:
  friend class SceneObject;
  friend class Component;

  std::uint64_t NextObjectId() { return nextObjectId_++; }
  void Register(Component& component);
  void Activate(Component& component);
  // Tells a component that was told it is enabled that it no longer is; its routines go on.
  void NotifyDisabled(Component& component);
  // Hidden or destroyed: disabled, and its routines end.
  void Deactivate(Component& component);
  void QueueDestroy(SceneObject& object);
  void CreateAll(SceneObject& object);
  std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, SceneObject* parent,
                                        class CopyContext& ctx);
  SceneObject& AdoptCopy(std::unique_ptr<SceneObject> copy, SceneObject* parent);
  template <class Hook>
  void ForEachLive(const std::vector<Component*>& components, Hook hook);

  Services services_;
  FrameTime time_;
  Scheduler scheduler_;
  Camera camera_;
  MotionSetting motion_;
  TextSizeSetting textSize_;
  FullscreenSetting fullscreen_;
  KeyBindings keys_;
  bool rightToLeft_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Component*> registry_;
  std::vector<Component*> frameSteppers_;
  std::vector<Component*> fixedSteppers_;
  std::vector<Component*> pendingStart_;
  std::vector<SceneObject*> destroyQueue_;
  bool begun_ = false;
  std::uint64_t nextObjectId_ = 1;
};

}  // namespace platform
