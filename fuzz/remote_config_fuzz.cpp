// The remote configuration reader on any bytes: it reads a JSON object or throws; every key then
// reads as its value or, of the wrong type, as the fallback, and a whole number always fits.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "economy/AdMAnagerRemote.h"
#include "platform/remoteconfig/ConfigValues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ConfigValues values;
  try {
    values = platform::ConfigValues::Read(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const platform::json::Error&) {
    return 0;
  } catch (const std::invalid_argument&) {
    return 0;
  }
  const std::string fallback = "fallback";
  for (const auto& key : scrappers::AdMAnagerRemote::StringKeys()) {
    std::string problem;
    const std::string value = values.String(key.key, fallback, &problem);
    if (!problem.empty() && value != fallback) throw std::logic_error("a value of the wrong type was kept");
  }
  std::string problem;
  const std::int32_t count = values.Int("CountNumber", -7, &problem);
  if (!problem.empty() && count != -7) throw std::logic_error("a number that does not fit was kept");
  return 0;
}
