#include "frontend/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/ArabicCharacters.h"
#include "platform/ui/CjkCharacters.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace frontend {

namespace {

// ISO 15924 codes as HarfBuzz takes them. Common characters (spaces, digits, punctuation) take
// the script of the text around them.
constexpr const char* kCommon = "Zyyy";

const char* ScriptOf(char32_t cp) {
  if (cp < 0x80) return ((cp | 0x20) >= 'a' && (cp | 0x20) <= 'z') ? "Latn" : kCommon;
  if (cp >= 0x00C0 && cp <= 0x024F) return "Latn";
  if (cp >= 0x0400 && cp <= 0x052F) return "Cyrl";
  if (platform::IsArabicLetterBlock(cp)) return "Arab";
  if (cp >= 0x0900 && cp <= 0x097F) return "Deva";
  if (cp >= 0xA8E0 && cp <= 0xA8FF) return "Deva";
  // Presentation forms are joined already; they need no shaping, only their glyphs.
  if (platform::IsArabicPresentationForm(cp)) return kCommon;
  if (platform::IsCjk(cp)) return "Hani";
  return kCommon;
}

// Marks and joiners belong to the character before them and must be shaped with it.
bool Combines(char32_t cp) {
  return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x0483 && cp <= 0x0489) || (cp >= 0x064B && cp <= 0x065F) ||
         cp == 0x0670 || (cp >= 0x0900 && cp <= 0x0903) || (cp >= 0x093A && cp <= 0x094F) ||
         (cp >= 0x0951 && cp <= 0x0957) || (cp >= 0x0962 && cp <= 0x0963) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
         (cp >= 0x1DC0 && cp <= 0x1DFF) || cp == 0x200C || cp == 0x200D || (cp >= 0x20D0 && cp <= 0x20FF) ||
         (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

// At least one pixel, so a tiny scale does not ask for a font or outline of size 0. A size of 18
// at a scale of 1.5 gives 27.
int Px(float designPixels, float scale) { return std::max(1, static_cast<int>(std::lround(designPixels * scale))); }

struct Segment {
  std::string text;
  FaceId face = 0;
  float asked = 0;  // output pixels per em asked for
  int px = 0;       // the size its face is opened at, larger for a script drawn larger
  const char* script = kCommon;
  platform::Color color;
  int x = 0;  // from the line's start
  int width = 0;
  TTF_Font* font = nullptr;
};

struct Line {
  std::vector<Segment> segments;
  PaintedLine box;
  int ascent = 0;
};

// Splits one styled piece of a line into segments of one face and one script.
void AppendSegments(FontSet& fonts, std::string_view text, const platform::Font& font, bool bold, float px,
                    platform::Color color, std::vector<Segment>& out) {
  const FaceId primary = fonts.Primary(font, bold);
  bool open = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t begin = pos;
    const char32_t cp = platform::utf8::Next(text, pos);
    Segment* current = open ? &out.back() : nullptr;
    FaceId face = fonts.Covering(primary, cp);
    if (current && Combines(cp) && fonts.Covers(current->face, cp)) face = current->face;
    const char* script = ScriptOf(cp);
    if (current && script == kCommon) script = current->script;
    if (current && face == current->face && (script == current->script || current->script == kCommon)) {
      if (current->script == kCommon) current->script = script;
    } else {
      out.push_back({});
      out.back().face = face;
      out.back().asked = px;
      out.back().px = fonts.DrawnPx(face, px);
      out.back().script = script;
      out.back().color = color;
      open = true;
    }
    out.back().text.append(text.substr(begin, pos - begin));
  }
}

// The visible pieces of each display line, split where the style changes.
std::vector<Line> SplitLines(FontSet& fonts, const TextRequest& r) {
  const std::vector<platform::TextRun> runs = platform::ParseRichText(r.text);
  std::vector<Line> lines(std::max<std::size_t>(1, r.lineStarts.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t begin = r.lineStarts.empty() ? 0 : static_cast<std::size_t>(r.lineStarts[i]);
    const std::size_t end = i + 1 < r.lineStarts.size() ? static_cast<std::size_t>(r.lineStarts[i + 1]) : r.text.size();
    const bool last = i + 1 == lines.size();
    for (const platform::TextRun& run : runs) {
      const std::size_t runBegin = std::max(begin, run.sourceBegin);
      const std::size_t runEnd = std::min(end, run.sourceBegin + run.text.size());
      if (runBegin >= runEnd) continue;
      std::string piece = run.text.substr(runBegin - run.sourceBegin, runEnd - runBegin);
      std::erase(piece, '\n');
      // A wrapped line ends at the space it broke after; that space takes no room.
      if (!last && runEnd == end) piece.erase(piece.find_last_not_of(' ') + 1);
      if (piece.empty()) continue;
      platform::Color color = r.color;
      if (run.color) color = {run.color->r, run.color->g, run.color->b, run.color->a * r.color.a};
      const float px = run.size.value_or(r.size) * r.scale;
      AppendSegments(fonts, piece, r.font, r.bold || run.bold, px, color, lines[i].segments);
    }
  }
  return lines;
}

// Straight-alpha "over": the mask's coverage in `color` onto `dst` at (x, y).
void Blend(SDL_Surface* dst, SDL_Surface* mask, int x, int y, platform::Color color) {
  const float r = std::clamp(color.r, 0.0f, 1.0f) * 255;
  const float g = std::clamp(color.g, 0.0f, 1.0f) * 255;
  const float b = std::clamp(color.b, 0.0f, 1.0f) * 255;
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  for (int my = 0; my < mask->h; ++my) {
    const int dy = y + my;
    if (dy < 0 || dy >= dst->h) continue;
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(mask->pixels) + my * mask->pitch);
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
    for (int mx = 0; mx < mask->w; ++mx) {
      const int dx = x + mx;
      if (dx < 0 || dx >= dst->w) continue;
      const float a = static_cast<float>(src[mx] >> 24) / 255 * alpha;
      if (a <= 0) continue;
      const Uint32 d = row[dx];
      const float da = static_cast<float>(d >> 24) / 255;
      // `a` is above zero here, so outA is too and can be divided by. Half-covered white on opaque
      // black gives 127.5, rounded to 128; on a transparent pixel `keep` is 0, so the colour stays
      // full white at half alpha, without a dark fringe.
      const float outA = a + da * (1 - a);
      const float keep = da * (1 - a);
      const auto mix = [&](float s, int shift) {
        const float dc = static_cast<float>((d >> shift) & 0xFF);
        return static_cast<Uint32>(std::lround((s * a + dc * keep) / outA)) << shift;
      };
      row[dx] = (static_cast<Uint32>(std::lround(outA * 255)) << 24) | mix(r, 16) | mix(g, 8) | mix(b, 0);
    }
  }
}

// The glyphs are drawn white because Blend reads only their alpha; one rendering can then serve
// both a shadow and the letters.
SurfacePtr Render(TTF_Font* font, const Segment& segment) {
  SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, segment.text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!glyphs) throw SdlFailure("cannot draw the text \"" + segment.text + "\"");
  if (glyphs->format->format == SDL_PIXELFORMAT_ARGB8888) return glyphs;
  SurfacePtr converted(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) throw SdlFailure("cannot convert drawn text");
  return converted;
}

