/*
 * Prepares texts and whole numbers for labels by the language code in the store. ShapeForDisplay
 * and NumberForDisplay ask IsArabic on each call, so a changed language counts from the next call
 * on.
 */
#include "localisation/ShapeForDisplay.h"

#include "platform/shaper/ArabicShaper.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Utf8.h"

namespace scrappers {

std::string StoredLanguage(platform::KeyValueStore& store) { return store.GetString(kLanguageKey); }

bool IsArabic(platform::KeyValueStore& store) { return StoredLanguage(store) == "AR"; }

std::string ShapeForDisplay(platform::KeyValueStore& store, std::string_view text) {
  if (!IsArabic(store)) return std::string(text);
  return platform::ShapeArabic(text, {.keepDiacritics = false, .hinduDigits = true});
}

std::string NumberForDisplay(platform::KeyValueStore& store, std::int64_t value) {
  std::string text = std::to_string(value);
  if (!IsArabic(store)) return text;
  // The shaper leaves a text without Arabic letters alone, so the digits are turned here.
  std::u32string digits = platform::utf8::Decode(text);
  // Each digit keeps its distance from zero, so '7' becomes U+0660 + 7 = U+0667, and a minus sign
  // stays as it is.
  for (char32_t& c : digits)
    if (c >= U'0' && c <= U'9') c = U'\u0660' + (c - U'0');
  return platform::utf8::Encode(digits);
}

// Takes no store because the stored language plays no part, and keeps the diacritics the player
// typed.
std::string ShapeTyped(std::string_view text) { return platform::ShapeArabic(text, {.keepDiacritics = true}); }

}  // namespace scrappers
