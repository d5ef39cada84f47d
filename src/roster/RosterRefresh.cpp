/*
 * Decides each frame whether the roster is stale, then builds its entries before the shelf
 * arranges them.
 */
#include "roster/RosterRefresh.h"

#include <cmath>

#include "localisation/Lang.h"
#include "platform/ui/MirroredRow.h"
#include "platform/ui/Slider.h"
#include "roster/RosterShelf.h"
#include "roster/ScrapperScript.h"

namespace scrappers {

void RosterRefresh::OnFrame() {
  const float at = order ? order->FromLeft(pageValue) : pageValue;
  const bool inView = std::fabs(pages->Value() - at) < pageWindow;
  // Only the change into view counts, so resting on the page does not rebuild it every frame.
  const bool arrived = inView && !inView_;
  inView_ = inView;
  if (!arrived && !shownAgain_ && LangVersion() == texts_) return;
  texts_ = LangVersion();
  shownAgain_ = false;
  roster->Build();
  shelf->Arrange();
}

}  // namespace scrappers
