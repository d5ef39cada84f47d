#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
class Toggle;
}  // namespace platform

namespace scrappers {

// The terms toggle of the nickname panel: the confirm button can be pressed only while it is
// on. Until then the button stays in view, greyed, with a hint that says what it waits for.
class ACCEPTCONDITIONS final : public platform::ComponentOf<ACCEPTCONDITIONS> {
 public:
  platform::Ref<platform::Toggle> acceptedConditions;
  platform::Ref<platform::SceneObject> OkNickButton;
  platform::Ref<platform::SceneObject> TermsHint;
  bool isOn = false;

  void OnStart() override;
  void OnFrame() override;
  void ToggleValueChangedOccured(platform::Toggle& tglValue);
};

}  // namespace scrappers
