#include "frontend/draw/DirectDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "frontend/draw/RotatedParts.h"
#include "platform/scene/Math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace frontend {

namespace {

// 0 to 255 as 0 to 256.
Uint32 Share(Uint32 byte) { return byte + (byte >> 7); }

// Tinting and fading a premultiplied pixel: each channel times its share.
struct Modulation {
  Uint32 blue, green, red, alpha;
};

Modulation ModulationOf(SDL_Color c) {
  const auto faded = [&](Uint8 tint) { return Share((tint * c.a + 127) / 255); };
  return {faded(c.b), faded(c.g), faded(c.r), Share(c.a)};
}

#if defined(__SSE2__)

__m128i Unpacked(Uint32 p) { return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_setzero_si128()); }

Uint32 Packed(__m128i s) { return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(s, s))); }

short Lane(Uint32 v) { return static_cast<short>(v); }

// The picture's four pixels around a point, mixed by where the point lies among them (wx and wy
// out of 256), all four channels at once, apart.
__m128i Mixed(Uint32 t00, Uint32 t01, Uint32 t10, Uint32 t11, Uint32 wx, Uint32 wy) {
  const auto pair = [](Uint32 a, Uint32 b) {
    return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)), _mm_cvtsi32_si128(static_cast<int>(b))),
                             _mm_setzero_si128());
  };
  const __m128i down = _mm_set1_epi16(Lane(wy));
  const __m128i up = _mm_set1_epi16(Lane(256 - wy));
  const __m128i column = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pair(t00, t01), up), _mm_mullo_epi16(pair(t10, t11), down)), 8);
  const short right = Lane(wx);
  const short left = Lane(256 - wx);
  const __m128i across = _mm_mullo_epi16(column, _mm_set_epi16(right, right, right, right, left, left, left, left));
  return _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
}

// A premultiplied pixel, its channels apart, tinted and faded over the output pixel `d`.
Uint32 Blend(__m128i s, Uint32 d, const Modulation& m) {
  s = _mm_srli_epi16(_mm_mullo_epi16(s, _mm_set_epi16(0, 0, 0, 0, Lane(m.alpha), Lane(m.red), Lane(m.green), Lane(m.blue))), 8);
  const int alpha = _mm_extract_epi16(s, 3);
  if (alpha == 0) return d;
  const __m128i keep = _mm_set1_epi16(Lane(256 - Share(static_cast<Uint32>(alpha))));
  return 0xFF000000 | Packed(_mm_add_epi16(s, _mm_srli_epi16(_mm_mullo_epi16(Unpacked(d), keep), 8)));
}

// The output pixel `d` with the picture's pixel `t` over it.
Uint32 Over(Uint32 d, Uint32 t, const Modulation& m) { return Blend(Unpacked(t), d, m); }

Uint32 MixedPixel(Uint32 t00, Uint32 t01, Uint32 t10, Uint32 t11, Uint32 wx, Uint32 wy) {
  return Packed(Mixed(t00, t01, t10, t11, wx, wy));
}

// The output pixel `d` with the picture's four pixels around a point over it.
Uint32 Over(Uint32 d, Uint32 t00, Uint32 t01, Uint32 t10, Uint32 t11, Uint32 wx, Uint32 wy, const Modulation& m) {
  return Blend(Mixed(t00, t01, t10, t11, wx, wy), d, m);
}

// A row of the picture's pixels over the output's, four at a time, each as Over blends it: an
// empty pixel, whose premultiplied channels are all 0, keeps all of the output pixel.
void BlendRow(Uint32* out, const Uint32* in, int width, const Modulation& m) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i modulation = _mm_set_epi16(Lane(m.alpha), Lane(m.red), Lane(m.green), Lane(m.blue), Lane(m.alpha),
                                           Lane(m.red), Lane(m.green), Lane(m.blue));
  const __m128i whole = _mm_set1_epi16(256);
  // Two pixels, their channels apart.
  const auto blend = [&](__m128i t, __m128i d) {
    const __m128i s = _mm_srli_epi16(_mm_mullo_epi16(t, modulation), 8);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i keep = _mm_sub_epi16(whole, _mm_add_epi16(alpha, _mm_srli_epi16(alpha, 7)));
    return _mm_add_epi16(s, _mm_srli_epi16(_mm_mullo_epi16(d, keep), 8));
  };
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(t, zero)) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
    const __m128i low = blend(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = blend(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                     _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xFF000000))));
  }
  for (; x < width; ++x)
    if (in[x] != 0) out[x] = Over(out[x], in[x], m);
}

