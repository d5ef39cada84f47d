#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "art/ArtContent.h"

// What the game hands to art, read here from a content file of the test's own (or the shipped
// one). A part the file lacks reads as no word at all, so that art's fallbacks can be seen.
namespace art::testing {

inline ArtContent ContentOf(const std::filesystem::path& scrappersJson) {
  using Json = nlohmann::ordered_json;
  std::ifstream in(scrappersJson);
  const Json document = Json::parse(in);
  ArtContent content;
  for (const Json& entry : document.at("Scrappers")) {
    const Json look = entry.value("Look", Json::object());
    content.scrappers.push_back({entry.at("Id").get<int>(), entry.at("Rarity").get<int>(), entry.at("Class").get<int>(),
                                 look.value("Body", ""), look.value("Head", ""), look.value("Arms", ""),
                                 look.value("Primary", ""), look.value("Secondary", ""), look.value("Accent", ""),
                                 look.value("Accessories", std::vector<std::string>{})});
    if (entry.contains("RarityColor")) {
      const Json& rgb = entry.at("RarityColor");
      content.scrappers.back().rarityColor = {rgb.at(0).get<double>(), rgb.at(1).get<double>(), rgb.at(2).get<double>()};
    }
  }
  return content;
}

// Twelve scrappers, among them one with unknown words and one without a look.
inline ArtContent FixtureContent() {
  return ContentOf(std::filesystem::path(SCRAPPERS_TEST_DIR) / "art" / "data" / "content" / "scrappers.json");
}

inline ArtContent ShippedContent() {
  return ContentOf(std::filesystem::path(SCRAPPERS_DATA_DIR) / "content" / "scrappers.json");
}

}  // namespace art::testing
