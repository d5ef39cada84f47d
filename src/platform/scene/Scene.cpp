/*
 * Runs the life of the scene: it builds and copies object trees, calls component hooks in order,
 * and removes what was destroyed. A component is registered first, then created and enabled by
 * Activate, then started by RunStarts, and only after that stepped. The flags on each component
 * record how far it has come, so repeated calls do not repeat a hook. Destruction is only queued
 * until FlushDestroyed, which keeps raw pointers usable while hooks run. The registry and step
 * lists don't own their components; the object tree does.
 */
#include "platform/scene/Scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "platform/log/Log.h"
#include "platform/scene/Ref.h"

namespace platform {

Scene::Scene(Services services)
    : services_(std::move(services)),
      scheduler_(time_, [this](const std::string& what) { ReportError(what); }) {}

Scene::~Scene() {
  // Routines and calls refer to components: end them before the objects go.
  for (Component* c : registry_) {
    scheduler_.StopOwner(*c);
    scheduler_.CancelOwnerCalls(*c);
  }
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name), parent));
  // The object lives on the heap, so this reference stays good when the pointer is moved into the
  // list and when that list grows.
  SceneObject& ref = *object;
  (parent ? parent->children_ : roots_).push_back(std::move(object));
  return ref;
}

namespace {

template <class Match>
SceneObject* FindFirst(const std::vector<std::unique_ptr<SceneObject>>& objects, Match match) {
  // An object is tested before its children, and its whole subtree before its next sibling.
  for (const auto& object : objects) {
    if (match(*object)) return object.get();
    if (auto* found = FindFirst(object->Children(), match)) return found;
  }
  return nullptr;
}

void CollectTagged(const std::vector<std::unique_ptr<SceneObject>>& objects, std::string_view tag,
                   std::vector<SceneObject*>& out) {
  for (const auto& object : objects) {
    if (object->ActiveInHierarchy() && object->Tag() == tag) out.push_back(object.get());
    CollectTagged(object->Children(), tag, out);
  }
}

}  // namespace

SceneObject* Scene::Find(std::string_view name, bool includeHidden) const {
  return FindFirst(roots_, [&](const SceneObject& o) {
    return o.Name() == name && (includeHidden || o.ActiveInHierarchy());
  });
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  return FindFirst(roots_, [&](const SceneObject& o) {
    return o.Tag() == tag && o.ActiveInHierarchy();
  });
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  CollectTagged(roots_, tag, out);
  return out;
}

// Builds the copy with its parent pointer set but does not put the top object into the parent's
// child list; AdoptCopy does that. Until then the tree searches can't reach it. No hooks of the
// scene run here.
std::unique_ptr<SceneObject> Scene::CopyTree(const SceneObject& original, SceneObject* parent,
                                             CopyContext& ctx) {
  std::unique_ptr<SceneObject> copy(new SceneObject(*this, original.name_, parent));
  // Objects and components are both entered in the map, since a Ref may point to either.
  ctx.Map(&original, copy.get());
  copy->tag_ = original.tag_;
  copy->activeSelf_ = original.activeSelf_;
  copy->localPosition_ = original.localPosition_;
  copy->localRotation_ = original.localRotation_;
  copy->localScale_ = original.localScale_;
  copy->size_ = original.size_;
  for (const auto& component : original.components_) {
    if (component->destroyed_) continue;
    // The cast to void gives the address of the complete object. If it differs from the Component
    // address, a Ref to the derived type could hold an address that the map has no entry for, and
    // would go on pointing into the template.
    if (dynamic_cast<const void*>(component.get()) != static_cast<const void*>(component.get()))
      throw std::logic_error("components must derive from Component alone to be copied");
    std::unique_ptr<Component> clone = component->Clone();
    ctx.Map(component.get(), clone.get());
    clone->owner_ = copy.get();
    // The clone enters the step lists at once, but ForEachLive passes over it until it has been
    // started.
    Register(*clone);
    copy->components_.push_back(std::move(clone));
  }
  for (const auto& child : original.children_)
    copy->children_.push_back(CopyTree(*child, copy.get(), ctx));
  return copy;
}

SceneObject& Scene::AdoptCopy(std::unique_ptr<SceneObject> copy, SceneObject* parent) {
  copy->parent_ = parent;
  SceneObject& ref = *copy;
  (parent ? parent->children_ : roots_).push_back(std::move(copy));
  // The copy's objects take their shown state without hooks; CreateAll runs them next.
  struct Inherit {
    static void Subtree(SceneObject& o, bool parentShown) {
      o.activeInHierarchy_ = o.activeSelf_ && parentShown;
      for (const auto& child : o.children_) Subtree(*child, o.activeInHierarchy_);
    }
  };
  // Goes from parent to child, because each object's shown state depends on its parent's.
  Inherit::Subtree(ref, !parent || parent->activeInHierarchy_);
  if (begun_) CreateAll(ref);
  return ref;
}

