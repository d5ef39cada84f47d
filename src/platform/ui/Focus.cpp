#include "platform/ui/Focus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/scene/Scene.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"

namespace platform {

namespace {

struct Box {
  float minX, minY, maxX, maxY;
  Vec2 Middle() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
};

// The world rectangle around an object, turned or not.
Box BoxOf(const SceneObject& object) {
  const Affine toWorld = object.LocalToWorld();
  const Vec2 half{object.Size().x / 2, object.Size().y / 2};
  Box b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::lowest()};
  for (const Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, Vec2{half.x, half.y}}) {
    const Vec2 w = toWorld.Apply(corner);
    b = {std::min(b.minX, w.x), std::min(b.minY, w.y), std::max(b.maxX, w.x), std::max(b.maxY, w.y)};
  }
  return b;
}

Vec2 MiddleOf(const SceneObject& object) {
  const Vec3 at = object.Position();
  return {at.x, at.y};
}

bool CatchesPress(const SceneObject& object) {
  const Image* image = object.GetComponent<Image>();
  return (image && image->pressTarget) || IsControl(object);
}

// The nearest scroll view above the control that scrolls to show it, if any.
const ScrollView* FollowingView(const SceneObject& control) {
  for (const SceneObject* o = control.Parent(); o; o = o->Parent()) {
    const ScrollView* view = o->GetComponent<ScrollView>();
    if (view && view->followsFocus && view->ActiveAndEnabled()) return view;
  }
  return nullptr;
}

// The shown objects in drawing order, with what covers the screen and which controls are in reach.
// The corners of the screen are just inside it, so that a cover exactly its size counts.
class Walk {
 public:
  // `target`, when given, is an object to tell whether it lies on the panel on top.
  explicit Walk(Scene& scene, const SceneObject* target = nullptr) : target_(target) {
    const Camera& camera = scene.MainCamera();
    const Vec2 s = camera.screenSize;
    int i = 0;
    // Top left, top right, bottom left, bottom right.
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{s.x - 1, 1}, Vec2{1, s.y - 1}, Vec2{s.x - 1, s.y - 1}}) {
      const Vec3 w = camera.ScreenToWorld(corner);
      corners_[static_cast<std::size_t>(i++)] = {w.x, w.y};
    }
    for (const auto& root : scene.Roots()) Visit(*root);
  }

  // The controls on the panel on top that a move of the focus may reach.
  std::vector<SceneObject*> Reachable() const {
    std::vector<SceneObject*> out;
    for (std::size_t i = topFrom_; i < controls_.size(); ++i)
      if (controls_[i].inReach) out.push_back(controls_[i].object);
    return out;
  }
  bool TargetOnTop() const { return targetAt_ && *targetAt_ >= lastCover_; }

 private:
  struct Control {
    SceneObject* object;
    bool inReach;
  };

  void Visit(SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    if (CatchesPress(object) && CoversScreen(object)) {
      topFrom_ = controls_.size();
      lastCover_ = seen_;
    }
    if (&object == target_) targetAt_ = seen_;
    ++seen_;
    if (IsControl(object)) controls_.push_back({&object, InReach(object)});
    const bool clips = object.GetComponent<ClipRect>() != nullptr;
    if (clips) clips_.push_back(&object);
    for (const auto& child : object.Children()) Visit(*child);
    if (clips) clips_.pop_back();
  }

  // On the screen, and inside every clipping parent.
  bool Shown(Vec2 point) const {
    const bool onScreen = point.x >= corners_[0].x && point.x <= corners_[1].x && point.y <= corners_[0].y &&
                          point.y >= corners_[2].y;
    return onScreen &&
           std::all_of(clips_.begin(), clips_.end(), [&](const SceneObject* clip) { return Contains(*clip, point); });
  }

  bool CoversScreen(const SceneObject& object) const {
    return std::all_of(corners_.begin(), corners_.end(),
                       [&](Vec2 corner) { return Contains(object, corner) && Shown(corner); });
  }

  // Whether its middle is in sight, or would be once its scroll view follows it there.
  bool InReach(const SceneObject& control) const {
    Vec2 middle = MiddleOf(control);
    if (!Contains(control, middle)) return false;  // scaled to nothing
    if (const ScrollView* view = FollowingView(control)) {
      const Affine toWorld = view->Owner().LocalToWorld();
      Vec2 local = toWorld.Inverse().Apply(middle);
      const Vec2 half{view->Owner().Size().x / 2, view->Owner().Size().y / 2};
      if (view->horizontal) local.x = std::clamp(local.x, -half.x, half.x);
      if (view->vertical) local.y = std::clamp(local.y, -half.y, half.y);
      middle = toWorld.Apply(local);
    }
    return Shown(middle);
  }

  std::array<Vec2, 4> corners_{};
  std::vector<const SceneObject*> clips_;
  std::vector<Control> controls_;
  std::size_t topFrom_ = 0;
  const SceneObject* target_;
  std::optional<std::size_t> targetAt_;
  std::size_t seen_ = 0;  // objects visited, in drawing order
  std::size_t lastCover_ = 0;
};

}  // namespace

