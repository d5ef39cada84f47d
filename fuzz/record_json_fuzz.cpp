// The general JSON reader on the record type, with no game rules around it: any text is read
// into a record or refused with json::Error, and a record it reads writes out and reads back
// the same.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/json/Json.h"
#include "state/PlayerData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  scrappers::PlayerData record;
  try {
    record = platform::json::Parse<scrappers::PlayerData>(text);
  } catch (const platform::json::Error&) {
    return 0;
  }
  const std::string written = platform::json::ToCompact(record);
  if (platform::json::ToCompact(platform::json::Parse<scrappers::PlayerData>(written)) != written)
    throw std::logic_error("a record read back writes differently");
  return 0;
}
