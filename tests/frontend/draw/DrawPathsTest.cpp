#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "frontend/draw/DrawList.h"
#include "frontend/draw/Texture.h"

extern char** environ;

namespace frontend {
namespace {

// The ways a frame reaches its pixels: straight onto the software renderer's output, through
// SDL's software renderer, and through SDL's OpenGL renderer (Mesa's software rasteriser on a
// display of the test's own); and by turns straight onto the output and, where a picture's pixels
// are not kept, through SDL.
enum class Path { Direct, SdlSoftware, OpenGl, ByTurns };

const char* NameOf(Path path) {
  switch (path) {
    case Path::Direct:
      return "direct";
    case Path::SdlSoftware:
      return "SDL software";
    case Path::OpenGl:
      return "OpenGL";
    case Path::ByTurns:
      return "by turns direct and through SDL";
  }
  return "";
}

constexpr int kSide = 240;

// An Xvfb display of this process's own, on a display number no one uses, gone with it.
class PrivateDisplay {
 public:
  static PrivateDisplay& Get() {
    static PrivateDisplay display;
    return display;
  }
  bool Ready() const { return ready_; }
  const std::string& Problem() const { return problem_; }

  // SDL's video stays open to the end of the process: closing it unloads the OpenGL driver, and
  // what the driver and D-Bus keep would show as leaks of unknown places.
  ~PrivateDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  PrivateDisplay() {
    const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
    std::string xvfb;
    for (const char* c : candidates)
      if (std::filesystem::exists(c)) xvfb = c;
    if (xvfb.empty()) {
      problem_ = "Xvfb is not installed (scripts/packages.txt lists it): the OpenGL path is not drawn";
      return;
    }
    for (int number = 200 + static_cast<int>(getpid() % 300); number < 1000; ++number) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
      if (std::filesystem::exists(socket) || std::filesystem::exists(lock)) continue;
      const std::string name = ":" + std::to_string(number);
      std::vector<std::string> args{xvfb, name, "-screen", "0", "640x480x24", "-nolisten", "tcp"};
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      if (posix_spawn(&pid_, xvfb.c_str(), nullptr, nullptr, argv.data(), environ) != 0) break;
      for (int wait = 0; wait < 100 && !std::filesystem::exists(socket); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (!std::filesystem::exists(socket)) break;
      setenv("DISPLAY", name.c_str(), 1);
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
      ready_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
      if (!ready_) problem_ = std::string("SDL cannot open the display: ") + SDL_GetError();
      return;
    }
    problem_ = "Xvfb did not start";
  }

  pid_t pid_ = 0;
  bool ready_ = false;
  std::string problem_;
};

// Where a path draws: its renderer and what it draws on.
struct Output {
  SDL_Window* window = nullptr;
  SurfacePtr surface;  // the software paths' output
  SDL_Renderer* renderer = nullptr;

  Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }

  // The frame as drawn.
  SurfacePtr Read() const {
    if (surface) {
      SurfacePtr copy(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
      return copy;
    }
    SurfacePtr pixels = NewSurface(kSide, kSide);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch);
    return pixels;
  }
};

// Null, with the reason in `problem`, when the path cannot be drawn here.
std::unique_ptr<Output> Open(Path path, std::string& problem) {
  auto out = std::make_unique<Output>();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // as the game's display asks: filtered linearly
  if (path != Path::OpenGl) {
    out->surface = NewSurface(kSide, kSide);
    out->renderer = SDL_CreateSoftwareRenderer(out->surface.get());
    return out;
  }
  PrivateDisplay& display = PrivateDisplay::Get();
  if (!display.Ready()) {
    problem = display.Problem();
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  out->window = SDL_CreateWindow("draw paths", 0, 0, kSide, kSide, SDL_WINDOW_OPENGL);
  if (out->window) out->renderer = SDL_CreateRenderer(out->window, -1, SDL_RENDERER_ACCELERATED);
  SDL_RendererInfo info{};
  if (!out->renderer || SDL_GetRendererInfo(out->renderer, &info) != 0 || std::string(info.name) != "opengl") {
    problem = std::string("no OpenGL renderer on the test's display: ") + SDL_GetError();
    return nullptr;
  }
  return out;
}

DrawList ListFor(Path path, Output& out) {
  if (path == Path::Direct || path == Path::ByTurns) return DrawList(out.renderer, [&out] { return out.surface.get(); });
  return DrawList(out.renderer);
}

// A label-like picture: a white bar with soft edges on nothing, the middle of each row opaque
// and the rest see-through or empty.
SurfacePtr Label() {
  SurfacePtr s = NewSurface(64, 24);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const int edge = std::min({x - 8, s->w - 9 - x, y - 6, s->h - 7 - y});
      const Uint32 alpha = edge < 0 ? 0 : std::min(255, 64 + 64 * edge);
      row[x] = (alpha << 24) | 0xFFFFFF;
    }
  }
  return s;
}

