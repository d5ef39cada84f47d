#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace scrappers {

// Dots that say where something waits for the player: one on each place that has something
// waiting (a bonus to watch, a quest to claim, a scrapper to upgrade), and one on the tab of the
// page that holds such a place, each shown exactly while its cause holds.
class WaitingDots final : public platform::ComponentOf<WaitingDots> {
 public:
  struct Spot {
    platform::Ref<platform::SceneObject> dot;
    std::size_t page = 0;
    std::function<bool()> waiting;
  };
  std::vector<Spot> spots;
  // The dot of each page's tab, by page.
  std::vector<platform::Ref<platform::SceneObject>> tabDots;

  void OnFrame() override;
};

}  // namespace scrappers
