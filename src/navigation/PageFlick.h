#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace scrappers {

class swipe;

// The pages' inertia: a quick flick that lets go before half a page still moves one page, in
// the flick's direction, as a press of that page's navigation button does. A slow drag past
// half a page needs nothing of it: the pages settle on the page that was current at release.
class PageFlick final : public platform::ComponentOf<PageFlick> {
 public:
  platform::Ref<swipe> pages;
  // Pages per second at release, measured over the last `window` seconds of the drag.
  float flickSpeed = 1.0f;
  float window = 0.1f;

  void OnFrame() override;

 private:
  struct Sample {
    float at;
    float value;
  };
  float Speed() const;
  void Release();

  bool held_ = false;
  float clock_ = 0;
  std::optional<std::size_t> startPage_;
  std::deque<Sample> samples_;
};

}  // namespace scrappers
