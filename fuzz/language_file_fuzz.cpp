// The language file reader on any bytes: it reads a table or throws the JSON error; every array
// has at least its count of entries and no text is longer than the limit.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "localisation/Language.h"

namespace {

void Check(const std::string& text) {
  if (text.size() > scrappers::kLongestText) throw std::logic_error("a text past the limit was kept");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const scrappers::Language table =
        scrappers::ParseLanguage(std::string_view(reinterpret_cast<const char*>(data), size)).table;
#define SCRAPPERS_CHECK_ARRAY(name, count)                                                         \
  if (table.name.size() < (count)) throw std::logic_error(#name " is shorter than its count"); \
  for (const std::string& text : table.name) Check(text);
#define SCRAPPERS_CHECK_TEXT(name) Check(table.name);
    SCRAPPERS_LANGUAGE_ARRAYS(SCRAPPERS_CHECK_ARRAY)
    SCRAPPERS_LANGUAGE_TEXTS(SCRAPPERS_CHECK_TEXT)
    SCRAPPERS_LANGUAGE_OWN_TEXTS(SCRAPPERS_CHECK_TEXT)
    SCRAPPERS_LANGUAGE_OWN_ARRAYS(SCRAPPERS_CHECK_ARRAY)
#undef SCRAPPERS_CHECK_ARRAY
#undef SCRAPPERS_CHECK_TEXT
  } catch (const platform::json::Error&) {
  }
  return 0;
}
