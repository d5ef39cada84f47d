#pragma once

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "frontend/FontFinder.h"
#include "platform/scene/Assets.h"

namespace frontend {

// A face as the front end uses it: a font file, asked for in regular or bold.
using FaceId = int;

// The game's fonts by script, opened with SDL_ttf at the sizes drawn, with a fallback for
// every character the chosen font lacks, and the metrics that text layout measures with.
class FontSet {
 public:
  // Starts SDL_ttf; throws when it cannot.
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The installed family that draws one of the game's font names (font/latin, font/cyrillic,
  // font/arabic, font/devanagari, font/chinese); no name, or one it does not know, draws Latin.
  static std::string_view FamilyOf(const platform::Font& font);

  FaceId Primary(const platform::Font& font, bool bold);
  // The face that draws `cp`: `preferred` when it has the glyph, otherwise one that has it
  // (in the same weight). When no installed font has it, `preferred`.
  FaceId Covering(FaceId preferred, char32_t cp);
  bool Covers(FaceId face, char32_t cp) const;
  const FaceFile& File(FaceId face) const { return faces_[static_cast<std::size_t>(face)].file; }

  // The face at `px` pixels per em, its glyphs stroked `outlinePx` wide (0: not stroked).
  TTF_Font* Open(FaceId face, int px, int outlinePx = 0);

  // How much larger than asked a face draws its letters, so that a script whose letters are
  // small for their nominal size (Arabic) looks as tall as the Latin text it stands for. It is
  // measured from the fonts: the mean height of the script's short and tall letters against the
  // same for Latin. Never below 1: the detailed letters of Devanagari and Chinese, already as
  // tall as Latin, keep their size. 1 for a face of no script in the table.
  float Scale(FaceId face);
  // The pixel size to open a face at for text asked at `px`.
  int DrawnPx(FaceId face, float px);

  // Metrics in ems of the size asked (the scale included), measured once per face at a large
  // size so that they scale to any size.
  float AdvanceEm(FaceId face, char32_t cp);
  float LineHeightEm(FaceId face);
  float AscentEm(FaceId face);
  float DescentEm(FaceId face);

 private:
  struct Metrics {
    float scale = 1;
    float ascentEm = 0;
    float descentEm = 0;
  };
  struct Face {
    FaceFile file;
    bool bold = false;  // asked for bold; emboldened when the file is not a bold face
    std::optional<Metrics> metrics;
  };
  FaceId Intern(const FaceFile& file, bool bold);
  const Metrics& MetricsOf(FaceId face);
  // The mean ink height of some letters at the measuring size, in pixels.
  float LetterHeight(FaceId face, std::u32string_view letters);

  FontFinder finder_;
  std::vector<Face> faces_;
  std::map<std::tuple<std::string, int, bool>, FaceId> faceIds_;
  std::map<std::pair<std::string, bool>, FaceId> primaries_;
  std::unordered_map<std::uint64_t, FaceId> covering_;
  std::unordered_map<std::uint64_t, float> advances_;
  std::map<std::tuple<FaceId, int, int>, TTF_Font*> open_;
};

}  // namespace frontend
