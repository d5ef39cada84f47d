#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::arabic {

// How a character sits on a right-to-left line.
enum class Flow : std::uint8_t { RightToLeft, LeftToRight, Neutral, TagBracket };

struct ShapedChar {
  char32_t cp;
  Flow flow;
  // A mark that belongs to the character before it and stays right after it.
  bool attached = false;
  // Set by the ordering: part of a left-to-right run.
  bool inRun = false;
};

// Digits, and letters of every script but the right-to-left ones, read left to right; spaces,
// punctuation and symbols take the direction around them; '<' and '>' are tag brackets.
Flow FlowOf(char32_t cp);

// Appends `line`, given in reading order, in the order a left-to-right label draws it: reversed,
// except that runs of left-to-right text keep their order and marks follow their letter.
// Brackets outside such runs are mirrored so that they still enclose their text.
void AppendDisplayOrder(std::vector<ShapedChar>& line, std::string& out);

}  // namespace platform::arabic
