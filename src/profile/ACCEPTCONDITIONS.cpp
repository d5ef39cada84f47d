#include "profile/ACCEPTCONDITIONS.h"

#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Toggle.h"

namespace scrappers {

void ACCEPTCONDITIONS::OnStart() {
  acceptedConditions = Owner().GetComponent<platform::Toggle>();
  acceptedConditions->onValueChanged.Add(
      *this, [](ACCEPTCONDITIONS& self, bool) { self.ToggleValueChangedOccured(*self.acceptedConditions); });
}

void ACCEPTCONDITIONS::OnFrame() {
  isOn = acceptedConditions != nullptr;
  OkNickButton->SetActive(isOn && acceptedConditions->IsOn());
}

void ACCEPTCONDITIONS::ToggleValueChangedOccured(platform::Toggle& tglValue) {
  Engine().log->Info(std::string("your current toggle state is: ") + (tglValue.IsOn() ? "True" : "False"));
  OkNickButton->SetActive(true);
}

}  // namespace scrappers
