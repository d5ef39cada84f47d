#include "frontend/FontSet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "frontend/SdlHandles.h"

namespace frontend {

namespace {

struct FamilyEntry {
  std::string_view font;
  std::string_view family;
};

// Latin and Cyrillic share one family; the others each have their script's Noto family.
constexpr std::array kFamilies{
    FamilyEntry{"font/latin", "Noto Sans"},          FamilyEntry{"font/cyrillic", "Noto Sans"},
    FamilyEntry{"font/arabic", "Noto Sans Arabic"},  FamilyEntry{"font/devanagari", "Noto Sans Devanagari"},
    FamilyEntry{"font/chinese", "Noto Sans CJK SC"},
};

// Metrics are read at this size; SDL_ttf gives whole pixels, so a large size keeps them exact.
constexpr int kMeasurePx = 256;

// Letters whose heights stand for a script's visible size: short ones without ascender or
// descender (Latin x, Arabic seen, meem, heh...) and tall ones (Latin H, Arabic alef, lam...).
struct ScriptLetters {
  std::u32string_view shortLetters;
  std::u32string_view tallLetters;
  // Where the letters the game draws lie, when the font's own line metrics make room for far
  // more than those (Noto Sans Arabic's leave room for marks stacked high above and below,
  // which the shaped text, drawn without diacritics, never shows): its lines are then as tall
  // as these letters reach. Empty: the font's own line metrics.
  char32_t firstLetter = 0;
  char32_t lastLetter = 0;
};

constexpr ScriptLetters kLatin{U"xzvwu", U"Hkldb"};
// A face belongs to the first script whose letters it all has; Noto Sans CJK has Latin too.
constexpr std::array kScripts{
    // Arabic in the display forms the shaper gives: initial, medial and isolated letters.
    ScriptLetters{U"\uFEB3\uFEB4\uFEBB\uFEBC\uFEE3\uFEE4\uFEEB\uFECB\uFECC\uFEA3\uFEA4",
                  U"\uFE8D\uFEDF\uFEDB\uFEC3", U'\uFE80', U'\uFEFC'},
    ScriptLetters{U"\u0915\u092E\u0928\u092A\u0935\u0932", U"\u0908\u0910"},
    ScriptLetters{U"\u53E3\u65E5\u7530", U"\u56FD\u5706"},
};

// The face fills the upper 32 bits and the character the lower: face 2 with 'A' (0x41) gives
// 0x200000041.
std::uint64_t Key(FaceId face, char32_t cp) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(face)) << 32) | cp;
}

}  // namespace

FontSet::FontSet() {
  if (TTF_Init() != 0) throw SdlFailure("cannot start SDL_ttf");
  int major = 0;
  int minor = 0;
  int patch = 0;
  TTF_GetHarfBuzzVersion(&major, &minor, &patch);
  if (major == 0 && minor == 0) {
    // The destructor does not run when a constructor throws, so SDL_ttf is shut down here.
    TTF_Quit();
    throw std::runtime_error("SDL_ttf is built without HarfBuzz, so Devanagari cannot be drawn");
  }
}

FontSet::~FontSet() {
  // Fonts have to be closed while SDL_ttf is still running.
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  TTF_Quit();
}

std::string_view FontSet::FamilyOf(const platform::Font& font) {
  for (const FamilyEntry& entry : kFamilies)
    if (entry.font == font.name) return entry.family;
  return kFamilies[0].family;
}

FaceId FontSet::Intern(const FaceFile& file, bool bold) {
  const auto [it, added] = faceIds_.try_emplace({file.path, file.index, bold}, static_cast<FaceId>(faces_.size()));
  if (added) faces_.push_back({file, bold, std::nullopt});
  return it->second;
}

FaceId FontSet::Primary(const platform::Font& font, bool bold) {
  const std::string_view family = FamilyOf(font);
  const auto key = std::make_pair(std::string(family), bold);
  if (const auto it = primaries_.find(key); it != primaries_.end()) return it->second;
  const FaceId face = Intern(finder_.Match(family, bold), bold);
  primaries_.emplace(key, face);
  return face;
}

bool FontSet::Covers(FaceId face, char32_t cp) const { return finder_.Covers(File(face), cp); }

