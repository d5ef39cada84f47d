/*
 * Holds the state between input events and decides what each one means for the scene. A press is
 * remembered by object id in PointerDown, may become a drag in PointerMove, and is carried out in
 * PointerUp only if the same object is still the target. Keys go to the edited field first, then
 * to a waiting binding, then to focus moves, and last to commands. Focus moves and presses go
 * through FocusedControl, which repairs the focus when its control has gone out of reach. The
 * pad's cursor taps through the same pointer path, and Look gathers the result for drawing.
 */
#include "frontend/InputRouter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CursorField.h"
#include "platform/ui/Focus.h"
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

// Searches depth first, each object before its children; null means the object has been destroyed
// since its id was noted.
SceneObject* FindById(const std::vector<std::unique_ptr<SceneObject>>& objects, std::uint64_t id) {
  for (const auto& o : objects) {
    if (o->Id() == id) return o.get();
    if (SceneObject* found = FindById(o->Children(), id)) return found;
  }
  return nullptr;
}

// A field that is marked focused but hidden or disabled does not count, so the keys go on to the
// bindings instead.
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
  platform::ScrollView* inner = platform::ScrollViewAt(scene, startWorld);
  // Climbing from the innermost view lets an upward drag that starts on a sideways list scroll the
  // page around it.
  for (SceneObject* o = inner ? &inner->Owner() : nullptr; o; o = o->Parent()) {
    auto* view = o->GetComponent<platform::ScrollView>();
    if (view && view->ActiveAndEnabled() && (horizontal ? view->horizontal : view->vertical)) return view;
  }
  return nullptr;
}

// Moves the view as a drag of the pointer by `screenDelta` design pixels would.
void Scroll(platform::Scene& scene, platform::ScrollView& view, Vec2 screenDelta) {
  const float ppu = scene.MainCamera().PixelsPerUnit();
  // Screen y grows down and world y up, hence the sign: at 100 pixels a unit, a drag 50 pixels
  // down is (0, -0.5). The inverse transform then puts it in the view's own units, so a scaled
  // view still follows the pointer.
  const Vec2 world{screenDelta.x / ppu, -screenDelta.y / ppu};
  view.Drag(view.Owner().LocalToWorld().Inverse().ApplyVector(world));
}

// The name a key is bound by. The keypad's Enter and digits are the main ones.
std::string KeyName(SDL_Keycode key) {
  if (key == SDLK_KP_ENTER) key = SDLK_RETURN;
  // Both runs of codes go from 1 to 9 in order, so keypad 7 becomes SDLK_1 + 6, the main 7. Zero
  // does not sit before 1 on the keypad and is mapped by itself.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) key = SDLK_1 + (key - SDLK_KP_1);
  if (key == SDLK_KP_0) key = SDLK_0;
  return SDL_GetKeyName(key);
}

std::optional<platform::Direction> Arrow(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return platform::Direction::Up;
    case SDLK_DOWN: return platform::Direction::Down;
    case SDLK_LEFT: return platform::Direction::Left;
    case SDLK_RIGHT: return platform::Direction::Right;
    default: return std::nullopt;
  }
}

// Zero is left out, so it can only act through a binding.
std::optional<int> Digit(SDL_Keycode key) {
  if (key >= SDLK_1 && key <= SDLK_9) return static_cast<int>(key - SDLK_1) + 1;
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<int>(key - SDLK_KP_1) + 1;
  return std::nullopt;
}

}  // namespace

void InputRouter::PointerDown(platform::Scene& scene, Vec2 design) {
  PointerUsed();
  pointer_.held = true;
  pointer_.screen = design;
  // Only the id is kept, and 0 when nothing was hit; PointerUp looks the object up again.
  pressed_ = TargetAt(scene, ToWorld(scene, design));
  start_ = last_ = design;
  dragging_ = false;
  over_ = true;
  // Tapping anywhere but the field being edited ends the editing.
  const platform::InputField* field = FocusedField(scene);
  if (field && field->Owner().Id() != pressed_) Focus(scene, 0);
}

