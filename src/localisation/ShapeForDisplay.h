#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class KeyValueStore;
}

namespace scrappers {

// The Arabic display rule: with "AR" stored as the language, the text is shaped for display
// (diacritics dropped, Hindu digits on); otherwise it is returned unchanged. The stored code is
// read every time, never cached.
std::string ShapeForDisplay(platform::KeyValueStore& store, std::string_view text);

// A whole number standing alone, in the digits the display rule gives numbers inside a text:
// Hindu digits in Arabic, else Western.
std::string NumberForDisplay(platform::KeyValueStore& store, std::int64_t value);

// Text the player typed (their nickname), as a label draws it: right-to-left letters joined and in
// display order, in every language, since a name may be written in any script.
std::string ShapeTyped(std::string_view text);

// The store key of the current language code.
inline constexpr const char* kLanguageKey = "Language";

// The stored language code; empty when none is stored.
std::string StoredLanguage(platform::KeyValueStore& store);

// Whether the stored language code is "AR", read afresh each time.
bool IsArabic(platform::KeyValueStore& store);

}  // namespace scrappers
