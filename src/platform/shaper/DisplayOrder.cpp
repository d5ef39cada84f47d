#include "platform/shaper/DisplayOrder.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/shaper/ArabicLetters.h"
#include "platform/ui/ArabicCharacters.h"
#include "platform/ui/Utf8.h"

namespace platform::arabic {

namespace {

// '<' and '>' are absent on purpose of the tag rule: reversing ">color=white<" already gives
// "<color=white>", and swapping them as well would undo that.
char32_t Mirrored(char32_t cp) {
  switch (cp) {
    case U'(': return U')';
    case U')': return U'(';
    case U'[': return U']';
    case U']': return U'[';
    case U'{': return U'}';
    case U'}': return U'{';
    case U'«': return U'»';
    case U'»': return U'«';
    case U'‹': return U'›';
    case U'›': return U'‹';
    default: return cp;
  }
}

// Zero means "not an opening bracket" and reads as false in FindBracketPairs. Quotation marks are
// mirrored but not paired.
char32_t CloserOf(char32_t opener) {
  switch (opener) {
    case U'(': return U')';
    case U'[': return U']';
    case U'{': return U'}';
    default: return 0;
  }
}

bool IsCloser(char32_t cp) { return cp == U')' || cp == U']' || cp == U'}'; }

struct BracketPair {
  std::size_t open;
  std::size_t close;
};

// Brackets that enclose each other properly, in the order of their opening brackets. Nesting
// deeper than the usual bidirectional limit of 63 leaves the rest of the line unpaired.
std::vector<BracketPair> FindBracketPairs(const std::vector<ShapedChar>& line) {
  struct Opening {
    std::size_t at;
    char32_t closer;
  };
  std::array<Opening, 63> stack{};
  std::size_t depth = 0;
  std::vector<BracketPair> pairs;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const ShapedChar& c = line[i];
    if (c.attached || c.flow != Flow::Neutral) continue;
    if (const char32_t closer = CloserOf(c.cp)) {
      // Pairs found so far are kept and still sorted below.
      if (depth == stack.size()) break;
      stack[depth++] = {i, closer};
    } else if (IsCloser(c.cp)) {
      // The search goes from the innermost opening outwards. A match also drops the unclosed
      // openings above it: in "([)" the ')' pairs with '(' and '[' is forgotten. A closer without
      // a match leaves the stack as it was.
      for (std::size_t level = depth; level-- > 0;) {
        if (stack[level].closer == c.cp) {
          pairs.push_back({stack[level].at, i});
          depth = level;
          break;
        }
      }
    }
  }
  // Pairs are found in closing order, inner before outer. ResolveBrackets needs the outer one
  // first, because its resolved opening bracket can be the strong character before an inner pair.
  std::sort(pairs.begin(), pairs.end(), [](BracketPair a, BracketPair b) { return a.open < b.open; });
  return pairs;
}

// The direction of the nearest strong character before `at`; the line's own direction at its start.
Flow StrongFlowBefore(const std::vector<ShapedChar>& line, std::size_t at) {
  while (at-- > 0) {
    const ShapedChar& c = line[at];
    if (!c.attached && (c.flow == Flow::LeftToRight || c.flow == Flow::RightToLeft)) return c.flow;
  }
  return Flow::RightToLeft;
}

// A bracket pair around right-to-left text belongs to the right-to-left line; around only
// left-to-right text it joins a left-to-right run when that run leads into it ("Robo (Max)").
void ResolveBrackets(std::vector<ShapedChar>& line) {
  for (const BracketPair pair : FindBracketPairs(line)) {
    bool leftToRightInside = false;
    bool rightToLeftInside = false;
    for (std::size_t i = pair.open + 1; i < pair.close; ++i) {
      if (line[i].attached) continue;
      leftToRightInside |= line[i].flow == Flow::LeftToRight;
      rightToLeftInside |= line[i].flow == Flow::RightToLeft;
    }
    // With nothing strong inside, the brackets stay neutral and MarkRuns decides by what surrounds
    // them.
    if (!leftToRightInside && !rightToLeftInside) continue;
    // In "Robo (Max)" the 'o' before and the Latin inside make both brackets left-to-right, so the
    // run reaches the final ')'. Left neutral, that ')' would fall outside the run and be drawn on
    // the wrong side.
    const Flow flow = !rightToLeftInside && StrongFlowBefore(line, pair.open) == Flow::LeftToRight
                          ? Flow::LeftToRight
                          : Flow::RightToLeft;
    line[pair.open].flow = flow;
    line[pair.close].flow = flow;
  }
}

// A run starts and ends with a left-to-right character and takes in the neutral characters
// between; right-to-left characters and tag brackets end it.
void MarkRuns(std::vector<ShapedChar>& line) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  bool open = false;
  // Index of the first neutral since the last left-to-right character; whether it joins the run is
  // known only when the next strong character arrives.
  std::size_t pendingNeutrals = kNone;
  for (std::size_t i = 0; i < line.size(); ++i) {
    ShapedChar& c = line[i];
    if (c.attached) {
      // A mark shares the state of its base, so AppendDisplayOrder never splits the two.
      c.inRun = i > 0 && line[i - 1].inRun;
      continue;
    }
    c.inRun = false;
    switch (c.flow) {
      case Flow::LeftToRight:
        if (open && pendingNeutrals != kNone) {
          // In "a - b" indexes 1 to 3 wait until 'b' at 4 takes them in, along with marks among
          // them. Neutrals at the end of a run are never taken in.
          for (std::size_t k = pendingNeutrals; k < i; ++k) line[k].inRun = true;
        }
        c.inRun = true;
        open = true;
        pendingNeutrals = kNone;
        break;
      case Flow::Neutral:
        if (open && pendingNeutrals == kNone) pendingNeutrals = i;
        break;
      case Flow::RightToLeft:
      case Flow::TagBracket:
        open = false;
        pendingNeutrals = kNone;
        break;
    }
  }
}

}  // namespace

