#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace scrappers {

class swipe;

// The keys of the pages: the page commands 1 to 4 press the navigation button of that page, the
// previous and next page commands the button of the page beside the current one. The keys reach a button only as a tap would, so
// they do nothing while a panel covers the bar.
class PageKeys final : public platform::ComponentOf<PageKeys> {
 public:
  platform::Ref<swipe> pages;

  void OnFrame() override;
};

}  // namespace scrappers