#else

// Two channels of a pixel are worked on at once, each with a byte of room above it.
constexpr Uint32 kRedBlue = 0x00FF00FF;

// Each channel from `a` towards `b` by w/256.
Uint32 Mix(Uint32 a, Uint32 b, Uint32 w) {
  const Uint32 v = 256 - w;
  const Uint32 redBlue = (((a & kRedBlue) * v + (b & kRedBlue) * w) >> 8) & kRedBlue;
  const Uint32 alphaGreen = (((a >> 8) & kRedBlue) * v + ((b >> 8) & kRedBlue) * w) & ~kRedBlue;
  return redBlue | alphaGreen;
}

// Each channel times k/256.
Uint32 Scale(Uint32 p, Uint32 k) { return ((((p & kRedBlue) * k) >> 8) & kRedBlue) | ((((p >> 8) & kRedBlue) * k) & ~kRedBlue); }

Uint32 Modulated(Uint32 p, const Modulation& m) {
  if (m.blue == m.alpha && m.green == m.alpha && m.red == m.alpha) return Scale(p, m.alpha);
  return (((p >> 24) * m.alpha >> 8) << 24) | ((((p >> 16) & 0xFF) * m.red >> 8) << 16) |
         ((((p >> 8) & 0xFF) * m.green >> 8) << 8) | ((p & 0xFF) * m.blue >> 8);
}

Uint32 Over(Uint32 d, Uint32 t, const Modulation& m) {
  const Uint32 s = Modulated(t, m);
  const Uint32 alpha = s >> 24;
  if (alpha == 0) return d;
  return 0xFF000000 | ((s + Scale(d, 256 - Share(alpha))) & 0x00FFFFFF);
}

Uint32 MixedPixel(Uint32 t00, Uint32 t01, Uint32 t10, Uint32 t11, Uint32 wx, Uint32 wy) {
  return Mix(Mix(t00, t01, wx), Mix(t10, t11, wx), wy);
}

Uint32 Over(Uint32 d, Uint32 t00, Uint32 t01, Uint32 t10, Uint32 t11, Uint32 wx, Uint32 wy, const Modulation& m) {
  return Over(d, MixedPixel(t00, t01, t10, t11, wx, wy), m);
}

void BlendRow(Uint32* out, const Uint32* in, int width, const Modulation& m) {
  for (int x = 0; x < width; ++x)
    if (in[x] != 0) out[x] = Over(out[x], in[x], m);
}

#endif

// The output pixels `a*X + b` maps into [lo, hi), narrowing [from, to).
void Narrow(double a, double b, double lo, double hi, double& from, double& to) {
  if (a == 0) {
    if (b < lo || b >= hi) to = from;
    return;
  }
  double first = (lo - b) / a;
  double last = (hi - b) / a;
  if (a < 0) std::swap(first, last);
  from = std::max(from, first);
  to = std::min(to, last);
}