std::vector<SceneObject*> FocusOrder(Scene& scene) {
  std::vector<SceneObject*> controls = Walk(scene).Reachable();
  std::vector<Box> boxes(controls.size());
  std::vector<std::size_t> order(controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    boxes[i] = BoxOf(*controls[i]);
    order[i] = i;
  }
  // From the highest top down; a control whose middle lies within the height of the first one
  // of a row joins that row.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return boxes[a].maxY > boxes[b].maxY; });
  const bool rightToLeft = scene.ReadsRightToLeft();
  std::vector<SceneObject*> out;
  out.reserve(controls.size());
  for (std::size_t first = 0; first < order.size();) {
    const Box& lead = boxes[order[first]];
    std::size_t end = first + 1;
    while (end < order.size() && boxes[order[end]].Middle().y > lead.minY) ++end;
    std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(first), order.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](std::size_t a, std::size_t b) {
                       const float ax = boxes[a].Middle().x;
                       const float bx = boxes[b].Middle().x;
                       return rightToLeft ? ax > bx : ax < bx;
                     });
    for (std::size_t i = first; i < end; ++i) out.push_back(controls[order[i]]);
    first = end;
  }
  return out;
}

SceneObject* NearestInDirection(const std::vector<SceneObject*>& controls, const SceneObject& from, Direction direction) {
  const Box origin = BoxOf(from);
  const Vec2 start = origin.Middle();
  const bool across = direction == Direction::Left || direction == Direction::Right;
  const float sign = direction == Direction::Right || direction == Direction::Up ? 1.0f : -1.0f;
  SceneObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (SceneObject* control : controls) {
    if (control == &from) continue;
    const Box box = BoxOf(*control);
    const Vec2 middle = box.Middle();
    const float ahead = sign * (across ? middle.x - start.x : middle.y - start.y);
    if (ahead <= 1) continue;
    // Sideways distance counts double, and none while the two overlap sideways, so that the
    // control straight ahead wins over a nearer one off to the side.
    const float gap = across ? std::max({0.0f, box.minY - origin.maxY, origin.minY - box.maxY})
                             : std::max({0.0f, box.minX - origin.maxX, origin.minX - box.maxX});
    const float score = ahead + 2 * gap;
    if (score < bestScore) {
      bestScore = score;
      best = control;
    }
  }
  return best;
}

void ScrollIntoSight(SceneObject& control) {
  constexpr float kMargin = 24;
  for (SceneObject* o = control.Parent(); o; o = o->Parent()) {
    auto* view = o->GetComponent<ScrollView>();
    if (!view || !view->followsFocus || !view->content) continue;
    const Affine toLocal = o->LocalToWorld().Inverse();
    const Box world = BoxOf(control);
    const Vec2 low = toLocal.Apply({world.minX, world.minY});
    const Vec2 high = toLocal.Apply({world.maxX, world.maxY});
    const Vec2 half{o->Size().x / 2 - kMargin, o->Size().y / 2 - kMargin};
    // How far the content must move for the control to be inside; its top first when it is the larger.
    const auto shift = [](float from, float to, float limit) {
      if (to > limit) return limit - to;
      if (from < -limit) return -limit - from;
      return 0.0f;
    };
    const Vec2 move{view->horizontal ? shift(std::min(low.x, high.x), std::max(low.x, high.x), half.x) : 0,
                    view->vertical ? shift(std::min(low.y, high.y), std::max(low.y, high.y), half.y) : 0};
    if (move.x != 0 || move.y != 0) view->Drag(move);
  }
}

bool OnTopPanel(Scene& scene, const SceneObject& object) { return Walk(scene, &object).TargetOnTop(); }

}  // namespace platform
