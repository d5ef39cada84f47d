#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace scrappers {

class swipe;

// The keys of the pages: 1 to 9 press the navigation button of that page, Left and Right the
// button of the page beside the current one. The keys reach a button only as a tap would, so
// they do nothing while a panel covers the bar.
class PageKeys final : public platform::ComponentOf<PageKeys> {
 public:
  platform::Ref<swipe> pages;

  void OnFrame() override;
};

}  // namespace scrappers
