/*
 * Finds the system language from the locale environment variables. The first variable whose
 * leading entry names a real locale decides; its language code is looked up in a table, and
 * Chinese is split further by script and region. The result is English when no variable names a
 * locale, and Unknown when one does but its code is not in the table.
 */
#include "platform/system/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

struct LocaleEntry {
  std::string_view code;
  SystemLanguage language;
};

constexpr std::array kLanguages{
    LocaleEntry{"ar", SystemLanguage::Arabic},     LocaleEntry{"be", SystemLanguage::Belarusian},
    LocaleEntry{"de", SystemLanguage::German},     LocaleEntry{"en", SystemLanguage::English},
    LocaleEntry{"es", SystemLanguage::Spanish},    LocaleEntry{"fr", SystemLanguage::French},
    LocaleEntry{"hi", SystemLanguage::Hindi},      LocaleEntry{"it", SystemLanguage::Italian},
    LocaleEntry{"ja", SystemLanguage::Japanese},   LocaleEntry{"ko", SystemLanguage::Korean},
    LocaleEntry{"pt", SystemLanguage::Portuguese}, LocaleEntry{"ru", SystemLanguage::Russian},
    LocaleEntry{"tr", SystemLanguage::Turkish},    LocaleEntry{"uk", SystemLanguage::Ukrainian},
};

SystemLanguage ChineseOf(std::string_view rest) {
  // zh_TW, zh_HK, zh_MO and the Hant script are traditional; zh_CN, zh_SG and Hans simplified.
  if (rest.find("Hant") != std::string_view::npos) return SystemLanguage::ChineseTraditional;
  if (rest.find("Hans") != std::string_view::npos) return SystemLanguage::ChineseSimplified;
  // Reached only when no script is named, so the script outranks the region. The encoding is cut
  // off first: "CN.GB2312" leaves "CN".
  const std::string_view region = rest.substr(0, rest.find_first_of(".@"));
  if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
  if (region == "CN" || region == "SG") return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_-.@");
  const std::string_view code = locale.substr(0, end);
  // Passes on what follows the separator: "zh_TW" gives "TW", and a bare "zh" gives nothing and
  // ends as plain Chinese.
  if (code == "zh") return ChineseOf(end == std::string_view::npos ? "" : locale.substr(end + 1));
  for (const auto& entry : kLanguages)
    if (entry.code == code) return entry.language;
  return SystemLanguage::Unknown;
}

SystemLanguage LocaleLanguage::Current() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string_view first(value);
    first = first.substr(0, first.find(':'));  // LANGUAGE holds a list
    if (first.empty() || first == "C" || first == "POSIX" || first.starts_with("C.")) continue;
    // The first usable entry is final, even if its language is Unknown; later list entries and
    // variables are not tried.
    return LanguageOfLocale(first);
  }
  return SystemLanguage::English;
}

}  // namespace platform
