#include "localisation/ShowParagraph.h"

#include <string>

#include "localisation/ShapeForDisplay.h"
#include "localisation/TextFixer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace scrappers {

void ShowParagraph(platform::KeyValueStore& store, platform::Label& label, std::string_view text) {
  auto* fixer = label.Owner().GetComponent<TextFixer>();
  if (!fixer) {
    label.SetText(ShapeForDisplay(store, text));
    return;
  }
  const bool arabic = IsArabic(store);
  fixer->SetEnabled(arabic);
  if (!arabic) {
    fixer->EnterText.clear();
    label.SetText(std::string(text));
    return;
  }
  // The fixer writes the label in its next frame step, which comes before the next drawing; the
  // label stays empty until then rather than show the lines in the wrong order.
  if (fixer->EnterText == text) return;
  fixer->EnterText = std::string(text);
  label.SetText("");
}

}  // namespace scrappers
