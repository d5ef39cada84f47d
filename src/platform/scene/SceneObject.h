#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

class Scene;

// A named node of the scene tree: a transform, ordered children and components. The scene
// owns every object; destroying one takes effect at the end of the frame.
class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Scene& GetScene() const { return *scene_; }
  std::uint64_t Id() const { return id_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return activeSelf_; }
  // Shown: active itself and every ancestor active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  SceneObject& Child(std::size_t i) const { return *children_.at(i); }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  int SiblingIndex() const;
  SceneObject& AddChild(std::string name);
  // First descendant with that name, depth first, shown or not.
  SceneObject* FindDescendant(std::string_view name) const;

  // Local transform: position, rotation about z in degrees, scale, and for interface objects
  // the rectangle size, centred on the position.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }

  // World transform.
  Affine LocalToWorld() const;
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec3 Up() const;
  Vec3 Right() const;
  // Moves along the object's own axes (rotation applies, scale does not).
  void Translate(Vec3 delta);
  // Rotates about the object's own z axis.
  void Rotate(float degrees) { localRotation_ += degrees; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = ComponentAs<T>(*c)) return t;
    }
    return nullptr;
  }
  // On this object or its descendants, depth first; hidden descendants only on request.
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) const {
    if (!includeHidden && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeHidden)) return t;
    return nullptr;
  }
  template <class T>
  void CollectComponents(std::vector<T*>& out, bool includeHidden = true) const {
    if (!includeHidden && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(*c); t && !c->destroyed_) out.push_back(t);
    for (const auto& child : children_) child->CollectComponents(out, includeHidden);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  void KeepAcrossScenes() { kept_ = true; }
  bool KeptAcrossScenes() const { return kept_; }

  // Deferred to the end of the frame.
  void Destroy();
  bool BeingDestroyed() const { return destroying_; }

 private:
  friend class Scene;
  SceneObject(Scene& scene, std::string name, SceneObject* parent);
  void Attach(std::unique_ptr<Component> component);
  void RefreshHierarchyState();

  Scene* scene_;
  std::uint64_t id_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool kept_ = false;
  bool destroying_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  Vec2 size_{100, 100};
};

}  // namespace platform
