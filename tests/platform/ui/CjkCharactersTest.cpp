/*
 * Compares the ranges counted as CJK with the block list installed on the system, then tries
 * single characters on both sides of the borders. The list is parsed into a map from block name to
 * code range, and each range in kCjkBlocks is looked up by the names of its first and last block.
 * It needs the Unicode data file to be installed and fails, rather than skips, without it.
 */
#include "platform/ui/CjkCharacters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace platform {
namespace {

// Unicode's own list of blocks, as Debian's unicode-data installs it.
std::map<std::string, CodeRange> BlocksByName() {
  // If the file is missing the loop reads nothing and the map stays empty, which the caller checks
  // before using it.
  std::ifstream in("/usr/share/unicode/Blocks.txt");
  std::map<std::string, CodeRange> blocks;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t dots = line.find("..");
    const std::size_t semicolon = line.find("; ");
    // Skips blank lines, comments and whatever lacks the separators, so the offsets used below are
    // known to exist.
    if (line.empty() || line[0] == '#' || dots == std::string::npos || semicolon == std::string::npos) continue;
    // A line such as "2E80..2EFF; CJK Radicals Supplement" gives the key after the semicolon and
    // its space. The second number needs no cutting at its end because stoul stops at the first
    // character that is not a hex digit.
    blocks[line.substr(semicolon + 2)] = {static_cast<char32_t>(std::stoul(line.substr(0, dots), nullptr, 16)),
                                          static_cast<char32_t>(std::stoul(line.substr(dots + 2), nullptr, 16))};
  }
  return blocks;
}

TEST(CjkCharactersTest, TheRangesAreUnicodesBlocks) {
  const std::map<std::string, CodeRange> blocks = BlocksByName();
  ASSERT_FALSE(blocks.empty()) << "no /usr/share/unicode/Blocks.txt";
  // Each range of the class, as the blocks it is made of.
  const std::pair<const char*, const char*> ranges[] = {
      {"CJK Radicals Supplement", "CJK Unified Ideographs"},
      {"CJK Compatibility Ideographs", "CJK Compatibility Ideographs"},
      {"CJK Compatibility Forms", "CJK Compatibility Forms"},
      {"Halfwidth and Fullwidth Forms", "Halfwidth and Fullwidth Forms"},
      {"CJK Unified Ideographs Extension B", "CJK Unified Ideographs Extension B"},
      {"CJK Unified Ideographs Extension C", "CJK Unified Ideographs Extension C"},
      {"CJK Unified Ideographs Extension D", "CJK Unified Ideographs Extension D"},
      {"CJK Unified Ideographs Extension E", "CJK Unified Ideographs Extension E"},
      {"CJK Unified Ideographs Extension F", "CJK Unified Ideographs Extension F"},
      {"CJK Compatibility Ideographs Supplement", "CJK Compatibility Ideographs Supplement"},
      {"CJK Unified Ideographs Extension G", "CJK Unified Ideographs Extension G"},
      {"CJK Unified Ideographs Extension H", "CJK Unified Ideographs Extension H"},
  };
  // Fatal, because the loop indexes both lists together; it also means that a range added to the
  // class needs a row here, in the same place.
  ASSERT_EQ(std::size(ranges), kCjkBlocks.size());
  for (std::size_t i = 0; i < kCjkBlocks.size(); ++i) {
    const auto& [from, to] = ranges[i];
    SCOPED_TRACE(from);
    // Stops here on an unknown name, as at() would throw below.
    ASSERT_TRUE(blocks.contains(from) && blocks.contains(to));
    // Only the outer ends are compared: the first range runs from one block to a later one and
    // takes in whatever lies between them.
    EXPECT_EQ(kCjkBlocks[i].first, blocks.at(from).first);
    EXPECT_EQ(kCjkBlocks[i].last, blocks.at(to).last);
  }
}

TEST(CjkCharactersTest, ChineseTextIsInAndTheOtherScriptsAreOut) {
  // U+2E7F lies just before the first range and U+FFF0 just after the fullwidth forms, so a border
  // off by one would show.
  const std::pair<char32_t, bool> cases[] = {
      {U'箱', true},       {U'一', true},       {U'。', true},      {U'，', true},    {U'Ａ', true},
      {U'﹁', true},       {U'ㄅ', true},       {U'\U00020000', true}, {U'\U0002A6D6', true},
      {U'\U0003134A', true}, {U'A', false},     {U'Ж', false},      {U'ب', false},    {U'क', false},
      {U'\u2E7F', false},  {U'\uFFF0', false}, {U'\U0001F600', false},
  };
  // The cast makes the failure message print the code point as a hex number; a char32_t cannot be
  // streamed directly.
  for (const auto& [cp, cjk] : cases) EXPECT_EQ(IsCjk(cp), cjk) << std::hex << static_cast<unsigned>(cp);
}

}  // namespace
}  // namespace platform
