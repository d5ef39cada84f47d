/*
 * Follows one pointer press from down to up and decides whether it ends as a press, a focus change
 * or a scroll, and sends keys either to the focused field or to the scene's shortcuts. PointerDown
 * records the target's id and the start point, PointerMove may turn the press into a drag, and
 * PointerUp acts only if it did not. Hit tests and scrolling work in world units, so design pixels
 * are converted through the main camera first. Focus lives in the fields themselves and is looked
 * up in the scene when needed.
 */
#include "frontend/InputRouter.h"

#include <cmath>
#include <optional>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

namespace frontend {

namespace {

using platform::SceneObject;
using platform::Vec2;

// The object a press at the point is for; 0 for none.
std::uint64_t TargetAt(platform::Scene& scene, Vec2 world) {
  const SceneObject* target = platform::PressTargetAt(scene, world);
  return target ? target->Id() : 0;
}

// Depth-first search through the children. Null means that the object has left the tree since its
// id was stored.
SceneObject* FindById(const std::vector<std::unique_ptr<SceneObject>>& objects, std::uint64_t id) {
  for (const auto& o : objects) {
    if (o->Id() == id) return o.get();
    if (SceneObject* found = FindById(o->Children(), id)) return found;
  }
  return nullptr;
}

// A field that is focused but disabled or hidden does not count, so keys go to the shortcuts then.
platform::InputField* FocusedField(platform::Scene& scene) {
  for (platform::InputField* field : scene.FindAll<platform::InputField>())
    if (field->focused && field->ActiveAndEnabled()) return field;
  return nullptr;
}

Vec2 ToWorld(platform::Scene& scene, Vec2 design) {
  const platform::Vec3 w = scene.MainCamera().ScreenToWorld(design);
  return {w.x, w.y};
}

// The view a drag scrolls: the innermost one under where it started that scrolls its way.
platform::ScrollView* DragTarget(platform::Scene& scene, Vec2 startWorld, bool horizontal) {
  // Climbs from the innermost view to its ancestors. In a sideways list inside a vertical page, a
  // vertical drag passes over the list and scrolls the page.
  platform::ScrollView* inner = platform::ScrollViewAt(scene, startWorld);
  for (SceneObject* o = inner ? &inner->Owner() : nullptr; o; o = o->Parent()) {
    auto* view = o->GetComponent<platform::ScrollView>();
    if (view && view->ActiveAndEnabled() && (horizontal ? view->horizontal : view->vertical)) return view;
  }
  return nullptr;
}

// Moves the view as a drag of the pointer by `screenDelta` design pixels would.
void Scroll(platform::Scene& scene, platform::ScrollView& view, Vec2 screenDelta) {
  const float ppu = scene.MainCamera().PixelsPerUnit();
  // Design y grows downwards and world y upwards, hence the sign. At 100 pixels per unit, a move
  // of 50 pixels down becomes -0.5 units. The inverse then turns it into the view's own space, as
  // a vector, so the view's position plays no part.
  const Vec2 world{screenDelta.x / ppu, -screenDelta.y / ppu};
  view.Drag(view.Owner().LocalToWorld().Inverse().ApplyVector(world));
}

std::optional<platform::Key> GameKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return platform::Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return platform::Key::Enter;
    case SDLK_SPACE: return platform::Key::Space;
    case SDLK_LEFT: return platform::Key::Left;
    case SDLK_RIGHT: return platform::Key::Right;
    default: break;
  }
  // SDL numbers 1 to 9 in sequence in both ranges, so SDLK_3 gives 2 + 1 = 3. Zero has no game
  // key.
  if (key >= SDLK_1 && key <= SDLK_9) return platform::DigitKey(static_cast<int>(key - SDLK_1) + 1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return platform::DigitKey(static_cast<int>(key - SDLK_KP_1) + 1);
  return std::nullopt;
}

}  // namespace

void InputRouter::PointerDown(platform::Scene& scene, Vec2 design) {
  pointer_.held = true;
  pointer_.screen = design;
  pressed_ = TargetAt(scene, ToWorld(scene, design));
  // The start point stays fixed for the whole press, while last_ follows the pointer to give the
  // step of each move.
  start_ = last_ = design;
  dragging_ = false;
  over_ = true;
  // Tapping anywhere but the field being edited ends the editing.
  const platform::InputField* field = FocusedField(scene);
  // A press on empty space has id 0, which differs from the field's id and so ends the editing
  // too.
  if (field && field->Owner().Id() != pressed_) Focus(scene, 0);
}

