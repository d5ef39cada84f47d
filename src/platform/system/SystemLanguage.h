#pragma once

#include <string_view>

namespace platform {

enum class SystemLanguage {
  Unknown,
  Arabic,
  Belarusian,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Hindi,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Turkish,
  Ukrainian,
};

// The language of a POSIX locale name such as "fr_FR.UTF-8", "zh_TW" or "zh_CN.GB2312".
SystemLanguage LanguageOfLocale(std::string_view locale);

class SystemLanguageSource {
 public:
  virtual ~SystemLanguageSource() = default;
  virtual SystemLanguage Current() = 0;
};

// From the locale environment: LANGUAGE, LC_ALL, LC_MESSAGES, then LANG.
class LocaleLanguage final : public SystemLanguageSource {
 public:
  SystemLanguage Current() override;
};

class FixedLanguage final : public SystemLanguageSource {
 public:
  explicit FixedLanguage(SystemLanguage initial = SystemLanguage::English) : language(initial) {}
  SystemLanguage Current() override { return language; }
  SystemLanguage language;
};

}  // namespace platform
