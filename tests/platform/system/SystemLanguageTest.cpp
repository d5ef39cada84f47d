/*
 * Tables which language a locale name stands for, whether its parts are joined by an underscore or
 * a hyphen and whether or not an encoding follows.
 */
#include "platform/system/SystemLanguage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SystemLanguageTest, LanguageOfLocaleNames) {
  using enum SystemLanguage;
  // The language code must match whole, so frr_DE is not French. For Chinese a script tag
  // outweighs the region: zh-Hans-HK is simplified although zh_HK is traditional, and a bare zh
  // stays undecided.
  const struct {
    std::string_view locale;
    SystemLanguage language;
  } cases[] = {
      {"fr_FR.UTF-8", French},
      {"fr", French},
      {"ru_RU", Russian},
      {"uk_UA", Ukrainian},
      {"be_BY", Belarusian},
      {"ar_EG", Arabic},
      {"es_ES", Spanish},
      {"hi_IN", Hindi},
      {"en_US", English},
      {"en_GB@euro", English},
      {"pt-BR", Portuguese},
      {"zh_CN", ChineseSimplified},
      {"zh_SG.GB2312", ChineseSimplified},
      {"zh-Hans-HK", ChineseSimplified},
      {"zh_TW", ChineseTraditional},
      {"zh_HK.UTF-8", ChineseTraditional},
      {"zh_MO", ChineseTraditional},
      {"zh_Hant", ChineseTraditional},
      {"zh", Chinese},
      {"zh.UTF-8", Chinese},
      {"frr_DE", Unknown},
      {"sv_SE", Unknown},
      {"C", Unknown},
      {"POSIX", Unknown},
      {"", Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << '"' << c.locale << '"';
}

}  // namespace
}  // namespace platform
