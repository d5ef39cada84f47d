#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class MirroredRow;
class ScrollBar;
}

namespace scrappers {

class RosterShelf;
class ScrapperScript;

// The control that rebuilds the roster screen: when the player comes to its page, when the page
// is shown again (back from the detail screen, where a scrapper may have been upgraded), and when
// the texts of a new language arrive (names sort by them). Between those the roster shows what it
// last built, in the order it last arranged.
class RosterRefresh final : public platform::ComponentOf<RosterRefresh> {
 public:
  platform::Ref<ScrapperScript> roster;
  platform::Ref<RosterShelf> shelf;
  // The scrolling pages' bar, and the value at which the roster's page is in view.
  platform::Ref<platform::ScrollBar> pages;
  float pageValue = 1;
  // The row that may turn the pages round; `pageValue` holds for their usual order.
  platform::Ref<platform::MirroredRow> order;
  float pageWindow = 1.0f / 6;

  void OnEnable() override { shownAgain_ = true; }
  void OnFrame() override;

 private:
  bool shownAgain_ = false;
  std::uint64_t texts_ = 0;
  bool inView_ = false;
};

}  // namespace scrappers
