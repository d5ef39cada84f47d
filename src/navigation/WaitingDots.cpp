#include "navigation/WaitingDots.h"

#include "platform/scene/SceneObject.h"

namespace scrappers {

void WaitingDots::OnFrame() {
  for (Spot& spot : spots) {
    const bool waits = spot.waiting();
    if (spot.dot->ActiveSelf() != waits) spot.dot->SetActive(waits);
  }
  // A tab's dot follows its page's dots, read back from them: nothing to allocate in a frame.
  for (std::size_t page = 0; page < tabDots.size(); ++page) {
    bool waits = false;
    for (const Spot& spot : spots) waits = waits || (spot.page == page && spot.dot->ActiveSelf());
    if (tabDots[page]->ActiveSelf() != waits) tabDots[page]->SetActive(waits);
  }
}

}  // namespace scrappers
