/*
 * Finds what lies under a world point by walking the shown scene tree, parents before children,
 * and letting a later match replace an earlier one, so the match drawn last wins. Presses and
 * scroll views share the walk and differ in the visitor passed in. A press then climbs from the
 * topmost catcher to the nearest control; if that one can't take it now, the search ends with null
 * and no control further up is tried.
 */
#include "platform/ui/HitTest.h"

#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

namespace platform {

bool Contains(const SceneObject& object, Vec2 worldPoint) {
  const Affine toWorld = object.LocalToWorld();
  // Scaled to nothing, an object is drawn nowhere and holds no point.
  if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
  // In the object's own space the rectangle is upright and centred on the origin, so rotation and
  // scale need no further care: a 100 by 40 object holds x from -50 to 50 and y from -20 to 20,
  // edges included.
  const Vec2 local = toWorld.Inverse().Apply(worldPoint);
  const Vec2 half{object.Size().x / 2, object.Size().y / 2};
  return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

namespace {

// Objects whose own component takes a press.
bool TakesPress(const SceneObject& object) {
  return object.GetComponent<Button>() || object.GetComponent<Toggle>() || object.GetComponent<InputField>();
}

bool CanTakePressNow(const SceneObject& object) {
  if (const Button* button = object.GetComponent<Button>()) return button->Pressable();
  if (const Toggle* toggle = object.GetComponent<Toggle>()) return toggle->interactable && toggle->ActiveAndEnabled();
  // Called only once TakesPress holds, so with neither button nor toggle there is an input field
  // and the pointer is not null.
  return object.GetComponent<InputField>()->ActiveAndEnabled();
}

// Objects that catch a press: those that take one, and images that are press targets, which
// shield whatever lies beneath them.
bool CatchesPress(const SceneObject& object) {
  if (TakesPress(object)) return true;
  const Image* image = object.GetComponent<Image>();
  return image && image->pressTarget;
}

template <class Visit>
void WalkShown(SceneObject& object, Vec2 point, Visit& visit) {
  if (!object.ActiveInHierarchy()) return;
  visit(object);
  // Clipping cuts the children only: the object itself was visited above, and a point outside it
  // skips the whole subtree.
  if (object.GetComponent<ClipRect>() && !Contains(object, point)) return;
  for (const auto& child : object.Children()) WalkShown(*child, point, visit);
}

}  // namespace

bool IsControl(const SceneObject& object) {
  if (const Button* button = object.GetComponent<Button>()) return button->ActiveAndEnabled();
  if (const Toggle* toggle = object.GetComponent<Toggle>()) return toggle->ActiveAndEnabled();
  if (const InputField* field = object.GetComponent<InputField>()) return field->ActiveAndEnabled();
  return false;
}

SceneObject* PressTargetAt(Scene& scene, Vec2 worldPoint) {
  SceneObject* top = nullptr;
  auto visit = [&](SceneObject& o) {
    if (CatchesPress(o) && Contains(o, worldPoint)) top = &o;
  };
  for (const auto& root : scene.Roots()) WalkShown(*root, worldPoint, visit);
  // A press on a button's picture or caption belongs to the button.
  for (SceneObject* o = top; o; o = o->Parent())
    if (TakesPress(*o)) return CanTakePressNow(*o) ? o : nullptr;
  return nullptr;
}

Button* ButtonAt(Scene& scene, Vec2 worldPoint) {
  SceneObject* target = PressTargetAt(scene, worldPoint);
  return target ? target->GetComponent<Button>() : nullptr;
}

ScrollView* ScrollViewAt(Scene& scene, Vec2 worldPoint) {
  ScrollView* found = nullptr;
  auto visit = [&](SceneObject& o) {
    if (auto* view = o.GetComponent<ScrollView>(); view && Contains(o, worldPoint)) found = view;
  };
  for (const auto& root : scene.Roots()) WalkShown(*root, worldPoint, visit);
  return found;
}

}  // namespace platform