void InputRouter::PointerMove(platform::Scene& scene, Vec2 design) {
  // PointerUp also comes through here, often at an unchanged position; only real movement hides
  // the ring.
  if (design.x != pointer_.screen.x || design.y != pointer_.screen.y) PointerUsed();
  pointer_.screen = design;
  if (!pointer_.held) return;
  Vec2 delta{design.x - last_.x, design.y - last_.y};
  if (!dragging_) {
    const Vec2 moved{design.x - start_.x, design.y - start_.y};
    // Once past the distance the press stays a drag, and keeps its axis, even if the pointer comes
    // back. From (100, 100) to (110, 130) is about 31.6 pixels, over 24, so a vertical drag
    // begins.
    if (std::hypot(moved.x, moved.y) > kDragDistance) {
      dragging_ = true;
      horizontalDrag_ = std::fabs(moved.x) > std::fabs(moved.y);
      delta = moved;  // the content catches up with the pointer
    }
  }
  last_ = design;
  if (!dragging_) {
    over_ = TargetAt(scene, ToWorld(scene, design)) == pressed_;
    return;
  }
  // The view is chosen from where the drag started, so the pointer may leave the list and still
  // scroll it.
  if (platform::ScrollView* view = DragTarget(scene, ToWorld(scene, start_), horizontalDrag_))
    Scroll(scene, *view, delta);
}

void InputRouter::PointerUp(platform::Scene& scene, Vec2 design) {
  // The release position counts as a last move, so a jump between the last event and the release
  // can still make this a drag.
  PointerMove(scene, design);
  pointer_.held = false;
  const std::uint64_t pressed = pressed_;
  // Cleared before any handler runs, so the press is already over while Press does its work.
  pressed_ = 0;
  if (dragging_ || pressed == 0 || TargetAt(scene, ToWorld(scene, design)) != pressed) return;
  SceneObject* object = FindById(scene.Roots(), pressed);
  if (!object) return;
  // Done before Press, after which `object` is not touched again, since a handler may change the
  // scene.
  SetFocus(*object);  // the keys go on from the control last pressed
  if (auto* button = object->GetComponent<platform::Button>()) {
    button->Press();
  } else if (auto* toggle = object->GetComponent<platform::Toggle>()) {
    toggle->Press();
  } else if (object->GetComponent<platform::InputField>()) {
    Focus(scene, pressed);
  }
}

// With the press forgotten, a release that arrives later presses nothing. The focus and any text
// being edited stay as they are.
void InputRouter::Cancel() {
  pointer_.held = false;
  pressed_ = 0;
  dragging_ = false;
}

// Sets the flag on every field, so giving one the keyboard takes it from the others; 0 takes it
// from all. SDL's text input is switched along with it, as it is what delivers typed text.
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
  // Committed text replaces what was being composed, even when no field is there to take it.
  composition_.clear();
  if (platform::InputField* field = FocusedField(scene)) field->Insert(text);
}

// The order of the checks is the priority, and each stage that takes the key returns, so one key
// press never both edits text and gives a command.
void InputRouter::Key(platform::Scene& scene, SDL_Keycode key, bool repeat, bool shift) {
  if (!composition_.empty()) return;  // the input method is using the keys
  if (platform::InputField* field = FocusedField(scene)) {
    if (key == SDLK_BACKSPACE) field->DeleteBackward();
    // Enter ends the editing and sends the form, as the button that answers it would.
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
      Focus(scene, 0);
      if (!repeat) platform::PressShortcut(scene, platform::Key::Press);
    }
    // Tab leaves the field for the next control.
    if (key == SDLK_TAB) {
      Focus(scene, 0);
      StepFocus(scene, shift ? -1 : 1);
    }
    // Every other key stops here too: the characters themselves arrive through Type, and must not
    // set off commands as well.
    return;
  }
  platform::KeyBindings& bindings = scene.Keys();
  if (bindings.Awaited()) {
    // Repeats are ignored so that a key still held from before the wait is not taken as the
    // choice.
    if (!repeat) bindings.Offer(KeyName(key));
    return;
  }
  if (key == SDLK_TAB) {
    StepFocus(scene, shift ? -1 : 1);
    return;
  }
  if (const std::optional<platform::Direction> direction = Arrow(key)) {
    MoveFocus(scene, *direction);
    return;
  }
  // A held key gives its command once: a held Space must not race through a whole box.
  if (repeat) return;
  const std::optional<platform::Key> command = bindings.CommandOf(KeyName(key));
  if (command && Command(scene, *command)) return;
  // A digit its command leaves unanswered, or one bound to nothing, goes to the games that
  // answer the number keys.
  if (const std::optional<int> digit = Digit(key)) platform::PressShortcut(scene, platform::DigitKey(*digit));
}

