// The content loader with one file's text from the fuzzer and the others as shipped. The input is
// the file's name on the first line and its text after it. Loading gives content or a
// ContentError, nothing else.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "state/ContentLoader.h"

namespace {

const std::map<std::string, std::string>& ShippedFiles() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(SCRAPPERS_DATA_DIR "/content")) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      texts[entry.path().filename().string()] =
          std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return texts;
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t lineEnd = input.find('\n');
  if (lineEnd == std::string::npos) return 0;
  const std::string fuzzed = input.substr(0, lineEnd);
  const auto& shipped = ShippedFiles();
  try {
    scrappers::LoadContent([&](const std::string& name) {
      if (name == fuzzed) return input.substr(lineEnd + 1);
      return shipped.at(name);
    });
  } catch (const scrappers::ContentError&) {
  }
  return 0;
}
