/*
 * Keeps one node of the scene tree: its shown state, its place among its siblings and its
 * transform. Only local values are stored; world values are worked out through the chain of
 * parents on each call, so moving a parent needs no update below it. The shown state is cached
 * instead and pushed down the tree when it changes. Hooks, registration and destruction are handed
 * to the scene.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace platform {

SceneObject::SceneObject(Scene& scene, std::string name, SceneObject* parent)
    : scene_(&scene), id_(scene.NextObjectId()), name_(std::move(name)), parent_(parent) {
  activeInHierarchy_ = !parent || parent->activeInHierarchy_;
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshHierarchyState();
}

void SceneObject::RefreshHierarchyState() {
  const bool shown = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // An unchanged state ends the walk: a child that is itself inactive stays hidden when its parent
  // is shown, and nothing below it changes.
  if (shown == activeInHierarchy_) return;
  // Set before the hooks, because Activate reads it and would otherwise stop short of OnEnable.
  activeInHierarchy_ = shown;
  // Before the scene begins only the flags change; Begin then creates whatever is shown.
  if (scene_->Begun()) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (shown) {
        scene_->Activate(c);
      } else {
        scene_->Deactivate(c);
      }
      if (activeInHierarchy_ != shown) return;  // a hook changed it again; that call finished the job
    }
  }
  // Children come last, as each reads the state just set on this object.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshHierarchyState();
}

int SceneObject::SiblingIndex() const {
  if (!parent_) {
    const auto& roots = scene_->Roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == this) return static_cast<int>(i);
    return -1;
  }
  for (std::size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return -1;
}

SceneObject& SceneObject::AddChild(std::string name) { return scene_->CreateObject(std::move(name), this); }

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (auto* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Affine SceneObject::LocalToWorld() const {
  const Affine local = Affine::Of({localPosition_.x, localPosition_.y}, localRotation_,
                                  {localScale_.x, localScale_.y});
  // The local map acts first, then the parent's, up to the root.
  return parent_ ? parent_->LocalToWorld().Then(local) : local;
}

Vec3 SceneObject::Position() const {
  if (!parent_) return localPosition_;
  const Vec2 p = parent_->LocalToWorld().Apply({localPosition_.x, localPosition_.y});
  // Depth is a plain sum along the chain; rotation and scale do not affect it.
  return {p.x, p.y, parent_->Position().z + localPosition_.z};
}

void SceneObject::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  // Undoes the parent's map. Under a parent at (10, 0) turned 90 degrees, world (10, 1) becomes
  // local (1, 0).
  const Vec2 p = parent_->LocalToWorld().Inverse().Apply({world.x, world.y});
  localPosition_ = {p.x, p.y, world.z - parent_->Position().z};
}

// Angles are added without wrapping, so 270 under 180 gives 450.
float SceneObject::Rotation() const { return localRotation_ + (parent_ ? parent_->Rotation() : 0.0f); }

void SceneObject::SetRotation(float worldDegrees) {
  localRotation_ = worldDegrees - (parent_ ? parent_->Rotation() : 0.0f);
}

Vec3 SceneObject::Up() const {
  const float rad = Rotation() * kDegreesToRadians;
  // The y axis turned by the world angle: (0, 1) at 0 degrees, about (-1, 0) at 90.
  return {-std::sin(rad), std::cos(rad), 0};
}

Vec3 SceneObject::Right() const {
  const float rad = Rotation() * kDegreesToRadians;
  return {std::cos(rad), std::sin(rad), 0};
}

void SceneObject::Translate(Vec3 delta) {
  // At 90 degrees a delta of (2, 0, 0) moves the object by about (0, 2) in the world.
  SetPosition(Position() + Right() * delta.x + Up() * delta.y + Vec3{0, 0, delta.z});
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  // The owner must be set before Activate, which reads it to see whether the object is shown.
  component->owner_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  scene_->Register(c);
  // Otherwise the hooks wait for Begin or for the object to be shown.
  if (scene_->Begun() && activeInHierarchy_) scene_->Activate(c);
}

void SceneObject::Destroy() { scene_->QueueDestroy(*this); }

}  // namespace platform