FaceId FontSet::Covering(FaceId preferred, char32_t cp) {
  if (Covers(preferred, cp)) return preferred;
  const std::uint64_t key = Key(preferred, cp);
  if (const auto it = covering_.find(key); it != covering_.end()) return it->second;
  const bool bold = faces_[static_cast<std::size_t>(preferred)].bold;
  const std::optional<FaceFile> file = finder_.Covering(cp, bold);
  // A failed search is remembered as `preferred`, so it is not repeated for each drawing.
  const FaceId face = file ? Intern(*file, bold) : preferred;
  covering_.emplace(key, face);
  return face;
}

// Style and outline are settings of the font object, so each size and outline gets its own. The
// set keeps ownership; callers must not close it.
TTF_Font* FontSet::Open(FaceId face, int px, int outlinePx) {
  const auto key = std::make_tuple(face, px, outlinePx);
  if (const auto it = open_.find(key); it != open_.end()) return it->second;
  const Face& f = faces_[static_cast<std::size_t>(face)];
  TTF_Font* font = TTF_OpenFontIndex(f.file.path.c_str(), px, f.file.index);
  if (!font) throw SdlFailure("cannot open the font " + f.file.path);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (f.bold && !f.file.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (outlinePx > 0) TTF_SetFontOutline(font, outlinePx);
  open_.emplace(key, font);
  return font;
}

float FontSet::LetterHeight(FaceId face, std::u32string_view letters) {
  TTF_Font* font = Open(face, kMeasurePx);
  float sum = 0;
  for (const char32_t cp : letters) {
    int minY = 0;
    int maxY = 0;
    if (TTF_GlyphMetrics32(font, cp, nullptr, nullptr, &minY, &maxY, nullptr) == 0) sum += static_cast<float>(maxY - minY);
  }
  return sum / static_cast<float>(letters.size());
}

const FontSet::Metrics& FontSet::MetricsOf(FaceId face) {
  if (const auto& known = faces_[static_cast<std::size_t>(face)].metrics) return *known;
  TTF_Font* font = Open(face, kMeasurePx);
  Metrics m;
  float ascent = static_cast<float>(TTF_FontAscent(font));
  float descent = static_cast<float>(-TTF_FontDescent(font));
  for (const ScriptLetters& script : kScripts) {
    const auto covered = [&](std::u32string_view letters) {
      for (const char32_t cp : letters)
        if (!Covers(face, cp)) return false;
      return true;
    };
    if (!covered(script.shortLetters) || !covered(script.tallLetters)) continue;
    const FaceId latin = Primary({"font/latin"}, faces_[static_cast<std::size_t>(face)].bold);
    const float latinHeight = LetterHeight(latin, kLatin.shortLetters) + LetterHeight(latin, kLatin.tallLetters);
    const float height = LetterHeight(face, script.shortLetters) + LetterHeight(face, script.tallLetters);
    if (height > 0) m.scale = std::max(1.0f, latinHeight / height);
    if (script.firstLetter != 0) {
      int top = 0;
      int bottom = 0;
      for (char32_t cp = script.firstLetter; cp <= script.lastLetter; ++cp) {
        int minY = 0;
        int maxY = 0;
        if (!TTF_GlyphIsProvided32(font, cp) || TTF_GlyphMetrics32(font, cp, nullptr, nullptr, &minY, &maxY, nullptr) != 0)
          continue;
        top = std::max(top, maxY);
        bottom = std::min(bottom, minY);
      }
      ascent = static_cast<float>(top);
      descent = static_cast<float>(-bottom);
    }
    break;
  }
  m.ascentEm = ascent / kMeasurePx * m.scale;
  m.descentEm = descent / kMeasurePx * m.scale;
  return faces_[static_cast<std::size_t>(face)].metrics.emplace(m);
}

float FontSet::Scale(FaceId face) { return MetricsOf(face).scale; }

int FontSet::DrawnPx(FaceId face, float px) {
  return std::max(1, static_cast<int>(std::lround(px * Scale(face))));
}

float FontSet::AdvanceEm(FaceId face, char32_t cp) {
  const std::uint64_t key = Key(face, cp);
  if (const auto it = advances_.find(key); it != advances_.end()) return it->second;
  int advance = 0;
  if (TTF_GlyphMetrics32(Open(face, kMeasurePx), cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
  const float em = static_cast<float>(advance) / kMeasurePx * Scale(face);
  advances_.emplace(key, em);
  return em;
}

float FontSet::LineHeightEm(FaceId face) { return AscentEm(face) + DescentEm(face); }
float FontSet::AscentEm(FaceId face) { return MetricsOf(face).ascentEm; }
float FontSet::DescentEm(FaceId face) { return MetricsOf(face).descentEm; }

}  // namespace frontend