bool InputRouter::Command(platform::Scene& scene, platform::Key command) {
  switch (command) {
    case platform::Key::Press:
      // With the ring showing, only the focused control is pressed and no shortcut is tried. With
      // it hidden, a shortcut goes first, and if none answers the command just shows the ring,
      // which counts as answered.
      if (ringShown_) return PressFocused(scene);
      return platform::PressShortcut(scene, command) || ShowRing(scene);
    case platform::Key::Advance:
      return platform::PressShortcut(scene, command) || (ringShown_ && PressFocused(scene));
    default: return platform::PressShortcut(scene, command);
  }
}

// May change the focus as it looks: a control no longer in `order` is replaced by the newest one
// in the history that is, or else by the first. Null comes back only when `order` is empty.
SceneObject* InputRouter::FocusedControl(const std::vector<SceneObject*>& order) {
  const auto find = [&](std::uint64_t id) -> SceneObject* {
    for (SceneObject* control : order)
      if (control->Id() == id) return control;
    return nullptr;
  };
  if (SceneObject* control = find(focused_)) return control;
  // The focus left with its panel: it goes back where it was before, or to the first control.
  for (auto it = focusHistory_.rbegin(); it != focusHistory_.rend(); ++it) {
    if (SceneObject* control = find(*it)) {
      // SetFocus edits the history being walked here, so the loop must end right after it.
      SetFocus(*control);
      return control;
    }
  }
  if (order.empty()) return nullptr;
  SetFocus(*order.front());
  return order.front();
}

void InputRouter::SetFocus(SceneObject& control) {
  if (control.Id() == focused_) return;
  constexpr std::size_t kRemembered = 16;
  // Removing the id first keeps the history free of duplicates. With history 3, 5 and focus 8,
  // moving to 3 leaves history 5, 8 and focus 3; beyond 16 the oldest goes.
  std::erase(focusHistory_, control.Id());
  if (focused_ != 0) focusHistory_.push_back(focused_);
  if (focusHistory_.size() > kRemembered) focusHistory_.erase(focusHistory_.begin());
  focused_ = control.Id();
}

bool InputRouter::ShowRing(platform::Scene& scene) {
  if (ringShown_) return false;
  // Must be set before KeepFocus, which does nothing while the ring is hidden.
  ringShown_ = true;
  KeepFocus(scene);
  return true;
}

void InputRouter::StepFocus(platform::Scene& scene, int step) {
  if (ShowRing(scene)) return;
  const std::vector<SceneObject*> order = platform::FocusOrder(scene);
  SceneObject* current = FocusedControl(order);
  if (!current) return;
  const auto at = static_cast<int>(std::find(order.begin(), order.end(), current) - order.begin());
  const int count = static_cast<int>(order.size());
  // The remainder of a negative number is negative in C++, so the count is added before taking it
  // again: from the first of 5 controls, a step of -1 gives (-1 + 5) % 5 = 4, the last.
  SceneObject& next = *order[static_cast<std::size_t>(((at + step) % count + count) % count)];
  SetFocus(next);
  platform::ScrollIntoSight(next);
}

void InputRouter::MoveFocus(platform::Scene& scene, platform::Direction direction) {
  if (ShowRing(scene)) return;
  const std::vector<SceneObject*> order = platform::FocusOrder(scene);
  SceneObject* current = FocusedControl(order);
  if (!current) return;
  // Unlike StepFocus this does not wrap by itself: with no control found that way the focus stays.
  if (SceneObject* next = platform::NearestInDirection(order, *current, direction)) {
    SetFocus(*next);
    platform::ScrollIntoSight(*next);
  }
}

