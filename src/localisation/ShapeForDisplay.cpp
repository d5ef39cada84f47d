#include "localisation/ShapeForDisplay.h"

#include "platform/shaper/ArabicShaper.h"
#include "platform/store/KeyValueStore.h"

namespace scrappers {

std::string StoredLanguage(platform::KeyValueStore& store) { return store.GetString(kLanguageKey); }

std::string ShapeForDisplay(platform::KeyValueStore& store, std::string_view text) {
  if (StoredLanguage(store) != "AR") return std::string(text);
  return platform::ShapeArabic(text, {.keepDiacritics = false, .hinduDigits = true});
}

}  // namespace scrappers
