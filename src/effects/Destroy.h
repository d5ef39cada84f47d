#pragma once

#include "platform/scene/Component.h"

namespace scrappers {

// Lets authored content remove its own scene object, for example at the end of its animation.
class Destroy final : public platform::ComponentOf<Destroy> {
 public:
  void Delete();
};

}  // namespace scrappers
