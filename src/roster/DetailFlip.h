#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class SceneObject;
}  // namespace platform

namespace scrappers {

class RosterShelf;
class ScrapperInfo;

// Turns the detail screen to the scrapper before or after the shown one, in the order the roster
// lists them (its sort and filter): by the two arrow buttons, their keys, or a swipe across the
// screen. It stops at either end of the list; the arrow that leads past the end is out of use.
// Where the texts read right to left the arrows change sides, and so does the swipe.
class DetailFlip final : public platform::ComponentOf<DetailFlip> {
 public:
  platform::Ref<ScrapperInfo> info;
  platform::Ref<RosterShelf> shelf;
  platform::Ref<platform::Button> Previous;
  platform::Ref<platform::Button> Next;
  // What covers the screen now and then (the new-skin panel): no swipe while it is up.
  platform::Ref<platform::SceneObject> cover;
  // The sideways travel, in design pixels, that makes a swipe; at least twice the upright one.
  float swipeDistance = 140;

  void ShowPrevious() { Turn(-1); }
  void ShowNext() { Turn(1); }

  void OnEnable() override;
  void OnFrame() override;

 private:
  void Turn(int step);
  void FollowSwipe();
  void InUse(platform::Button& button, bool inUse);

  bool held_ = false;
  bool tracking_ = false;
  platform::Vec2 start_;
};

}  // namespace scrappers
