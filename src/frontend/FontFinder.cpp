/*
 * Answers font questions from one of two fontconfig configurations. When the caches are in place,
 * the constructor hands the full load to a thread, and Config() collects the result. Otherwise
 * Match first tries `named_`, which is fed only with files picked by name, and falls back to
 * Config(). Match and Covering both store the character set of the face they return, and Covers
 * reads nothing but that store.
 */
#include "frontend/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/ui/CjkCharacters.h"

namespace frontend {

namespace {

// A unique_ptr skips its deleter when it holds null, so the result of a failed fontconfig call can
// be wrapped as it is.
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

// Casts without copying, so the result lives only as long as the string it is given.
const FcChar8* Text(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

// Whether fontconfig has a valid cache of every font folder it is set to read.
bool EveryFontFolderCached(FcConfig* config) {
  FcStrList* folders = FcConfigGetFontDirs(config);
  bool cached = folders != nullptr;
  for (FcChar8* folder = cached ? FcStrListNext(folders) : nullptr; folder && cached; folder = FcStrListNext(folders)) {
    std::error_code missing;
    // A configured folder that does not exist can have no cache; counting it would force the slow
    // path on every start.
    if (!std::filesystem::is_directory(reinterpret_cast<const char*>(folder), missing)) continue;
    // This only looks for a valid cache and does not scan the folder, so asking stays cheap. The
    // first folder without one ends the loop.
    FcCache* cache = FcDirCacheLoad(folder, config, nullptr);
    cached = cache != nullptr;
    if (cache) FcDirCacheUnload(cache);
  }
  if (folders) FcStrListDone(folders);
  return cached;
}

// The font files in the folders fontconfig reads, by their names alone.
std::vector<std::filesystem::path> FontFilesIn(FcConfig* config) {
  std::vector<std::filesystem::path> files;
  FcStrList* folders = FcConfigGetFontDirs(config);
  if (!folders) return files;
  for (FcChar8* folder = FcStrListNext(folders); folder; folder = FcStrListNext(folders)) {
    std::error_code error;
    // The error_code forms keep an unreadable or absent folder from throwing: its walk ends there
    // and the next folder follows.
    for (auto it = std::filesystem::recursive_directory_iterator(reinterpret_cast<const char*>(folder), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      const std::string extension = it->path().extension().string();
      if (extension == ".ttf" || extension == ".otf" || extension == ".ttc" || extension == ".otc")
        files.push_back(it->path());
    }
  }
  FcStrListDone(folders);
  return files;
}

// The file, index and weight of a font pattern; none when it names no scalable file.
std::optional<FaceFile> FaceOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  // Only an explicit "not scalable" rejects the font. A missing index or weight likewise leaves
  // the defaults below: face 0, regular.
  FcBool scalable = FcFalse;
  if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  int weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  return FaceFile{reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_DEMIBOLD};
}

// Both substitutions have to run before FcFontMatch, which expects a completed pattern. The match
// is the nearest font rather than an exact one, so its family may differ from the one asked for.
// The caller owns the result, null when there is none.
PatternPtr MatchIn(FcConfig* config, std::string_view family, bool bold) {
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, Text(std::string(family).c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  return PatternPtr(FcFontMatch(config, pattern.get(), &result));
}

// A font can carry several family names, for instance one per language, so each is compared,
// ignoring case, until fontconfig has no more.
bool HasFamily(FcPattern* font, std::string_view family) {
  const std::string wanted(family);
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(name, Text(wanted.c_str())) == 0) return true;
  return false;
}

// The set still belongs to `font`: use it while the pattern lives, or keep it through Remember.
FcCharSet* CharSetOf(FcPattern* font) {
  FcCharSet* charset = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch ? charset : nullptr;
}

}  // namespace

FontFinder::FontFinder() {
  // Reads the settings without building the font list, which is enough to learn the folders.
  FcConfig* settings = FcInitLoadConfig();
  if (settings && EveryFontFolderCached(settings)) {
    FcConfigDestroy(settings);
    loading_ = std::async(std::launch::async, [] { return FcInitLoadConfigAndFonts(); });
    return;
  }
  // If even the settings failed to load, this is null and Match goes straight to Config().
  named_ = settings;
  if (named_) fontFiles_ = FontFilesIn(named_);
}

FontFinder::~FontFinder() {
  for (auto& [key, charset] : charsets_) FcCharSetDestroy(charset);
  // The thread's configuration may not have been collected yet; get() waits for it, so that it can
  // be destroyed here too.
  if (loading_.valid()) config_ = loading_.get();
  if (config_) FcConfigDestroy(config_);
  if (named_) FcConfigDestroy(named_);
}

FcConfig* FontFinder::Config() {
  // get() empties the future, so this runs once. The next line serves both the start without
  // caches and a load that failed, which is tried again at each call.
  if (loading_.valid()) config_ = loading_.get();
  if (!config_) config_ = FcInitLoadConfigAndFonts();
  if (!config_) throw std::runtime_error("fontconfig cannot load its configuration");
  return config_;
}

// Needs `named_` to be set. "Noto Sans Arabic" becomes "NotoSansArabic", which also lets in files
// whose stem is "NotoSans"; Match therefore checks the family afterwards.
FcConfig* FontFinder::FilesOf(std::string_view family) {
  std::string joined;
  for (const char c : family)
    if (c != ' ') joined.push_back(c);
  // Regular and bold ask for the same family; its files are added the first time only.
  if (std::find(familiesAdded_.begin(), familiesAdded_.end(), joined) != familiesAdded_.end()) return named_;
  familiesAdded_.push_back(joined);
  // "Noto Sans CJK SC" lives in NotoSansCJK-Regular.ttc: a file's name up to its first '-'
  // begins the family's name without spaces.
  for (const std::filesystem::path& file : fontFiles_) {
    const std::string name = file.filename().string();
    const std::string stem = name.substr(0, name.find('-'));
    // An empty stem, from a name starting with '-', would count as the beginning of every family.
    if (!stem.empty() && joined.rfind(stem, 0) == 0) FcConfigAppFontAddFile(named_, Text(file.c_str()));
  }
  return named_;
}

// Takes its own reference to the set, so that it outlives the pattern it came from; the destructor
// releases it. A face already known keeps its first entry, and a font without a set gets an empty
// one, so Covers answers false for it.
void FontFinder::Remember(const FaceFile& face, FcCharSet* charset) {
  auto [it, added] = charsets_.try_emplace({face.path, face.index}, nullptr);
  if (added) it->second = charset ? FcCharSetCopy(charset) : FcCharSetCreate();
}

FaceFile FontFinder::Match(std::string_view family, bool bold) {
  PatternPtr match;
  // Among the files named after the family, only that family itself will do.
  if (named_) match = MatchIn(FilesOf(family), family, bold);
  if (match && !HasFamily(match.get(), family)) match.reset();
  // Without caches this is the costly step, since it loads the whole font list.
  if (!match) match = MatchIn(Config(), family, bold);
  const std::optional<FaceFile> face = match ? FaceOf(match.get()) : std::nullopt;
  if (!face) throw std::runtime_error("no installed font for \"" + std::string(family) + "\"");
  // Must come before `match` goes away, because the character set belongs to it.
  Remember(*face, CharSetOf(match.get()));
  return *face;
}

std::optional<FaceFile> FontFinder::Covering(char32_t cp, bool bold) {
  PatternPtr pattern(FcPatternCreate());
  std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
  // The pattern keeps its own hold on the set, so `wanted` may be freed on return.
  FcCharSetAddChar(wanted.get(), cp);
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
  FcPatternAddString(pattern.get(), FC_FAMILY, Text("sans-serif"));
  // Han characters look different by region; the game's Chinese is simplified.
  if (platform::IsCjk(cp)) FcPatternAddString(pattern.get(), FC_LANG, Text("zh-cn"));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(Config(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  // FcFalse keeps the list untrimmed; trimming drops fonts that add no characters to those before
  // them.
  std::unique_ptr<FcFontSet, FontSetDeleter> sorted(FcFontSort(Config(), pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) return std::nullopt;
  for (int i = 0; i < sorted->nfont; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* charset = CharSetOf(font);
    // The wanted character only influences the sorting, so each font is checked for it. The first
    // usable one is the nearest.
    if (!charset || !FcCharSetHasChar(charset, cp)) continue;
    if (const std::optional<FaceFile> face = FaceOf(font)) {
      Remember(*face, charset);
      return face;
    }
  }
  return std::nullopt;
}

// A face that neither Match nor Covering has returned counts as covering nothing. No configuration
// is needed, so this does not wait for the loading thread.
bool FontFinder::Covers(const FaceFile& face, char32_t cp) const {
  const auto it = charsets_.find({face.path, face.index});
  return it != charsets_.end() && FcCharSetHasChar(it->second, cp);
}

}  // namespace frontend
