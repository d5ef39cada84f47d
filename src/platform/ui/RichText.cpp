/*
 * Turns tagged label text into runs of visible text, each with the style in force where it starts.
 * ParseRichText reads the text from front to back and offers a '<' with the next '>' to ApplyTag,
 * which either updates the Style and gives the tag's length, or leaves it alone so that the '<'
 * stays as text. An applied tag ends the current run, and the next run copies the innermost color
 * and size from the Style.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace platform {

namespace {

struct NamedEntry {
  std::string_view name;
  Color color;
};

// Takes red, green and blue from the low 24 bits, ignores higher bits and gives an opaque color:
// 0xFFA500 becomes 1, 165/255 (about 0.65) and 0.
constexpr Color Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1};
}

// NamedColor compares these names byte for byte, so "Red" is not found.
constexpr std::array kNamed{
    NamedEntry{"white", Color::White()},   NamedEntry{"black", Color::Black()},
    NamedEntry{"green", Color::Green()},   NamedEntry{"magenta", Color::Magenta()},
    NamedEntry{"grey", Color::Grey()},     NamedEntry{"gray", Color::Grey()},
    NamedEntry{"red", Hex(0xFF0000)},      NamedEntry{"blue", Hex(0x0000FF)},
    NamedEntry{"yellow", Hex(0xFFFF00)},   NamedEntry{"orange", Hex(0xFFA500)},
    NamedEntry{"cyan", Hex(0x00FFFF)},     NamedEntry{"aqua", Hex(0x00FFFF)},
    NamedEntry{"lime", Hex(0x00FF00)},     NamedEntry{"purple", Hex(0x800080)},
    NamedEntry{"brown", Hex(0xA52A2A)},    NamedEntry{"silver", Hex(0xC0C0C0)},
    NamedEntry{"navy", Hex(0x000080)},     NamedEntry{"teal", Hex(0x008080)},
    NamedEntry{"maroon", Hex(0x800000)},   NamedEntry{"olive", Hex(0x808000)},
    NamedEntry{"fuchsia", Hex(0xFF00FF)},  NamedEntry{"lightblue", Hex(0xADD8E6)},
    NamedEntry{"darkblue", Hex(0x0000A0)},
};

// The digits must be hex to the last one: from_chars stops at the first other character, so "12G4"
// leaves end short and gives nothing.
std::optional<unsigned> HexValue(std::string_view digits) {
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view value) {
  // One pair of quotes is dropped, so "red" in quotes reads as red. The length check keeps a
  // single quote from counting as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (!value.empty() && value[0] == '#') {
    const std::string_view digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const auto v = HexValue(digits);
    if (!v) return std::nullopt;
    if (digits.size() == 6) return Hex(*v);
    // Eight digits hold alpha in the low byte, which the shift removes before Hex: #FF000080 is
    // red with alpha 128/255, about 0.5.
    Color c = Hex(*v >> 8);
    c.a = static_cast<float>(*v & 0xFF) / 255.0f;
    return c;
  }
  return NamedColor(value);
}

// Refuses "24px" because characters are left over, and "0" or "-5" because a size must not be zero
// or negative.
std::optional<float> ParseSize(std::string_view value) {
  float size = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
  if (ec != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
  return size;
}

enum class TagKind { Color, Size, Bold, Italic };

// Tags of one kind nest: the last color or size opened wins, and closing it brings back the one
// outside. Bold and italic need only a depth, since one of two open b tags still means bold.
struct Style {
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bold = 0;
  int italic = 0;
};

// Applies the tag text[0..close] (text[0] == '<', text[close] == '>') if it is one, changing the
// style only then; returns its length, or 0 for plain text.
std::size_t ApplyTag(std::string_view text, std::size_t close, Style& style) {
  // The longest tag is well under this; a longer stretch is read as text without a look inside,
  // so that a '<' far from its '>' costs nothing.
  constexpr std::size_t kLongestTag = 32;
  if (close > kLongestTag) return 0;
  std::string_view body = text.substr(1, close - 1);
  const bool closing = !body.empty() && body[0] == '/';
  if (closing) body.remove_prefix(1);
  const std::size_t eq = body.find('=');
  // Without a '=', eq is npos and the whole body is the name. For a size tag of 24, the body is
  // "size=24", the name "size" and the value "24".
  const std::string_view name = body.substr(0, eq);
  const std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);

  if (closing) {
    if (eq != std::string_view::npos) return 0;
    // A closing tag undoes only its own kind, so tags may overlap: closing b while a later i is
    // open leaves italic on.
    if (name == "color" && !style.colors.empty()) style.colors.pop_back();
    else if (name == "size" && !style.sizes.empty()) style.sizes.pop_back();
    else if (name == "b" && style.bold > 0) --style.bold;
    else if (name == "i" && style.italic > 0) --style.italic;
    else return 0;
    return close + 1;
  }
  if (name == "color") {
    const auto color = ParseColor(value);
    if (!color) return 0;
    style.colors.push_back(*color);
  } else if (name == "size") {
    const auto size = ParseSize(value);
    if (!size) return 0;
    style.sizes.push_back(*size);
  } else if (name == "b" && eq == std::string_view::npos) {
    ++style.bold;
  } else if (name == "i" && eq == std::string_view::npos) {
    ++style.italic;
  } else {
    return 0;
  }
  return close + 1;
}

}  // namespace

std::optional<Color> NamedColor(std::string_view name) {
  for (const auto& entry : kNamed)
    if (entry.name == name) return entry.color;
  return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  Style style;
  TextRun current;
  const auto startRun = [&](std::size_t at) {
    // Resets everything, which also makes current usable again after it was moved into runs.
    current = TextRun{};
    current.sourceBegin = at;
    if (!style.colors.empty()) current.color = style.colors.back();
    if (!style.sizes.empty()) current.size = style.sizes.back();
    current.bold = style.bold > 0;
    current.italic = style.italic > 0;
  };
  startRun(0);
  std::size_t pos = 0;
  // The next '>' at or after pos, found once for all the '<' before it, so that a text full of
  // '<' is still read in one pass.
  std::size_t nextClose = 0;
  while (pos < text.size()) {
    if (text[pos] == '<') {
      if (nextClose <= pos) nextClose = text.find('>', pos);
      if (nextClose == std::string_view::npos) {
        // With no '>' ahead, no later '<' can be a tag either, so the rest is text.
        current.text += text.substr(pos);
        break;
      }
      if (const std::size_t length = ApplyTag(text.substr(pos), nextClose - pos, style)) {
        // Adjacent tags leave an empty run between them, which is dropped; a text of tags alone
        // gives no runs.
        if (!current.text.empty()) runs.push_back(std::move(current));
        pos += length;
        startRun(pos);
        continue;
      }
    }
    // A refused '<' is taken as a single byte, so a tag later in the same stretch is still found:
    // in "a < <b>x" the first '<' stays as text and the second opens bold.
    current.text += text[pos];
    ++pos;
  }
  if (!current.text.empty()) runs.push_back(std::move(current));
  return runs;
}

std::string VisibleText(std::string_view text) {
  std::string out;
  for (const TextRun& run : ParseRichText(text)) out += run.text;
  return out;
}

}  // namespace platform