void Shape(TTF_Font* font, const char* script) {
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, script);
}

}  // namespace

PaintedText TextPainter::Paint(const TextRequest& r) {
  std::vector<Line> lines;
  {
    std::vector<Line> split = SplitLines(fonts_, r);
    // A label not laid out yet is one line.
    constexpr int kOneLine[] = {0};
    for (const std::size_t i : platform::DrawingOrder(r.text, r.lineStarts.empty() ? kOneLine : r.lineStarts))
      lines.push_back(std::move(split[i]));
  }
  const FaceId regular = fonts_.Primary(r.font, false);
  const float em = r.size * r.scale;
  const auto pixels = [](float v) { return static_cast<int>(std::lround(v)); };

  PaintedText out;
  for (Line& line : lines) {
    // A line is as tall as the faces that draw it need (the font's own when it is empty).
    int ascent = line.segments.empty() ? pixels(fonts_.AscentEm(regular) * em) : 0;
    int descent = line.segments.empty() ? pixels(fonts_.DescentEm(regular) * em) : 0;
    for (Segment& s : line.segments) {
      s.font = fonts_.Open(s.face, s.px);
      Shape(s.font, s.script);
      int h = 0;
      if (TTF_SizeUTF8(s.font, s.text.c_str(), &s.width, &h) != 0) throw SdlFailure("cannot measure text");
      s.x = line.box.width;
      line.box.width += s.width;
      ascent = std::max(ascent, pixels(fonts_.AscentEm(s.face) * s.asked));
      descent = std::max(descent, pixels(fonts_.DescentEm(s.face) * s.asked));
    }
    line.ascent = ascent;
    line.box.top = out.height;
    line.box.height = std::max(1, ascent + descent);
    out.height += line.box.height;
    out.width = std::max(out.width, line.box.width);
  }
  for (Line& line : lines) {
    const int room = out.width - line.box.width;
    if (r.align == platform::HorizontalAlign::Center) line.box.x = room / 2;
    if (r.align == platform::HorizontalAlign::Right) line.box.x = room;
    out.lines.push_back(line.box);
  }

  const int outline = r.outline && r.outline->width > 0 ? Px(r.outline->width, r.scale) : 0;
  int shadowX = 0;
  int shadowY = 0;
  if (r.shadow) {
    shadowX = static_cast<int>(std::lround(r.shadow->distance.x * r.scale));
    shadowY = static_cast<int>(std::lround(-r.shadow->distance.y * r.scale));
  }
  out.padLeft = outline + std::max(0, -shadowX);
  out.padTop = outline + std::max(0, -shadowY);
  const int surfaceWidth = out.width + out.padLeft + outline + std::max(0, shadowX);
  const int surfaceHeight = out.height + out.padTop + outline + std::max(0, shadowY);
  if (out.width == 0) return out;
  out.surface = NewSurface(surfaceWidth, surfaceHeight);

  struct Drawn {
    SurfacePtr fill;
    SurfacePtr stroke;
    int x, y;
    platform::Color color;
  };
  std::vector<Drawn> drawn;
  for (const Line& line : lines) {
    for (const Segment& s : line.segments) {
      if (s.width == 0) continue;  // a lone zero-width space, say: SDL_ttf refuses to draw it
      // The font may be shared with a segment of another script measured since: set it again.
      Shape(s.font, s.script);
      Drawn d{Render(s.font, s), nullptr, out.padLeft + line.box.x + s.x,
              out.padTop + line.box.top + line.ascent - TTF_FontAscent(s.font), s.color};
      if (outline > 0) {
        TTF_Font* stroked = fonts_.Open(s.face, s.px, outline);
        Shape(stroked, s.script);
        d.stroke = Render(stroked, s);
      }
      drawn.push_back(std::move(d));
    }
  }
  // Shadows first, then outlines, then the letters, so no layer covers a later one's letters.
  // The label's own alpha fades every layer alike.
  const auto faded = [&](platform::Color c) { return platform::Color{c.r, c.g, c.b, c.a * r.color.a}; };
  if (r.shadow) {
    for (const Drawn& d : drawn) {
      if (d.stroke) {
        Blend(out.surface.get(), d.stroke.get(), d.x - outline + shadowX, d.y - outline + shadowY,
              faded(r.shadow->color));
      } else {
        Blend(out.surface.get(), d.fill.get(), d.x + shadowX, d.y + shadowY, faded(r.shadow->color));
      }
    }
  }
  for (const Drawn& d : drawn)
    if (d.stroke) Blend(out.surface.get(), d.stroke.get(), d.x - outline, d.y - outline, faded(r.outline->color));
  for (const Drawn& d : drawn) Blend(out.surface.get(), d.fill.get(), d.x, d.y, d.color);
  return out;
}

}  // namespace frontend
