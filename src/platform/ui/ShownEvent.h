#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Listeners.h"

namespace platform {

// Tells `onShown` each time its object is shown, as an editor's appearance animation calls its
// event: a panel plays its sound as it appears, whoever showed it.
class ShownEvent final : public ComponentOf<ShownEvent> {
 public:
  Listeners<> onShown;

  void OnEnable() override;
};

}  // namespace platform