SceneObject& Scene::Copy(const SceneObject& original, SceneObject* parent) {
  CopyContext ctx;
  std::unique_ptr<SceneObject> copy;
  {
    // The scope covers only the cloning, so references copied later, in the hooks that AdoptCopy
    // runs, are not tracked. RepointAll has to wait until the tree is complete, as a reference may
    // point to an object cloned after it. References to things outside the template find no entry
    // and keep their target.
    CopyContext::Scope scope(ctx);
    copy = CopyTree(original, parent, ctx);
  }
  ctx.RepointAll();
  return AdoptCopy(std::move(copy), parent);
}

SceneObject& Scene::Copy(const SceneObject& original, Vec3 position, float rotation, SceneObject* parent) {
  CopyContext ctx;
  std::unique_ptr<SceneObject> copy;
  {
    CopyContext::Scope scope(ctx);
    copy = CopyTree(original, parent, ctx);
  }
  ctx.RepointAll();
  // Place it before it is adopted, so that its creation hooks already see where it is.
  copy->SetPosition(position);
  // Both setters convert from world to local through the parent that CopyTree has already set.
  // Neither reads the other's result, so their order doesn't matter.
  copy->SetRotation(rotation);
  return AdoptCopy(std::move(copy), parent);
}

// Only queues the roots, so they stay listed and usable until FlushDestroyed. The kept flag counts
// on roots alone; a kept object below another root goes with that root.
void Scene::Clear() {
  for (const auto& root : roots_)
    if (!root->kept_) QueueDestroy(*root);
}

void Scene::Register(Component& component) {
  registry_.push_back(&component);
  // StepHooks is asked once and its answer stored, so a component can't join or leave the step
  // lists by answering differently later.
  const unsigned hooks = component.hooks_ = component.StepHooks();
  if (hooks & Component::kFrameStep) frameSteppers_.push_back(&component);
  if (hooks & Component::kFixedStep) fixedSteppers_.push_back(&component);
}

// Brings a component as far as its state allows. OnCreate runs once, even if the component is
// disabled; OnEnable and the queued start need it enabled and its object shown.
void Scene::Activate(Component& c) {
  if (c.destroyed_) return;
  if (!c.created_) {
    // Each flag is set before its hook runs, so a hook that leads back here does not call itself
    // again. A hook that throws still counts as done.
    c.created_ = true;
    GuardHook(c, "OnCreate", [&] { c.OnCreate(); });
  }
  // Checked after OnCreate, which may have disabled the component or hidden its object.
  if (!c.enabled_ || !c.owner_->ActiveInHierarchy()) return;
  if (!c.enableNotified_) {
    c.enableNotified_ = true;
    if (c.hooks_ & Component::kEnableHooks) GuardHook(c, "OnEnable", [&] { c.OnEnable(); });
  }
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStart_.push_back(&c);
  }
}

void Scene::NotifyDisabled(Component& c) {
  // OnDisable is sent only to a component that was marked enabled before, so the two hooks stay
  // paired.
  if (!c.enableNotified_) return;
  c.enableNotified_ = false;
  if (c.hooks_ & Component::kEnableHooks) GuardHook(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::Deactivate(Component& c) {
  NotifyDisabled(c);
  // Checked apart from the notice above: a component disabled earlier has already had its notice
  // but may still have routines running. Calls scheduled for the component are left alone here;
  // only destruction cancels those.
  if (c.runningRoutines_ > 0) scheduler_.StopOwner(c);
}

void Scene::CreateAll(SceneObject& object) {
  if (!object.activeInHierarchy_) return;
  // Indexed, as hooks may add components or children and make the vectors reallocate. Additions
  // may be activated twice, by Attach and by this loop, which the flags make harmless. A hidden
  // subtree is skipped and gets its hooks when it is shown.
  for (std::size_t i = 0; i < object.components_.size(); ++i) Activate(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i) CreateAll(*object.children_[i]);
}

void Scene::Begin() {
  if (begun_) return;
  // Set before the loop, so that components added by creation hooks are activated as they are
  // attached.
  begun_ = true;
  for (std::size_t i = 0; i < roots_.size(); ++i) CreateAll(*roots_[i]);
}

template <class Hook>
void Scene::ForEachLive(const std::vector<Component*>& components, Hook hook) {
  // Indexed, because a hook may add components (they are not started yet, so they are skipped).
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i];
    if (c->started_ && c->ActiveAndEnabled()) hook(*c);
  }
}

