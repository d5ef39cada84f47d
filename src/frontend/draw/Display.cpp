#include "frontend/draw/Display.h"

#include <cairo.h>

#include <stdexcept>
#include <string_view>

namespace frontend {

namespace {

// SDL's stand-in video drivers draw nowhere; a window on one of them is no window at all.
bool DrawsNowhere(std::string_view driver) { return driver.empty() || driver == "dummy" || driver == "offscreen"; }

// Whether the machine has a graphics device that OpenGL could draw on (a DRM render node, or
// NVIDIA's own driver).
bool HasGraphicsDevice() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return std::filesystem::exists("/dev/nvidiactl", error);
}

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(int width, int height, const char* title) {
  std::unique_ptr<Display> display(new Display());
  // Touch is handled as touch; SDL's mouse events made from touches would count every tap twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw NoDisplay(std::string("no display to open a window on (") + SDL_GetError() + ")");
  }
  display->videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view driverName = driver ? driver : "";
  if (DrawsNowhere(driverName)) {
    throw NoDisplay("no display to open a window on (video driver \"" + std::string(driverName) + "\")");
  }
  display->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!display->window_) throw NoDisplay(std::string("cannot open a window (") + SDL_GetError() + ")");
  // Without a graphics device OpenGL could only be Mesa's software rasteriser, which costs some
  // 90 MB and a tenth of a second to load and draws no faster than SDL's own software renderer;
  // that one then writes straight into the window (not through an OpenGL texture). A renderer
  // asked for by name (SDL_RENDER_DRIVER) is left to SDL.
  const bool software = SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && !HasGraphicsDevice();
  if (software) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!display->renderer_) display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!display->renderer_) throw SdlFailure("cannot draw into the window");
  SDL_RendererInfo info{};
  // SDL's software renderer says it presents in step with the display but does not wait: the
  // frames are then paced by the loop, or they would take a whole core.
  if (SDL_GetRendererInfo(display->renderer_, &info) == 0) {
    display->softwareWindow_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    display->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !display->softwareWindow_;
  }
  return display;
}

std::unique_ptr<Display> Display::OpenOffscreen(int width, int height) {
  std::unique_ptr<Display> display(new Display());
  // Text input and the event queue want a video subsystem; the dummy driver needs no display.
  const bool first = !SDL_WasInit(SDL_INIT_VIDEO);
  if (first) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (first) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (started != 0) throw SdlFailure("cannot start SDL's video subsystem");
  display->videoStarted_ = true;
  display->target_ = NewSurface(width, height);
  display->renderer_ = SDL_CreateSoftwareRenderer(display->target_.get());
  if (!display->renderer_) throw SdlFailure("cannot draw offscreen");
  return display;
}

Display::~Display() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  target_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Point Display::OutputSize() const {
  SDL_Point size{0, 0};
  if (SDL_GetRendererOutputSize(renderer_, &size.x, &size.y) != 0) throw SdlFailure("cannot read the output size");
  return size;
}

platform::Vec2 Display::WindowToOutput(platform::Vec2 points) const {
  if (!window_) return points;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const SDL_Point out = OutputSize();
  if (w <= 0 || h <= 0) return points;
  return {points.x * static_cast<float>(out.x) / static_cast<float>(w),
          points.y * static_cast<float>(out.y) / static_cast<float>(h)};
}

SDL_Surface* Display::SoftwareOutput() const {
  if (target_) return target_.get();
  return softwareWindow_ ? SDL_GetWindowSurface(window_) : nullptr;
}

void Display::Present() { SDL_RenderPresent(renderer_); }

void Display::Present(const std::vector<SDL_Rect>& places) {
  // Drawn straight on the window's surface, the frame has no commands of SDL's left to run.
  if (!softwareWindow_ || places.empty() ||
      SDL_UpdateWindowSurfaceRects(window_, places.data(), static_cast<int>(places.size())) != 0)
    Present();
}

SurfacePtr Display::ReadPixels() const {
  const SDL_Point size = OutputSize();
  SurfacePtr surface = NewSurface(size.x, size.y);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0)
    throw SdlFailure("cannot read the drawing back");
  return surface;
}

void Display::SavePng(const std::filesystem::path& file) const { WritePng(*ReadPixels(), file); }

void WritePng(const SDL_Surface& pixels, const std::filesystem::path& file) {
  // A frame is opaque: Cairo's 24-bit format reads the same bytes and ignores the alpha byte.
  cairo_surface_t* image = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels.pixels),
                                                               CAIRO_FORMAT_RGB24, pixels.w, pixels.h, pixels.pitch);
  const cairo_status_t status = cairo_surface_write_to_png(image, file.c_str());
  cairo_surface_destroy(image);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
}

}  // namespace frontend