// Neither tinted nor faded.
bool Unmodulated(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// A part made ready: the output pixels it reaches, and the point of the part that each shows.
struct Ready {
  SDL_Rect box;
  double ax, bx, cx, ay, by, cy;  // pixel (X, Y) shows the part's point (ax X + bx Y + cx, ay X + by Y + cy)
  std::int32_t stepX, stepY;      // ax and ay in 16.16 fixed point
  SDL_Rect part;
  SDL_Rect readable;
  SDL_Color color;
  bool exact;            // the picture at its own size on whole pixels: each output pixel is one of its pixels
  bool copies;           // and opaque, neither tinted nor faded: its rows are copied
  int offsetX, offsetY;  // from an output pixel to the picture's pixel, when exact
  bool store;            // into a transparent picture, untinted and unfaded
};

bool Prepare(const Placement& t, const SDL_Rect& area, Ready& r) {
  if (t.at.w <= 0 || t.at.h <= 0 || t.part.w <= 0 || t.part.h <= 0) return false;
  const double radians = platform::Radians(t.angle);
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  const double pivotX = t.at.x + t.pivot.x;
  const double pivotY = t.at.y + t.pivot.y;
  const SDL_Rect reach = ReachOf(t);
  if (!SDL_IntersectRect(&reach, &area, &r.box)) return false;

  // Turned back about the pivot, then stretched and flipped into the part, from a pixel's middle.
  const double toPartX = t.part.w / static_cast<double>(t.at.w);
  const double toPartY = t.part.h / static_cast<double>(t.at.h);
  const double signX = (t.flip & SDL_FLIP_HORIZONTAL) != 0 ? -1 : 1;
  const double signY = (t.flip & SDL_FLIP_VERTICAL) != 0 ? -1 : 1;
  const double originX = signX > 0 ? t.part.x : t.part.x + t.part.w;
  const double originY = signY > 0 ? t.part.y : t.part.y + t.part.h;
  r.ax = signX * toPartX * cosine;
  r.bx = signX * toPartX * sine;
  r.cx = originX + signX * toPartX * ((0.5 - pivotX) * cosine + (0.5 - pivotY) * sine + pivotX - t.at.x);
  r.ay = -signY * toPartY * sine;
  r.by = signY * toPartY * cosine;
  r.cy = originY + signY * toPartY * (-(0.5 - pivotX) * sine + (0.5 - pivotY) * cosine + pivotY - t.at.y);
  r.stepX = static_cast<std::int32_t>(std::lround(r.ax * 65536));
  r.stepY = static_cast<std::int32_t>(std::lround(r.ay * 65536));
  r.part = t.part;
  r.readable = t.readable;
  r.color = t.color;
  r.exact = t.angle == 0 && t.flip == SDL_FLIP_NONE && t.at.w == static_cast<float>(t.part.w) &&
            t.at.h == static_cast<float>(t.part.h) && t.at.x == std::floor(t.at.x) && t.at.y == std::floor(t.at.y);
  r.copies = r.exact && t.opaque && Unmodulated(t.color);
  r.offsetX = t.part.x - static_cast<int>(t.at.x);
  r.offsetY = t.part.y - static_cast<int>(t.at.y);
  return true;
}

void DrawRows(SDL_Surface& output, const PicturePixels& picture, const Ready& r, int from, int to) {
  const SDL_Rect& edge = r.readable;
  const Uint32* texels = picture.premultiplied.data();
  const int stride = picture.width;
  // Past its edges, the picture goes on as its edge pixels, as a texture stretched does.
  const auto texel = [&](int x, int y) {
    return texels[std::clamp(y, edge.y, edge.y + edge.h - 1) * stride + std::clamp(x, edge.x, edge.x + edge.w - 1)];
  };
  const Modulation modulation = ModulationOf(r.color);
  if (r.exact) {
    for (int y = from; y < to; ++y) {
      const Uint32* in = texels + (y + r.offsetY) * stride + r.box.x + r.offsetX;
      auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(output.pixels) + y * output.pitch) + r.box.x;
      if (r.copies) {
        std::memcpy(out, in, static_cast<std::size_t>(r.box.w) * sizeof(Uint32));
      } else {
        BlendRow(out, in, r.box.w, modulation);
      }
    }
    return;
  }
  for (int y = from; y < to; ++y) {
    const double rowX = r.bx * y + r.cx;
    const double rowY = r.by * y + r.cy;
    double first = r.box.x;
    double last = r.box.x + r.box.w;
    Narrow(r.ax, rowX, r.part.x, r.part.x + r.part.w, first, last);
    Narrow(r.ay, rowY, r.part.y, r.part.y + r.part.h, first, last);
    if (!(first < last)) continue;  // and so both lie within the box
    const int begin = static_cast<int>(std::ceil(first));
    const int end = static_cast<int>(std::ceil(last));
    if (end <= begin) continue;
    // Filtering reads the four pixels around the point, half a pixel up and to the left.
    auto fx = static_cast<std::int32_t>(std::lround((r.ax * begin + rowX - 0.5) * 65536));
    auto fy = static_cast<std::int32_t>(std::lround((r.ay * begin + rowY - 0.5) * 65536));
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(output.pixels) + y * output.pitch);
    for (int x = begin; x < end; ++x, fx += r.stepX, fy += r.stepY) {
      const int ix = fx >> 16;
      const int iy = fy >> 16;
      Uint32 t00;
      Uint32 t01;
      Uint32 t10;
      Uint32 t11;
      if (static_cast<unsigned>(ix - edge.x) < static_cast<unsigned>(edge.w - 1) &&
          static_cast<unsigned>(iy - edge.y) < static_cast<unsigned>(edge.h - 1)) {
        const Uint32* p = texels + iy * stride + ix;
        t00 = p[0];
        t01 = p[1];
        t10 = p[stride];
        t11 = p[stride + 1];
      } else {
        t00 = texel(ix, iy);
        t01 = texel(ix + 1, iy);
        t10 = texel(ix, iy + 1);
        t11 = texel(ix + 1, iy + 1);
      }
      if ((t00 | t01 | t10 | t11) == 0) continue;
      const auto wx = static_cast<Uint32>(fx >> 8) & 0xFF;
      const auto wy = static_cast<Uint32>(fy >> 8) & 0xFF;
      out[x] = r.store ? MixedPixel(t00, t01, t10, t11, wx, wy) : Over(out[x], t00, t01, t10, t11, wx, wy, modulation);
    }
  }
}

}  // namespace

