/*
 * Copies the stored language code, or the default when none is stored, into the label on the same
 * object each time the component is enabled; without a label it does nothing.
 */
#include "localisation/LanguageButtonText.h"

#include "localisation/LanguageController.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Label.h"

namespace scrappers {

void LanguageButtonText::OnEnable() {
  if (auto* label = Owner().GetComponent<platform::Label>())
    label->SetText(Engine().store->GetString(kLanguageKey, LanguageController::defaultLanguage));
}

}  // namespace scrappers