void InputRouter::PointerMove(platform::Scene& scene, Vec2 design) {
  pointer_.screen = design;
  if (!pointer_.held) return;
  Vec2 delta{design.x - last_.x, design.y - last_.y};
  if (!dragging_) {
    const Vec2 moved{design.x - start_.x, design.y - start_.y};
    // From x 100, a move to 110 is still a press. A further move to 130 is 30 from the start,
    // beyond 24, so a drag begins and scrolls by the full 30, not by the last 20. The axis is
    // fixed at this moment; equal distances count as vertical.
    if (std::hypot(moved.x, moved.y) > kDragDistance) {
      dragging_ = true;
      horizontalDrag_ = std::fabs(moved.x) > std::fabs(moved.y);
      delta = moved;  // the content catches up with the pointer
    }
  }
  last_ = design;
  if (!dragging_) {
    // Sliding off the target takes away its pressed look, and sliding back restores it.
    over_ = TargetAt(scene, ToWorld(scene, design)) == pressed_;
    return;
  }
  // Searched from the start point, so the drag keeps its view when the pointer leaves it.
  if (platform::ScrollView* view = DragTarget(scene, ToWorld(scene, start_), horizontalDrag_))
    Scroll(scene, *view, delta);
}

void InputRouter::PointerUp(platform::Scene& scene, Vec2 design) {
  // The last stretch counts as a move, so a release far from the start is a drag even when no move
  // event came before it.
  PointerMove(scene, design);
  pointer_.held = false;
  const std::uint64_t pressed = pressed_;
  // Cleared before any handler runs, since a handler may change the scene. After Cancel the id is
  // 0 already, and the release does nothing.
  pressed_ = 0;
  if (dragging_ || pressed == 0 || TargetAt(scene, ToWorld(scene, design)) != pressed) return;
  SceneObject* object = FindById(scene.Roots(), pressed);
  if (!object) return;
  if (auto* button = object->GetComponent<platform::Button>()) {
    button->Press();
  } else if (auto* toggle = object->GetComponent<platform::Toggle>()) {
    toggle->Press();
  } else if (object->GetComponent<platform::InputField>()) {
    Focus(scene, pressed);
  }
}

void InputRouter::Cancel() {
  pointer_.held = false;
  pressed_ = 0;
  dragging_ = false;
}

// Id 0 takes the focus from every field. Unfinished composition is dropped, as it belonged to the
// field that had the keyboard before.
void InputRouter::Focus(platform::Scene& scene, std::uint64_t fieldObject) {
  for (platform::InputField* field : scene.FindAll<platform::InputField>())
    field->focused = field->Owner().Id() == fieldObject;
  composition_.clear();
  if (fieldObject != 0) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void InputRouter::Type(platform::Scene& scene, std::string_view text) {
  // Committed text replaces what was being composed. Without a focused field the text is dropped.
  composition_.clear();
  if (platform::InputField* field = FocusedField(scene)) field->Insert(text);
}

void InputRouter::Key(platform::Scene& scene, SDL_Keycode key, bool repeat) {
  if (!composition_.empty()) return;  // the input method is using the keys
  // A focused field keeps all keys from the shortcuts except enter, so typing a space or a digit
  // presses no button. Backspace also acts on repeats.
  if (platform::InputField* field = FocusedField(scene)) {
    if (key == SDLK_BACKSPACE) field->DeleteBackward();
    // Enter ends the editing and sends the form, as the button that answers it would.
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
      Focus(scene, 0);
      if (!repeat) platform::PressShortcut(scene, platform::Key::Enter);
    }
    return;
  }
  // A held key presses once: a held Space must not race through a whole box.
  if (repeat) return;
  if (const std::optional<platform::Key> game = GameKey(key)) platform::PressShortcut(scene, *game);
}

void InputRouter::Wheel(platform::Scene& scene, float notches) {
  // Uses the last known pointer position and looks for vertical views only. One notch forward acts
  // like a drag of 160 pixels down.
  if (platform::ScrollView* view = DragTarget(scene, ToWorld(scene, pointer_.screen), false))
    Scroll(scene, *view, {0, notches * kWheelStep});
}

InputLook InputRouter::Look() const {
  InputLook look;
  if (pointer_.held && !dragging_ && over_) look.pressedObject = pressed_;
  look.composition = composition_;
  return look;
}

}  // namespace frontend
