/*
 * Looks up one named scene object per script when it starts and copies the font of that object's
 * label into the matching field.
 */
#include "localisation/FontChanger.h"

#include <stdexcept>

#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace scrappers {

void FontChanger::OnStart() {
  CurrentText = Owner().GetComponent<platform::Label>();
  if (CurrentText) arabicText = CurrentText->Text();
  const std::pair<const char*, platform::Font*> holders[] = {
      {"ARFONT", &AR}, {"RUFONT", &RU}, {"ENFONT", &EN}, {"CHFONT", &ZH}, {"HIFONT", &HI}};
  for (const auto& [name, font] : holders) {
    const platform::SceneObject* holder = GetScene().Find(name);
    const auto* label = holder ? holder->GetComponent<platform::Label>() : nullptr;
    // A missing holder and a holder without a label both end here; fonts already taken from
    // earlier holders stay set.
    if (!label) throw std::logic_error(std::string("the scene has no font holder ") + name + " with a text label");
    *font = label->GetFont();
  }
}

}  // namespace scrappers
