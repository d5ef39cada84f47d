#include "platform/shaper/ArabicShaper.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/shaper/ArabicLetters.h"
#include "platform/shaper/DisplayOrder.h"
#include "platform/ui/ArabicCharacters.h"
#include "platform/ui/Utf8.h"

namespace platform {

namespace {

using arabic::Flow;
using arabic::InRange;
using arabic::Joining;
using arabic::ShapedChar;

// A letter that shaping turns into a presentation form. Letters without such forms (U+063B,
// most of the supplement) are drawn by the font as they are: a text is only shaped when it holds
// a letter of the first kind, and every one of those is gone from what shaping gives. So shaped
// text is never shaped again, even when it keeps a letter of the second kind.
bool HasForms(char32_t cp) { return arabic::FormsOf(cp) != nullptr; }

bool JoinsBefore(Joining j) { return j == Joining::Right || j == Joining::Dual || j == Joining::Causing; }
bool JoinsAfter(Joining j) { return j == Joining::Dual || j == Joining::Causing; }

char32_t ContextualForm(char32_t letter, bool joinedBefore, bool joinedAfter) {
  const arabic::LetterForms* forms = arabic::FormsOf(letter);
  if (forms == nullptr) return letter;
  const char16_t form = joinedBefore && joinedAfter ? forms->medial
                        : joinedAfter              ? forms->initial
                        : joinedBefore             ? forms->final
                                                   : forms->isolated;
  // A letter without the joined form it would take (U+0677 has only an isolated one) is drawn
  // isolated, so that no letter with forms is left behind for a second shaping to change.
  if (form != 0) return form;
  return forms->isolated != 0 ? forms->isolated : letter;
}

// A rich-text tag's text between its brackets: "color=#13FF00", "/size", "b". Only these are
// taken for tags, so that a word between two working tags is not taken for a mirrored one.
// Longer bodies are never tags; the bound keeps a text full of brackets quick to scan.
constexpr std::size_t kLongestTag = 32;

bool IsTagBody(std::u32string_view body) {
  const bool closing = !body.empty() && body[0] == U'/';
  if (closing) body.remove_prefix(1);
  const std::size_t eq = body.find(U'=');
  const std::u32string_view name = body.substr(0, eq);
  const auto printable = [](char32_t cp) { return InRange(cp, 0x21, 0x7E) && cp != U'<' && cp != U'>'; };
  if (!std::all_of(body.begin(), body.end(), printable)) return false;
  if (name == U"b" || name == U"i") return eq == std::u32string_view::npos;
  if (name != U"color" && name != U"size") return false;
  return closing ? eq == std::u32string_view::npos : eq != std::u32string_view::npos && eq + 1 < body.size();
}

// Length of the tag text after the '>' at `at` when a mirrored tag such as ">color=#13FF00<" or
// ">/color<" starts there; 0 when that '>' is plain text.
std::size_t MirroredTagLength(std::u32string_view line, std::size_t at) {
  const std::u32string_view rest = line.substr(at + 1, kLongestTag + 1);
  const std::size_t end = rest.find(U'<');
  if (end == std::u32string_view::npos || !IsTagBody(rest.substr(0, end))) return 0;
  return end;
}

bool HasMirroredTag(std::u32string_view text) {
  for (std::size_t at = text.find(U'>'); at != std::u32string_view::npos; at = text.find(U'>', at + 1))
    if (MirroredTagLength(text, at) != 0) return true;
  return false;
}

bool HasWorkingTag(std::u32string_view text) {
  for (std::size_t at = text.find(U'<'); at != std::u32string_view::npos; at = text.find(U'<', at + 1)) {
    const std::u32string_view rest = text.substr(at + 1, kLongestTag + 1);
    const std::size_t end = rest.find(U'>');
    if (end != std::u32string_view::npos && IsTagBody(rest.substr(0, end))) return true;
  }
  return false;
}

// Shaping turns every letter that has forms into a presentation form and every mirrored tag into
// a working one, so what it gives has none of the first, and presentation forms or working tags
// whenever it changed anything. A text without any of the three is left as it is.
bool NeedsShaping(std::u32string_view text) {
  if (std::any_of(text.begin(), text.end(), HasForms)) return true;
  return HasMirroredTag(text) && !HasWorkingTag(text) && std::none_of(text.begin(), text.end(), IsArabicPresentationForm);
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
  // Without a letter to join there is nothing to do: Latin text, numbers, and a text already in
  // display form (shaping that again would reverse it back) stay as they are. Mirrored tags are
  // the exception: they were written for a right-to-left display, around a number say, and must
  // come out working.
  if (!NeedsShaping(chars)) return std::string(text);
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
