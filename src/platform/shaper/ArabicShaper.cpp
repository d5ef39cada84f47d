#include "platform/shaper/ArabicShaper.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/shaper/ArabicLetters.h"
#include "platform/shaper/DisplayOrder.h"
#include "platform/ui/Utf8.h"

namespace platform {

namespace {

using arabic::Flow;
using arabic::InRange;
using arabic::Joining;
using arabic::ShapedChar;

// An Arabic letter in its base form: what shaping turns into a presentation form. Digits,
// punctuation, marks and presentation forms are not.
bool IsBaseLetter(char32_t cp) {
  return InRange(cp, 0x0620, 0x064A) || InRange(cp, 0x066E, 0x066F) || InRange(cp, 0x0671, 0x06D3) ||
         cp == 0x06D5 || InRange(cp, 0x06EE, 0x06EF) || InRange(cp, 0x06FA, 0x06FC) || cp == 0x06FF ||
         InRange(cp, 0x0750, 0x077F) || InRange(cp, 0x08A0, 0x08C9);
}

bool JoinsBefore(Joining j) { return j == Joining::Right || j == Joining::Dual || j == Joining::Causing; }
bool JoinsAfter(Joining j) { return j == Joining::Dual || j == Joining::Causing; }

char32_t ContextualForm(char32_t letter, bool joinedBefore, bool joinedAfter) {
  const arabic::LetterForms* forms = arabic::FormsOf(letter);
  if (forms == nullptr) return letter;
  const char16_t form = joinedBefore && joinedAfter ? forms->medial
                        : joinedAfter              ? forms->initial
                        : joinedBefore             ? forms->final
                                                   : forms->isolated;
  return form != 0 ? form : letter;
}

// Length of the tag text after the '>' at `at` when a mirrored tag such as ">color=#13FF00<" or
// ">/color<" starts there; 0 when that '>' is plain text.
std::size_t MirroredTagLength(std::u32string_view line, std::size_t at) {
  std::size_t end = at + 1;
  if (end == line.size()) return 0;
  const char32_t lower = line[end] | 0x20;
  if (!(InRange(lower, U'a', U'z') || line[end] == U'/' || line[end] == U'#')) return 0;
  while (end < line.size() && line[end] != U'<') {
    if (!InRange(line[end], 0x20, 0x7E) || line[end] == U'>') return 0;
    ++end;
  }
  return end == line.size() ? 0 : end - at - 1;
}

bool HasMirroredTag(std::u32string_view text) {
  for (std::size_t at = text.find(U'>'); at != std::u32string_view::npos; at = text.find(U'>', at + 1))
    if (MirroredTagLength(text, at) != 0) return true;
  return false;
}

class LineShaper {
 public:
  LineShaper(ShapeOptions options, std::vector<ShapedChar>& out) : options_(options), out_(out) {}

  // Each letter is handled together with the marks after it, so that every character's joining
  // type is looked up once.
  void Shape(std::u32string_view line) {
    out_.clear();
    out_.reserve(line.size());
    Joining joining = Joining::None;
    std::size_t i = SkipMarks(line, 0, joining);
    PushMarks(line.substr(0, i));  // marks with no letter before them
    bool previousJoinsOn = false;
    while (i < line.size()) {
      const char32_t cp = line[i];
      if (cp == U'>') {
        if (const std::size_t tag = MirroredTagLength(line, i)) {
          PushTag(line.substr(i + 1, tag));
          const std::size_t after = i + tag + 2;
          i = SkipMarks(line, after, joining);
          PushMarks(line.substr(after, i - after));
          previousJoinsOn = false;
          continue;
        }
      }
      Joining nextJoining = Joining::None;
      std::size_t next = SkipMarks(line, i + 1, nextJoining);
      const bool joinedBefore = previousJoinsOn && JoinsBefore(joining);
      const char32_t ligature =
          cp == arabic::kLam && next < line.size() ? arabic::LamAlefLigature(line[next], joinedBefore) : 0;
      if (ligature != 0) {
        out_.push_back({ligature, Flow::RightToLeft});
        PushMarks(line.substr(i + 1, next - i - 1));
        i = next;  // the alef, now part of the ligature
        next = SkipMarks(line, i + 1, nextJoining);
        previousJoinsOn = false;
      } else {
        PushLetter(ContextualForm(cp, joinedBefore, JoinsAfter(joining) && JoinsBefore(nextJoining)));
        previousJoinsOn = JoinsAfter(joining);
      }
      PushMarks(line.substr(i + 1, next - i - 1));
      i = next;
      joining = nextJoining;
    }
  }

 private:
  // Index of the first character from `from` on that is not a transparent mark, with its joining
  // type in `joining` (None at the end of the line).
  static std::size_t SkipMarks(std::u32string_view line, std::size_t from, Joining& joining) {
    for (; from < line.size(); ++from) {
      joining = arabic::JoiningOf(line[from]);
      if (joining != Joining::Transparent) return from;
    }
    joining = Joining::None;
    return from;
  }

  // The tag text is one left-to-right run, so reversing the line turns ">size=7<" into "<size=7>".
  void PushTag(std::u32string_view tag) {
    out_.push_back({U'>', Flow::TagBracket});
    for (const char32_t cp : tag) out_.push_back({cp, Flow::LeftToRight});
    out_.push_back({U'<', Flow::TagBracket});
  }

  void PushMarks(std::u32string_view marks) {
    for (const char32_t cp : marks) {
      if (options_.keepDiacritics || !arabic::IsDiacritic(cp)) out_.push_back({cp, Flow::Neutral, true});
    }
  }

  void PushLetter(char32_t cp) {
    if (options_.hinduDigits && InRange(cp, U'0', U'9')) cp = 0x0660 + (cp - U'0');
    out_.push_back({cp, arabic::FlowOf(cp)});
  }

  ShapeOptions options_;
  std::vector<ShapedChar>& out_;
};

}  // namespace

std::string ShapeArabic(std::string_view text, ShapeOptions options) {
  const std::u32string chars = utf8::Decode(text);
  // Without a base letter there is nothing to join: Latin text, numbers, and a text already in
  // display form (shaping that again would reverse it back) stay as they are. Mirrored tags are
  // the exception: they were written for a right-to-left display, around a number say, and must
  // come out working.
  if (std::none_of(chars.begin(), chars.end(), IsBaseLetter) && !HasMirroredTag(chars)) return std::string(text);
  std::string display;
  display.reserve(text.size() + text.size() / 2);
  std::vector<ShapedChar> shaped;
  LineShaper shaper(options, shaped);
  const std::u32string_view all(chars);
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = std::min(all.find(U'\n', begin), all.size());
    shaper.Shape(all.substr(begin, end - begin));
    arabic::AppendDisplayOrder(shaped, display);
    if (end == all.size()) break;
    display += '\n';
    begin = end + 1;
  }
  return display;
}

}  // namespace platform