// What a frame shows, in the order drawn.
struct FrameLayout {
  SDL_FRect label;     // the label picture
  double labelTurn;    // degrees
  SDL_FRect stretched; // the label stretched, tinted and faded
  SDL_FRect shade;     // a see-through fill
};

DrawCommand Fill(SDL_FRect at, SDL_Color color) {
  DrawCommand c;
  c.destination = at;
  c.color = color;
  c.clip = {0, 0, kSide, kSide};
  return c;
}

DrawCommand PictureAt(const Texture& t, SDL_FRect at, double angle, SDL_Color color) {
  DrawCommand c;
  c.texture = &t;
  c.textureSerial = t.serial;
  c.opaque = t.opaque;
  c.opaqueFrom = t.opaqueFrom;
  c.opaqueTo = t.opaqueTo;
  if (!t.islands.empty()) c.islands = &t.islands;
  if (!t.pixels.premultiplied.empty()) c.pixels = &t.pixels;
  c.destination = at;
  c.angle = angle;
  c.color = color;
  c.clip = {0, 0, kSide, kSide};
  return c;
}

// Without `direct`, the label's pixels are not at hand, and the frame cannot be drawn directly.
void DrawScene(DrawList& list, const Texture& label, const FrameLayout& s, bool direct = true) {
  list.Begin({0, 0, kSide, kSide});
  list.Add(Fill({0, 0, kSide, kSide}, {40, 60, 140, 255}));
  list.Add(Fill({20, 150, 200, 60}, {200, 120, 40, 255}));
  DrawCommand turned = PictureAt(label, s.label, s.labelTurn, {255, 255, 255, 255});
  if (!direct) turned.pixels = nullptr;
  list.Add(turned);
  list.Add(PictureAt(label, s.stretched, 0, {255, 200, 120, 180}));
  list.Add(Fill(s.shade, {0, 0, 0, 128}));
  list.Submit();
}

// The frames drawn one after the other, the label at its own size on whole pixels first, then
// moved, turned and moved again while the rest moves too.
const FrameLayout kFrames[] = {
    {{40, 40, 64, 24}, 0, {100, 150, 128, 48}, {150, 20, 60, 60}},
    {{44, 52, 64, 24}, 0, {96, 160, 128, 48}, {140, 30, 60, 60}},
    {{60, 70, 64, 24}, 30, {90, 140, 150, 40}, {120, 60, 80, 40}},
    {{70, 80, 64, 24}, 30, {90, 140, 150, 40}, {120, 60, 80, 40}},
    {{38, 110, 64, 24}, 0, {30, 20, 96, 36}, {0, 200, 240, 40}},
};

Uint32 PixelOf(const SDL_Surface& s, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
}

int Channel(Uint32 p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// The pixels of `a` that are further than `tolerance` in some channel from every pixel of `b`
// within `reach` of them.
int Differing(const SDL_Surface& a, const SDL_Surface& b, int tolerance, int reach) {
  int differing = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      bool matched = false;
      for (int dy = -reach; dy <= reach && !matched; ++dy)
        for (int dx = -reach; dx <= reach && !matched; ++dx) {
          if (x + dx < 0 || y + dy < 0 || x + dx >= b.w || y + dy >= b.h) continue;
          matched = true;
          for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(Channel(PixelOf(a, x, y), shift) - Channel(PixelOf(b, x + dx, y + dy), shift)) > tolerance)
              matched = false;
        }
      if (!matched) ++differing;
    }
  return differing;
}

// The frames of one path: drawn where they changed, frame after frame on one list, with what
// each drew anew, and each drawn whole on a list of its own.
struct Drawn {
  std::vector<SurfacePtr> inPlaces;
  std::vector<std::vector<SDL_Rect>> redrawn;
  std::vector<SurfacePtr> whole;
};