bool CanDrawDirectlyOn(const SDL_Surface& output) {
  const SDL_PixelFormat& f = *output.format;
  return f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000 && f.Gmask == 0x0000FF00 && f.Bmask == 0x000000FF;
}

SDL_Rect ReachOf(const Placement& t) {
  const SDL_FRect turned = RotatedBounds(t.at, t.pivot, t.angle);
  const auto left = static_cast<int>(std::floor(turned.x));
  const auto top = static_cast<int>(std::floor(turned.y));
  return {left, top, static_cast<int>(std::ceil(turned.x + turned.w)) - left,
          static_cast<int>(std::ceil(turned.y + turned.h)) - top};
}

void DrawPicture(SDL_Surface& output, const SDL_Rect& clip, const PicturePixels& picture, std::span<const Placement> parts) {
  for (const Placement& t : parts) {
    Ready r{};
    if (t.color.a == 0 || !Prepare(t, clip, r)) continue;
    DrawRows(output, picture, r, r.box.y, r.box.y + r.box.h);
  }
}

void StorePicture(SDL_Surface& into, const SDL_Rect& rows, const PicturePixels& picture, std::span<const Placement> parts) {
  for (const Placement& t : parts) {
    Ready r{};
    if (!Prepare(t, rows, r)) continue;
    r.store = true;
    r.exact = r.copies = false;
    DrawRows(into, picture, r, r.box.y, r.box.y + r.box.h);
  }
}

void FillRect(SDL_Surface& output, const SDL_Rect& clip, const SDL_FRect& rect, SDL_Color color) {
  // On the pixels SDL's software renderer fills: the rectangle cut to whole pixels.
  const SDL_Rect whole{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w), static_cast<int>(rect.h)};
  SDL_Rect box{};
  if (color.a == 0 || !SDL_IntersectRect(&whole, &clip, &box)) return;
  const Uint32 straight = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
  const Modulation none = ModulationOf({255, 255, 255, 255});
  const Uint32 premultiplied = Premultiplied(straight | (Uint32{color.a} << 24));
  for (int y = box.y; y < box.y + box.h; ++y) {
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(output.pixels) + y * output.pitch) + box.x;
    if (color.a == 255) {
      std::fill(out, out + box.w, 0xFF000000 | straight);
    } else {
      for (int x = 0; x < box.w; ++x) out[x] = Over(out[x], premultiplied, none);
    }
  }
}

}  // namespace frontend