Flow FlowOf(char32_t cp) {
  if (cp < 0x80) {
    const char32_t lower = cp | 0x20;
    if (InRange(cp, U'0', U'9') || InRange(lower, U'a', U'z')) return Flow::LeftToRight;
    return cp == U'<' || cp == U'>' ? Flow::TagBracket : Flow::Neutral;
  }
  if (InRange(cp, 0x0660, 0x0669) || InRange(cp, 0x06F0, 0x06F9)) return Flow::LeftToRight;
  if (cp == 0x066B || cp == 0x066C) return Flow::Neutral;  // decimal and thousands separators
  // Hebrew to Arabic Extended-A, Hebrew's presentation forms, Arabic's, and the right-to-left
  // blocks of the supplementary planes.
  if (InRange(cp, 0x0590, 0x08FF) || InRange(cp, 0xFB1D, 0xFB4F) || IsArabicPresentationForm(cp) ||
      InRange(cp, 0x10800, 0x10FFF) || InRange(cp, 0x1E800, 0x1EFFF)) {
    return Flow::RightToLeft;
  }
  const bool latinOneSymbol = (cp <= 0xBF && cp != 0xAA && cp != 0xB5 && cp != 0xBA) || cp == 0xD7 || cp == 0xF7;
  if (latinOneSymbol || InRange(cp, 0x2000, 0x2BFF) || InRange(cp, 0x3000, 0x303F) || InRange(cp, 0xFE10, 0xFE6F) ||
      InRange(cp, 0xFFF0, 0xFFFF) || InRange(cp, 0x1F000, 0x1FAFF)) {
    return Flow::Neutral;
  }
  return Flow::LeftToRight;
}

void AppendDisplayOrder(std::vector<ShapedChar>& line, std::string& out) {
  ResolveBrackets(line);
  MarkRuns(line);
  std::size_t end = line.size();
  // Each pass emits the piece that ends at `end`, either a whole run or one character with its
  // marks, then moves `end` to its start; an empty line appends nothing.
  while (end > 0) {
    std::size_t begin = end - 1;
    if (line[begin].inRun) {
      while (begin > 0 && line[begin - 1].inRun) --begin;
      for (std::size_t i = begin; i < end; ++i) utf8::Append(out, line[i].cp);
    } else {
      while (begin > 0 && line[begin].attached) --begin;
      utf8::Append(out, Mirrored(line[begin].cp));
      for (std::size_t i = begin + 1; i < end; ++i) utf8::Append(out, line[i].cp);
    }
    end = begin;
  }
}

}  // namespace platform::arabic
