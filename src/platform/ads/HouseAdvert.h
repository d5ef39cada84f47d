#pragma once

#include <functional>
#include <string>

#include "platform/scene/Assets.h"

namespace platform {

// What an advert shows: a picture, a headline and a line under it, what a rewarded video's
// countdown says of the seconds left until its reward, and the caption it shows once it has been
// watched to the end. The texts come in the current language, ready for display.
struct HouseAdvert {
  Picture picture;
  std::string headline;
  std::string line;
  std::string watched;
  std::function<std::string(int seconds)> rewardIn;
};

}  // namespace platform
