/*
 * Writes one translated text on its object's label, and again once the language version differs
 * from the one last written.
 */
#include "localisation/TranslatedText.h"

#include "localisation/Lang.h"
#include "localisation/ShowParagraph.h"
#include "platform/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace scrappers {

void TranslatedText::Write() {
  // The flag lets the first call through even if the version equals the initial 0.
  if (written_ && texts_ == LangVersion()) return;
  if (auto* label = Owner().GetComponent<platform::Label>())
    ShowParagraph(*Engine().store, *label, Lang().*text);
  texts_ = LangVersion();
  written_ = true;
}

}  // namespace scrappers
