// The font of each language, and the alert, which shows its text in the current language's
// font.
#include <stdexcept>

#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "state/GameManager.h"

namespace scrappers {

const platform::Font& GameManager::LanguageFont(std::string_view code, std::string_view otherChineseCode) const {
  if (code == "AR") return AR;
  if (code == "RU") return RU;
  if (code == "ZH" || code == otherChineseCode) return ZH;
  if (code == "HI") return HI;
  return EN;
}

void GameManager::Alert(std::string_view alertText) {
  platform::SceneObject& alert = GetScene().Copy(*AlertTemplate, {0, 0, 0}, 0, CanvasTransform);
  auto* label = alert.GetComponentInChildren<platform::Label>();
  if (!label) throw std::logic_error("the alert template has no text label");
  label->SetFont(LanguageFont(StoredLanguage(*Engine().store), "CN"));
  label->SetText(std::string(alertText));
}

}  // namespace scrappers
