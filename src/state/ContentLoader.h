#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <stdexcept>

#include "state/Content.h"

namespace scrappers {

// A content file that cannot be used. The message names the file, the entry and the rule, e.g.
//   scrappers.json: Scrappers[12] "Quillix": Chance is 0; it must lie above 0 and at most 100
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Far more than any content file holds (the largest is near 200 KB), and little enough to read at once.
inline constexpr std::uintmax_t kLargestContentFile = 4u << 20;

// Reads scrappers.json, boxes.json, quests.json, progress.json and start.json from the folder and
// checks every rule that the game relies on when it indexes the content. Returns all of it or
// throws ContentError for the first problem found.
Content LoadContent(const std::filesystem::path& contentFolder);

// Gives a content file's text by its name, or throws ContentError when it cannot.
using ContentSource = std::function<std::string(const std::string& name)>;
// The same reading and checks, with the files' texts from the source.
Content LoadContent(const ContentSource& source);

}  // namespace scrappers
