#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _FcConfig;
struct _FcCharSet;

namespace frontend {

// One face of an installed font file (a collection holds several, told apart by index).
struct FaceFile {
  std::string path;
  int index = 0;
  // The file's own face is bold; otherwise bold has to be made by emboldening.
  bool bold = false;
  friend bool operator==(const FaceFile&, const FaceFile&) = default;
};

// Finds installed fonts through fontconfig: a family's file, and a font for a character that
// the chosen one lacks, so that nothing is drawn as an empty box.
//
// fontconfig's configuration and font list are loaded on a thread of their own, started by the
// constructor, so that the window opens meanwhile; the first question waits for them. When
// fontconfig has no valid cache of the font folders, that load would read every font on the
// machine: a family is then looked for among the font files named after it alone, and the
// whole list is loaded only once a character needs a font that the game's families lack.
class FontFinder {
 public:
  FontFinder();
  ~FontFinder();
  FontFinder(const FontFinder&) = delete;
  FontFinder& operator=(const FontFinder&) = delete;

  // The installed face closest to the family; fontconfig stands in a similar family for a
  // missing one. Throws when no font at all is installed, or when fontconfig cannot load its
  // configuration (so does Covering).
  FaceFile Match(std::string_view family, bool bold);
  // An installed face with a glyph for `cp`, as near to `bold` as there is; none when no
  // installed font has one.
  std::optional<FaceFile> Covering(char32_t cp, bool bold);
  // Whether a face returned by this finder has a glyph for `cp`.
  bool Covers(const FaceFile& face, char32_t cp) const;

 private:
  void Remember(const FaceFile& face, _FcCharSet* charset);
  // Every installed font, loaded once.
  _FcConfig* Config();
  // Without valid caches: a configuration that holds the files named after `family`.
  _FcConfig* FilesOf(std::string_view family);

  std::future<_FcConfig*> loading_;
  _FcConfig* config_ = nullptr;
  _FcConfig* named_ = nullptr;  // only without valid caches
  std::vector<std::filesystem::path> fontFiles_;
  std::vector<std::string> familiesAdded_;
  std::map<std::pair<std::string, int>, _FcCharSet*> charsets_;
};

}  // namespace frontend
