#pragma once

#include <string>

#include "platform/scene/Assets.h"

namespace platform {

// What an advert shows: a picture, a headline and a line under it, and the caption a rewarded
// video shows once it has been watched to the end. The texts come in the current language,
// ready for display.
struct HouseAdvert {
  Picture picture;
  std::string headline;
  std::string line;
  std::string watched;
};

}  // namespace platform