void Scene::RunFixedStep() {
  // Lets code called from the hooks see that it runs in a fixed step. GuardHook catches what the
  // hooks throw, so the flag is reset below even after an error.
  time_.inFixedStep = true;
  ForEachLive(fixedSteppers_, [this](Component& c) { GuardHook(c, "OnFixedStep", [&] { c.OnFixedStep(); }); });
  time_.inFixedStep = false;
}

void Scene::RunStarts() {
  std::vector<Component*> pending;
  // Starts queued by an OnStart hook land in the emptied list and wait for the next call.
  pending.swap(pendingStart_);
  for (Component* c : pending) {
    if (c->destroyed_ || c->started_) continue;
    if (!c->ActiveAndEnabled()) {
      c->startQueued_ = false;  // queued again when it is next shown or enabled
      continue;
    }
    c->started_ = true;
    c->startQueued_ = false;
    GuardHook(*c, "OnStart", [&] { c->OnStart(); });
  }
}

void Scene::RunFrameStep() {
  ForEachLive(frameSteppers_, [this](Component& c) { GuardHook(c, "OnFrame", [&] { c.OnFrame(); }); });
}

void Scene::QueueDestroy(SceneObject& object) {
  // The whole subtree is marked, so destroying a descendant later adds nothing to the queue.
  if (object.destroying_) return;
  struct Mark {
    static void Subtree(SceneObject& o) {
      o.destroying_ = true;
      for (const auto& child : o.children_) Subtree(*child);
    }
  };
  Mark::Subtree(object);
  destroyQueue_.push_back(&object);
}

void Scene::FlushDestroyed() {
  // OnDisable hooks below may queue more objects; the loop goes on until none are left.
  while (!destroyQueue_.empty()) {
    std::vector<SceneObject*> queue;
    queue.swap(destroyQueue_);
    // Only the top of each doomed subtree is removed; its descendants go with it.
    std::vector<SceneObject*> tops;
    // If a child was queued before its parent, the queue holds both. The child's parent is marked
    // by now, so only the parent becomes a top and the child isn't removed twice.
    for (SceneObject* o : queue)
      if (!o->parent_ || !o->parent_->destroying_) tops.push_back(o);

    std::vector<Component*> doomed;
    struct Collect {
      static void Subtree(SceneObject& o, std::vector<Component*>& out) {
        for (const auto& c : o.components_) out.push_back(c.get());
        for (const auto& child : o.children_) Subtree(*child, out);
      }
    };
    for (SceneObject* top : tops) Collect::Subtree(*top, doomed);
    for (Component* c : doomed) {
      // Every doomed component gets its OnDisable before any object is freed, so these hooks can
      // still reach one another's objects.
      Deactivate(*c);
      scheduler_.CancelOwnerCalls(*c);
      c->destroyed_ = true;
    }
    const auto gone = [](const Component* c) { return c->destroyed_; };
    // The lists hold raw pointers and must drop them before the objects are freed below, or the
    // next step would read freed memory.
    std::erase_if(registry_, gone);
    std::erase_if(frameSteppers_, gone);
    std::erase_if(fixedSteppers_, gone);
    std::erase_if(pendingStart_, gone);
    for (SceneObject* top : tops) {
      auto& siblings = top->parent_ ? top->parent_->children_ : roots_;
      std::erase_if(siblings, [top](const std::unique_ptr<SceneObject>& o) { return o.get() == top; });
    }
  }
}

void Scene::NotifyPause(bool paused) {
  // Indexed over the full registry, since a hook may register components. Those created but not
  // yet started are told too.
  for (std::size_t i = 0; i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (c->created_ && c->ActiveAndEnabled())
      GuardHook(*c, "OnAppPause", [&] { c->OnAppPause(paused); });
  }
}

void Scene::NotifyQuit() {
  for (std::size_t i = 0; i < registry_.size(); ++i) {
    Component* c = registry_[i];
    if (c->created_ && c->ActiveAndEnabled()) GuardHook(*c, "OnAppQuit", [&] { c->OnAppQuit(); });
  }
}

void Scene::ReportError(const std::string& what) {
  if (services_.log) services_.log->Error(what);
}

std::string Scene::Describe(const Component& component) {
  int status = 0;
  const char* mangled = typeid(component).name();
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Falls back to the raw type name if demangling fails. The demangled buffer comes from malloc,
  // hence the free below, which does nothing for null.
  std::string type = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  const std::string object = component.owner_ ? component.owner_->Name() : "?";
  return object + "/" + type;
}

}  // namespace platform
