/*
 * Ties a confirm button and its hint to the toggle on the same object. OnStart finds the toggle
 * and subscribes to its changes; from then on OnFrame sets button and hint from the toggle's
 * current state, so the state it reads each frame is what counts.
 */
#include "profile/ACCEPTCONDITIONS.h"

#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace scrappers {

void ACCEPTCONDITIONS::OnStart() {
  acceptedConditions = Owner().GetComponent<platform::Toggle>();
  acceptedConditions->onValueChanged.Add(
      *this, [](ACCEPTCONDITIONS& self, bool) { self.ToggleValueChangedOccured(*self.acceptedConditions); });
}

void ACCEPTCONDITIONS::OnFrame() {
  // This records that a toggle was found, not that it is switched on, and guards the IsOn call
  // below.
  isOn = acceptedConditions != nullptr;
  const bool accepted = isOn && acceptedConditions->IsOn();
  // A hidden button left the player guessing; a greyed one with its hint says what to do.
  OkNickButton->SetActive(true);
  OkNickButton->GetComponent<platform::Button>()->SetInteractable(accepted);
  TermsHint->SetActive(!accepted);
}

void ACCEPTCONDITIONS::ToggleValueChangedOccured(platform::Toggle& tglValue) {
  Engine().log->Info(std::string("your current toggle state is: ") + (tglValue.IsOn() ? "True" : "False"));
  OkNickButton->SetActive(true);
  OkNickButton->GetComponent<platform::Button>()->SetInteractable(true);
}

}  // namespace scrappers
