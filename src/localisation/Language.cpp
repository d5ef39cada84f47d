#include "localisation/Language.h"

namespace scrappers {

namespace {

using platform::json::Json;

std::string TextOf(const Json& value) { return value.is_null() ? std::string() : value.get<std::string>(); }

void ReadText(const Json& file, const char* key, std::string& out) {
  if (const auto it = file.find(key); it != file.end()) out = TextOf(*it);
}

void ReadArray(const Json& file, const char* key, std::size_t count, std::vector<std::string>& out) {
  const auto it = file.find(key);
  if (it == file.end()) return;
  out.clear();
  for (const Json& value : it->get_ref<const Json::array_t&>()) out.push_back(TextOf(value));
  if (out.size() < count) out.resize(count);
}

}  // namespace

Language ParseLanguage(std::string_view json) {
  const Json file = Json::parse(json.begin(), json.end());
  if (!file.is_object()) throw Json::type_error::create(302, "a language file holds one JSON object", &file);
  Language language;
#define SCRAPPERS_READ_ARRAY(name, count) ReadArray(file, #name, count, language.name);
#define SCRAPPERS_READ_TEXT(name) ReadText(file, #name, language.name);
  SCRAPPERS_LANGUAGE_ARRAYS(SCRAPPERS_READ_ARRAY)
  SCRAPPERS_LANGUAGE_TEXTS(SCRAPPERS_READ_TEXT)
  SCRAPPERS_LANGUAGE_OWN_TEXTS(SCRAPPERS_READ_TEXT)
#undef SCRAPPERS_READ_ARRAY
#undef SCRAPPERS_READ_TEXT
  return language;
}

Json LanguageToJson(const Language& language) {
  Json out = Json::object();
#define SCRAPPERS_WRITE_ARRAY(name, count) out[#name] = language.name;
#define SCRAPPERS_WRITE_TEXT(name) out[#name] = language.name;
  SCRAPPERS_LANGUAGE_ARRAYS(SCRAPPERS_WRITE_ARRAY)
  SCRAPPERS_LANGUAGE_TEXTS(SCRAPPERS_WRITE_TEXT)
  SCRAPPERS_LANGUAGE_OWN_TEXTS(SCRAPPERS_WRITE_TEXT)
#undef SCRAPPERS_WRITE_ARRAY
#undef SCRAPPERS_WRITE_TEXT
  return out;
}

}  // namespace scrappers
