#include "frontend/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/ui/CjkCharacters.h"

namespace frontend {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct CharSetDeleter {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};

const FcChar8* Text(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

// The file, index and weight of a font pattern; none when it names no scalable file.
std::optional<FaceFile> FaceOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  FcBool scalable = FcFalse;
  if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  return FaceFile{reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_DEMIBOLD};
}

FcCharSet* CharSetOf(FcPattern* font) {
  FcCharSet* charset = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch ? charset : nullptr;
}

}  // namespace

FontFinder::FontFinder() : loading_(std::async(std::launch::async, [] { return FcInitLoadConfigAndFonts(); })) {}

FontFinder::~FontFinder() {
  for (auto& [key, charset] : charsets_) FcCharSetDestroy(charset);
  if (loading_.valid()) config_ = loading_.get();
  if (config_) FcConfigDestroy(config_);
}

FcConfig* FontFinder::Config() {
  if (loading_.valid()) config_ = loading_.get();
  if (!config_) throw std::runtime_error("fontconfig cannot load its configuration");
  return config_;
}

void FontFinder::Remember(const FaceFile& face, FcCharSet* charset) {
  auto [it, added] = charsets_.try_emplace({face.path, face.index}, nullptr);
  if (added) it->second = charset ? FcCharSetCopy(charset) : FcCharSetCreate();
}

FaceFile FontFinder::Match(std::string_view family, bool bold) {
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, Text(std::string(family).c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(Config(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(Config(), pattern.get(), &result));
  const std::optional<FaceFile> face = match ? FaceOf(match.get()) : std::nullopt;
  if (!face) throw std::runtime_error("no installed font for \"" + std::string(family) + "\"");
  Remember(*face, CharSetOf(match.get()));
  return *face;
}

std::optional<FaceFile> FontFinder::Covering(char32_t cp, bool bold) {
  PatternPtr pattern(FcPatternCreate());
  std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
  FcCharSetAddChar(wanted.get(), cp);
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
  FcPatternAddString(pattern.get(), FC_FAMILY, Text("sans-serif"));
  // Han characters look different by region; the game's Chinese is simplified.
  if (platform::IsCjk(cp)) FcPatternAddString(pattern.get(), FC_LANG, Text("zh-cn"));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(Config(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcFontSet, FontSetDeleter> sorted(FcFontSort(Config(), pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) return std::nullopt;
  for (int i = 0; i < sorted->nfont; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* charset = CharSetOf(font);
    if (!charset || !FcCharSetHasChar(charset, cp)) continue;
    if (const std::optional<FaceFile> face = FaceOf(font)) {
      Remember(*face, charset);
      return face;
    }
  }
  return std::nullopt;
}

bool FontFinder::Covers(const FaceFile& face, char32_t cp) const {
  const auto it = charsets_.find({face.path, face.index});
  return it != charsets_.end() && FcCharSetHasChar(it->second, cp);
}

}  // namespace frontend