bool DrawAll(Path path, Drawn& drawn, std::string& problem) {
  std::unique_ptr<Output> out = Open(path, problem);
  if (!out) return false;
  const SurfacePtr picture = Label();
  const Texture label = Upload(out->renderer, *picture);
  const auto direct = [path](std::size_t frame) { return path != Path::ByTurns || frame % 2 == 0; };
  {
    DrawList list = ListFor(path, *out);
    for (std::size_t f = 0; f < std::size(kFrames); ++f) {
      DrawScene(list, label, kFrames[f], direct(f));
      drawn.inPlaces.push_back(out->Read());
      drawn.redrawn.push_back(list.Redrawn());
    }
  }
  for (std::size_t f = 0; f < std::size(kFrames); ++f) {
    DrawList list = ListFor(path, *out);
    DrawScene(list, label, kFrames[f], direct(f));
    drawn.whole.push_back(out->Read());
  }
  return true;
}

// The pixels that differ between two frames and lie outside every one of `places`.
int DifferingOutside(const SDL_Surface& a, const SDL_Surface& b, const std::vector<SDL_Rect>& places) {
  int outside = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const SDL_Point p{x, y};
      if (PixelOf(a, x, y) != PixelOf(b, x, y) &&
          std::none_of(places.begin(), places.end(), [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); }))
        ++outside;
    }
  return outside;
}

// Every path draws the same frames: drawn where they changed they are the frames drawn whole,
// and they look as SDL's software renderer draws them, within what filtering differs by. What
// a frame says it drew anew holds every pixel it changed: only that is presented.
TEST(DrawPathsTest, EveryPathDrawsTheSameFrames) {
  Drawn reference;
  std::string problem;
  ASSERT_TRUE(DrawAll(Path::SdlSoftware, reference, problem)) << problem;
  std::string skipped;
  for (const Path path : {Path::Direct, Path::SdlSoftware, Path::OpenGl, Path::ByTurns}) {
    Drawn drawn;
    if (!DrawAll(path, drawn, problem)) {
      if (path != Path::OpenGl || PrivateDisplay::Get().Ready()) ADD_FAILURE() << NameOf(path) << ": " << problem;
      skipped = problem;
      continue;
    }
    // The GPU filters a turned or stretched picture's edges its own way.
    const int tolerance = path == Path::OpenGl ? 24 : 6;
    for (std::size_t f = 0; f < std::size(kFrames); ++f) {
      EXPECT_EQ(Differing(*drawn.inPlaces[f], *drawn.whole[f], 2, 0), 0)
          << NameOf(path) << ", frame " << f << " drawn where it changed against drawn whole";
      EXPECT_EQ(Differing(*drawn.whole[f], *reference.whole[f], tolerance, 1), 0)
          << NameOf(path) << ", frame " << f << " against SDL's software renderer";
      if (f > 0) {
        EXPECT_EQ(DifferingOutside(*drawn.inPlaces[f - 1], *drawn.inPlaces[f], drawn.redrawn[f]), 0)
            << NameOf(path) << ", frame " << f << " changed pixels it does not present";
      }
    }
  }
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// A see-through picture at its own size on whole pixels is blended over what lies beneath it:
// its empty corners show the colour beneath, its soft edges a mix, its middle the picture.
TEST(DrawPathsTest, ASeeThroughPictureIsBlendedOverAColour) {
  for (const Path path : {Path::Direct, Path::SdlSoftware, Path::OpenGl}) {
    Drawn drawn;
    std::string problem;
    if (!DrawAll(path, drawn, problem)) {
      if (path == Path::OpenGl && !PrivateDisplay::Get().Ready()) GTEST_SKIP() << problem;
      FAIL() << NameOf(path) << ": " << problem;
    }
    const SDL_Surface& frame = *drawn.inPlaces[0];  // the label at (40, 40)
    const Uint32 beneath = PixelOf(frame, 20, 20);
    const struct {
      int x, y;
      const char* what;
      Uint32 expected;
    } probes[] = {
        {41, 41, "an empty corner", beneath},
        {40 + 32, 40 + 3, "above the bar, where the picture is empty", beneath},
        {40 + 32, 40 + 12, "the middle of the bar", 0xFFFFFFFF},
    };
    for (const auto& p : probes) {
      const Uint32 got = PixelOf(frame, p.x, p.y);
      for (int shift = 0; shift < 24; shift += 8)
        EXPECT_NEAR(Channel(got, shift), Channel(p.expected, shift), 3)
            << NameOf(path) << ": " << p.what << std::hex << " is 0x" << got;
    }
    // A soft edge lies between the colour beneath and white.
    const Uint32 edge = PixelOf(frame, 40 + 32, 40 + 7);
    EXPECT_GT(Channel(edge, 16), Channel(beneath, 16) + 20) << NameOf(path) << ": the soft edge";
    EXPECT_LT(Channel(edge, 16), 250) << NameOf(path) << ": the soft edge";
  }
}

}  // namespace
}  // namespace frontend
