#include "localisation/ShapeForDisplay.h"

#include "platform/shaper/ArabicShaper.h"
#include "platform/store/KeyValueStore.h"

namespace scrappers {

std::string StoredLanguage(platform::KeyValueStore& store) { return store.GetString(kLanguageKey); }

bool IsArabic(platform::KeyValueStore& store) { return StoredLanguage(store) == "AR"; }

std::string ShapeForDisplay(platform::KeyValueStore& store, std::string_view text) {
  if (!IsArabic(store)) return std::string(text);
  return platform::ShapeArabic(text, {.keepDiacritics = false, .hinduDigits = true});
}

std::string ShapeTyped(std::string_view text) { return platform::ShapeArabic(text, {.keepDiacritics = true}); }

}  // namespace scrappers
