#pragma once

#include <fstream>
#include <string>
#include <vector>

// Every picture or sound name that the tables of src/art/Names.md list, with the placeholders
// ({id}, {level}, {slot}, {n}, {a..b}) spelled out. Read from the document itself, so the tests
// check what the rest of the game was promised.
namespace art::testing {

inline std::vector<std::string> Expand(const std::string& pattern) {
  const std::size_t open = pattern.find('{');
  if (open == std::string::npos) return {pattern};
  const std::size_t close = pattern.find('}', open);
  const std::string what = pattern.substr(open + 1, close - open - 1);
  int lo = 0, hi = 0;
  if (what == "id") {
    hi = 67;
  } else if (what == "level") {
    lo = 1;
    hi = 12;
  } else if (what == "slot") {
    hi = 3;
  } else if (what == "n") {
    hi = 2;
  } else {
    const std::size_t dots = what.find("..");
    lo = std::stoi(what.substr(0, dots));
    hi = std::stoi(what.substr(dots + 2));
  }
  std::vector<std::string> out;
  for (int v = lo; v <= hi; ++v) {
    for (const std::string& rest : Expand(pattern.substr(close + 1))) {
      out.push_back(pattern.substr(0, open) + std::to_string(v) + rest);
    }
  }
  return out;
}

// `section` is "Pictures" or "Sounds".
inline std::vector<std::string> NamesOf(const std::string& section) {
  std::ifstream in(std::string(SCRAPPERS_TEST_DIR) + "/../src/art/Names.md");
  std::string line;
  bool inside = false;
  std::vector<std::string> names;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) inside = line == "## " + section;
    if (!inside || line.rfind("| `", 0) != 0) continue;
    // Every `quoted` name on a table row.
    for (std::size_t at = line.find('`'); at != std::string::npos; at = line.find('`', at + 1)) {
      const std::size_t end = line.find('`', at + 1);
      if (end == std::string::npos) break;
      for (const std::string& name : Expand(line.substr(at + 1, end - at - 1))) names.push_back(name);
      at = end;
    }
  }
  return names;
}

}  // namespace art::testing
