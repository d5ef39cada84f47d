/*
 * Gives each combination of file, index and asked weight a small number, its position in `faces_`,
 * and uses that number as key for everything else. Primary picks a family's face, Covering swaps
 * it for one with the glyph, and Open turns the result into an SDL_ttf font. Answers are kept
 * until the set is destroyed, so fontconfig and the font files are asked once per question.
 */
#include "frontend/FontSet.h"

#include <array>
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

// The new id is the size of `faces_` before the push, so both containers must grow together. A
// regular file asked for in both weights gets two ids, as one of them is emboldened.
FaceId FontSet::Intern(const FaceFile& file, bool bold) {
  const auto [it, added] = faceIds_.try_emplace({file.path, file.index, bold}, static_cast<FaceId>(faces_.size()));
  if (added) faces_.push_back({file, bold});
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

float FontSet::AdvanceEm(FaceId face, char32_t cp) {
  const std::uint64_t key = Key(face, cp);
  if (const auto it = advances_.find(key); it != advances_.end()) return it->second;
  int advance = 0;
  // A glyph that cannot be measured takes no width. An advance of 128 pixels gives 128 / 256 = 0.5
  // em.
  if (TTF_GlyphMetrics32(Open(face, kMeasurePx), cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
  const float em = static_cast<float>(advance) / kMeasurePx;
  advances_.emplace(key, em);
  return em;
}

float FontSet::LineHeightEm(FaceId face) {
  return static_cast<float>(TTF_FontLineSkip(Open(face, kMeasurePx))) / kMeasurePx;
}

float FontSet::AscentEm(FaceId face) { return static_cast<float>(TTF_FontAscent(Open(face, kMeasurePx))) / kMeasurePx; }

}  // namespace frontend