void InputRouter::KeepFocus(platform::Scene& scene) {
  if (!ringShown_) return;
  const std::uint64_t before = focused_;
  SceneObject* control = FocusedControl(platform::FocusOrder(scene));
  // Scrolls only when the focus had to go to another control, so calling this for each drawing
  // does not keep pulling the view back.
  if (control && control->Id() != before) platform::ScrollIntoSight(*control);
}

bool InputRouter::PressFocused(platform::Scene& scene) {
  SceneObject* control = FocusedControl(platform::FocusOrder(scene));
  if (!control) return false;
  if (auto* button = control->GetComponent<platform::Button>()) return button->Press();
  if (auto* toggle = control->GetComponent<platform::Toggle>()) return toggle->Press();
  // What is neither a button nor a toggle is taken to be a text field.
  Focus(scene, control->Id());  // a text field takes the keyboard
  return true;
}

SceneObject* InputRouter::ActiveCursorField(platform::Scene& scene) const {
  for (platform::CursorField* field : scene.FindAll<platform::CursorField>()) {
    SceneObject& object = field->Owner();
    if (object.ActiveInHierarchy() && platform::OnTopPanel(scene, object)) return &object;
  }
  return nullptr;
}

bool InputRouter::SteerCursor(platform::Scene& scene, Vec2 design) {
  SceneObject* field = ActiveCursorField(scene);
  if (!field) {
    // Forgetting the position makes the cursor start in the middle when a field next appears.
    cursor_.reset();
    return false;
  }
  const platform::Camera& camera = scene.MainCamera();
  const platform::Vec3 middle = field->Position();
  const Vec2 centre = camera.WorldToScreen({middle.x, middle.y});
  const float ppu = camera.PixelsPerUnit();
  const platform::Affine toWorld = field->LocalToWorld();
  const Vec2 across = toWorld.ApplyVector({field->Size().x / 2, 0});
  const Vec2 up = toWorld.ApplyVector({0, field->Size().y / 2});
  // Half the field's width and height in design pixels, with its scale counted in: a 4 by 2 field
  // at 100 pixels a unit gives 200 by 100.
  const Vec2 half{std::hypot(across.x, across.y) * ppu, std::hypot(up.x, up.y) * ppu};
  Vec2 at = cursor_.value_or(centre);
  // The cursor stops at the edges: with the centre at x 270 and a half width of 200, x stays
  // within 70 to 470. A zero step still pulls it back inside if the field has moved.
  at = {std::clamp(at.x + design.x, centre.x - half.x, centre.x + half.x),
        std::clamp(at.y + design.y, centre.y - half.y, centre.y + half.y)};
  cursor_ = at;
  return true;
}

bool InputRouter::TapCursor(platform::Scene& scene) {
  // A step of nothing checks that there is a field and makes sure `cursor_` holds a value, which
  // the next line relies on.
  if (!SteerCursor(scene, {0, 0})) return false;
  const Vec2 at = *cursor_;
  // Down and up at one point can never be a drag, and whatever is the press target there gets the
  // tap, as with a mouse.
  PointerDown(scene, at);
  PointerUp(scene, at);
  return true;
}

void InputRouter::Wheel(platform::Scene& scene, float notches) {
  PointerUsed();
  // Uses the last known pointer position and only looks for views that scroll vertically. One
  // notch away from the player acts as a drag 160 pixels down.
  if (platform::ScrollView* view = DragTarget(scene, ToWorld(scene, pointer_.screen), false))
    Scroll(scene, *view, {0, notches * kWheelStep});
}

InputLook InputRouter::Look() const {
  InputLook look;
  // The pressed look goes away while the pointer is off the object or dragging, the cases in which
  // a release would not press it.
  if (pointer_.held && !dragging_ && over_) look.pressedObject = pressed_;
  look.composition = composition_;
  if (ringShown_) look.ringedObject = focused_;
  look.cursor = cursor_;
  return look;
}

}  // namespace frontend
