#include "navigation/WaitingDots.h"

#include "platform/scene/SceneObject.h"

namespace scrappers {

void WaitingDots::OnFrame() {
  std::vector<bool> pageWaits(tabDots.size(), false);
  for (Spot& spot : spots) {
    const bool waits = spot.waiting();
    if (spot.dot->ActiveSelf() != waits) spot.dot->SetActive(waits);
    if (waits && spot.page < pageWaits.size()) pageWaits[spot.page] = true;
  }
  for (std::size_t page = 0; page < tabDots.size(); ++page)
    if (tabDots[page]->ActiveSelf() != pageWaits[page]) tabDots[page]->SetActive(pageWaits[page]);
}

}  // namespace scrappers
