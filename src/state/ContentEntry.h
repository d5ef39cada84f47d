#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Math.h"

namespace scrappers {

// The name of an array field's entry as messages write it, e.g. "MaxXp[3]".
std::string Indexed(std::string_view key, std::size_t index);

// One JSON object of a content file, read field by field. Its place names the file and the entry
// ("scrappers.json: Scrappers[3] "Clonkers""); a missing field, a value of the wrong kind and every
// rule broken by the caller are thrown as a ContentError that starts with that place.
class ContentEntry {
 public:
  ContentEntry(const platform::json::Json& value, std::string place);

  [[noreturn]] void Fail(std::string_view problem) const;

  std::int32_t Int(std::string_view key) const;
  float Float(std::string_view key) const;
  bool Bool(std::string_view key) const;
  std::string Text(std::string_view key) const;
  platform::Color Colour(std::string_view key) const;
  platform::Picture Picture(std::string_view key) const;
  // The position of the field's text among the names.
  std::int32_t Choice(std::string_view key, std::span<const std::string_view> names) const;

  std::vector<std::int32_t> Ints(std::string_view key) const;
  std::vector<float> Floats(std::string_view key) const;
  std::vector<std::string> Texts(std::string_view key) const;
  std::vector<platform::Picture> Pictures(std::string_view key) const;
  std::vector<platform::Sound> Sounds(std::string_view key) const;
  // An object field, read field by field in its turn.
  ContentEntry Object(std::string_view key) const;
  // The raw entries of an array field, for lists of objects.
  const platform::json::Json::array_t& Array(std::string_view key) const;

 private:
  const platform::json::Json& Field(std::string_view key) const;
  template <class T, class ReadOne>
  std::vector<T> List(std::string_view key, ReadOne readOne) const;

  std::int32_t ReadInt(const platform::json::Json& value, const std::string& name) const;
  float ReadFloat(const platform::json::Json& value, const std::string& name) const;
  std::string ReadText(const platform::json::Json& value, const std::string& name) const;
  std::string ReadName(const platform::json::Json& value, const std::string& name, std::string_view kind) const;

  const platform::json::Json* object_;
  std::string place_;
};

}  // namespace scrappers
