/*
 * Turns a language file's JSON into a translation table and a table back into JSON. Both
 * directions expand the key lists of Language.h, so a field's name is also its JSON key, and a key
 * added to a list there is read and written here with no further change. A value of the wrong type
 * ends the parse with an exception, while an overlong text is only left empty and reported.
 */
#include "localisation/Language.h"

namespace scrappers {

namespace {

using platform::json::Json;

class Reader {
 public:
  Reader(const Json& file, std::vector<std::string>& refused) : file_(file), refused_(refused) {}

  void Text(const char* key, std::string& out) {
    if (const auto it = file_.find(key); it != file_.end()) out = TextOf(*it, key);
  }

  void Array(const char* key, std::size_t count, std::vector<std::string>& out) {
    const auto it = file_.find(key);
    if (it == file_.end()) return;
    // Cleared only once the key is found: an absent list keeps its empty entries, and a present
    // one must not be appended to them.
    out.clear();
    if (!it->is_array())
      throw Json::type_error::create(302, std::string("the key \"") + key + "\" holds " + it->type_name() +
                                              ", where the file must hold a list of texts", nullptr);
    // out.size() is the index of the value being read, since every round adds one entry, empty
    // ones included; the third value of SETTINGS is named SETTINGS[2] in messages.
    for (const Json& value : it->get_ref<const Json::array_t&>())
      out.push_back(TextOf(value, std::string(key) + "[" + std::to_string(out.size()) + "]"));
    // A list of 2 under a count of 4 gains two empty entries; one of 6 stays at 6.
    if (out.size() < count) out.resize(count);
  }

 private:
  std::string TextOf(const Json& value, const std::string& name) {
    if (value.is_null()) return {};
    if (!value.is_string())
      throw Json::type_error::create(302, "the key \"" + name + "\" holds " + value.type_name() +
                                              ", where the file must hold a text", nullptr);
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() <= kLongestText) return text;
    refused_.push_back(name + " holds " + std::to_string(text.size()) + " bytes, more than the " +
                       std::to_string(kLongestText) + " a text may hold; it is left out");
    return {};
  }

  const Json& file_;
  std::vector<std::string>& refused_;
};

}  // namespace

ParsedLanguage ParseLanguage(std::string_view json) {
  const Json file = platform::json::ParseDocument(json);
  if (!file.is_object()) throw Json::type_error::create(302, "a language file holds one JSON object", &file);
  ParsedLanguage out;
  Reader reader(file, out.refused);
#define SCRAPPERS_READ_ARRAY(name, count) reader.Array(#name, count, out.table.name);
#define SCRAPPERS_READ_TEXT(name) reader.Text(#name, out.table.name);
  SCRAPPERS_LANGUAGE_ARRAYS(SCRAPPERS_READ_ARRAY)
  SCRAPPERS_LANGUAGE_TEXTS(SCRAPPERS_READ_TEXT)
  SCRAPPERS_LANGUAGE_OWN_TEXTS(SCRAPPERS_READ_TEXT)
  SCRAPPERS_LANGUAGE_OWN_ARRAYS(SCRAPPERS_READ_ARRAY)
#undef SCRAPPERS_READ_ARRAY
#undef SCRAPPERS_READ_TEXT
  return out;
}

Json LanguageToJson(const Language& language) {
  Json out = Json::object();
#define SCRAPPERS_WRITE_ARRAY(name, count) out[#name] = language.name;
#define SCRAPPERS_WRITE_TEXT(name) out[#name] = language.name;
  SCRAPPERS_LANGUAGE_ARRAYS(SCRAPPERS_WRITE_ARRAY)
  SCRAPPERS_LANGUAGE_TEXTS(SCRAPPERS_WRITE_TEXT)
  SCRAPPERS_LANGUAGE_OWN_TEXTS(SCRAPPERS_WRITE_TEXT)
  SCRAPPERS_LANGUAGE_OWN_ARRAYS(SCRAPPERS_WRITE_ARRAY)
#undef SCRAPPERS_WRITE_ARRAY
#undef SCRAPPERS_WRITE_TEXT
  return out;
}

}  // namespace scrappers
