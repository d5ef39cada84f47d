#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "art/pictures/PictureGenerator.h"
#include "art/sounds/SoundGenerator.h"
#include "frontend/draw/Display.h"
#include "frontend/FontSet.h"
#include "frontend/FontTextLayout.h"
#include "frontend/Gamepads.h"
#include "frontend/InputRouter.h"
#include "frontend/KeptWindow.h"
#include "frontend/Lifecycle.h"
#include "frontend/MixerAudio.h"
#include "frontend/draw/PictureCache.h"
#include "frontend/draw/SceneDrawer.h"
#include "frontend/draw/TextCache.h"
#include "frontend/TextPainter.h"
#include "platform/input/Pointer.h"

namespace platform {
class FrameLoop;
class Log;
class Scene;
struct Services;
}  // namespace platform

namespace frontend {

struct FrontendOptions {
  // Offscreen with SDL's software renderer: no display needed (tests, screenshots).
  bool headless = false;
  // The window in points, or the offscreen surface in pixels.
  int width = 540;
  int height = 960;
  // What the pictures and voices are made from.
  art::ArtContent content;
  // Opens the audio device; when there is none the game plays on without sound.
  bool sound = true;
  // Where the front end tells of problems it carries on from; standard error when not given.
  platform::Log* log = nullptr;
  // Pictures are made on worker threads and shown once ready, as the window does; offscreen they
  // are made in the frame that shows them, unless this is set.
  bool picturesInBackground = false;

  // Offscreen at `width` x `height` pixels and silent: for tests, benchmarks and screenshots.
  static FrontendOptions Offscreen(int width, int height, art::ArtContent content) {
    FrontendOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    o.content = std::move(content);
    o.sound = false;
    return o;
  }
};

// The desktop front end. Typical use in main():
//
//   frontend::Frontend front(options);      // throws frontend::NoDisplay without a display
//   platform::Services services = ...;      // store, random numbers, log, HTTP, ...
//   front.Provide(services);                // text layout, pointer, audio
//   platform::Scene scene(services);        // then build the scene
//   platform::SteadyClock clock;
//   platform::FrameLoop loop(scene, clock);
//   return front.Run(scene, loop);
//
// Headless, HeadlessDriver runs frames with stepped time, taps buttons and writes screenshots.
class Frontend {
 public:
  explicit Frontend(FrontendOptions options);
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Puts the services that need SDL into `services`, before the scene is made from them: the
  // text layout with the real fonts' metrics, the pointer and, unless silent, audio. The window
  // keeps its place in the services' store.
  void Provide(platform::Services& services);
  // Starts looking for the sound device on a thread of its own; Run does it after the first
  // frame, and the frames go on meanwhile. Without a device the game plays on silently, and
  // says so in the log.
  void OpenAudio();
  void ShowIcon();
  // Takes the sound device once it is open, and starts what has become ready to play.
  void UpdateAudio();

  // Runs the window until the player closes it or a SIGINT, SIGTERM or SIGHUP arrives: events, a
  // frame, drawing, at the display's pace, the window opening where it was last; or, when
  // `maxFrames` is above 0, for that many frames (to
  // measure start-up, say), calling `framesShown` once they are presented, before the quit.
  // The scene has been told to quit when it returns 0.
  int Run(platform::Scene& scene, platform::FrameLoop& loop, int maxFrames = 0,
          const std::function<void()>& framesShown = {});

  // One event as SDL gives it: window and application events, mouse, touch, keyboard and game
  // controllers.
  void HandleEvent(platform::Scene& scene, const SDL_Event& event);
  // Lays the scene out, draws it and presents it.
  void Draw(platform::Scene& scene);
  // Writes what was drawn last as a PNG; throws when it cannot.
  void SaveScreenshot(const std::filesystem::path& png) const { display_->SavePng(png); }
  // What was drawn last, as pixels.
  SurfacePtr ReadPixels() const { return display_->ReadPixels(); }

  // Where a design pixel of the scene is in window coordinates, as mouse events give them.
  platform::Vec2 DesignToWindow(platform::Scene& scene, platform::Vec2 design) const;

  const Lifecycle& Life() const { return lifecycle_; }
  const Gamepads& Pads() const { return pads_; }
  const InputRouter& Input() const { return input_; }
  const TextCache& Texts() const { return texts_; }
  const PictureCache& Pictures() const { return pictures_; }
  FontSet& Fonts() { return fonts_; }
  FontTextLayout& Layout() { return layout_; }
  TextPainter& Painter() { return painter_; }

 private:
  Viewport CurrentViewport(platform::Scene& scene) const;
  platform::Vec2 ToDesign(platform::Scene& scene, platform::Vec2 output) const;

  FrontendOptions options_;
  // Before the display: the fonts are looked for while the window opens.
  FontSet fonts_;
  FontTextLayout layout_{fonts_};
  TextPainter painter_{fonts_};
  std::unique_ptr<Display> display_;
  art::PictureGenerator art_;
  art::SoundGenerator sounds_;
  TextCache texts_;
  PictureCache pictures_;
  SceneDrawer drawer_;
  platform::PointerInput pointer_;
  InputRouter input_{pointer_};
  Gamepads pads_{options_.log};
  Lifecycle lifecycle_;
  std::optional<SDL_FingerID> finger_;
  std::unique_ptr<MixerAudio> audio_;
  platform::KeyValueStore* store_ = nullptr;
  platform::Log* log_ = nullptr;
  std::optional<KeptWindow> kept_;
  bool presented_ = false;
  bool presentedNow_ = false;  // the last frame was presented (with vsync, that paces the loop)
  bool exposed_ = false;       // the window system asks for the window to be drawn again
};

}  // namespace frontend
