#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/SdlHandles.h"
#include "platform/scene/Math.h"

namespace frontend {

// There is no display to open a window on (no X11 or Wayland session, for instance).
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where frames are drawn: a resizable, high-DPI aware window, or an offscreen surface drawn by
// SDL's software renderer, which needs no display at all.
class Display {
 public:
  // A window of `width` x `height` points. Throws NoDisplay when no display can be reached.
  static std::unique_ptr<Display> OpenWindow(int width, int height, const char* title);
  // An offscreen surface of `width` x `height` pixels.
  static std::unique_ptr<Display> OpenOffscreen(int width, int height);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  // The window; null offscreen.
  SDL_Window* Window() const { return window_; }
  // The surface that SDL's software renderer draws on, to draw on directly; null with another renderer.
  SDL_Surface* SoftwareOutput() const;
  // Whether presenting waits for the display's refresh, so the frame rate needs no cap.
  bool Vsync() const { return vsync_; }
  // Size of the drawing in pixels; in a high-DPI window larger than the window in points.
  SDL_Point OutputSize() const;
  // A position given in window points (mouse events), in output pixels.
  platform::Vec2 WindowToOutput(platform::Vec2 points) const;
  void Present();
  // Presents only `places` of the output, where the frame before is shown elsewhere already: in
  // a window that SDL's software renderer draws in, only they go to the window system.
  void Present(const std::vector<SDL_Rect>& places);
  // The output as it was last drawn.
  SurfacePtr ReadPixels() const;
  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  Display() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SurfacePtr target_;  // offscreen only
  bool vsync_ = false;
  bool softwareWindow_ = false;  // a window that SDL's software renderer draws in
  bool videoStarted_ = false;
};

// Writes ARGB8888 pixels, taken as opaque, as a PNG; throws when the file cannot be written.
void WritePng(const SDL_Surface& pixels, const std::filesystem::path& file);

}  // namespace frontend
