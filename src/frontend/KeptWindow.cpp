/*
 * Restores the window's stored place when constructed, then keeps the store in step with the
 * window frame by frame. kept_ is the last place known: Follow compares the window and the
 * fullscreen setting with it and hands a difference to Store, which updates kept_ and writes it
 * out. While settling_ counts down, the window is moved back to kept_ instead of its new position
 * being learnt.
 */
#include "frontend/KeptWindow.h"

#include "platform/log/Log.h"
#include "platform/scene/FullscreenSetting.h"
#include "platform/store/KeyValueStore.h"

namespace frontend {

namespace {

// Counted in calls of Follow: half a second at 60 frames a second.
constexpr int kSettlingFrames = 30;

bool Plain(SDL_Window* window) {
  return (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) == 0;
}

WindowPlace PlaceOf(SDL_Window* window) {
  WindowPlace place;
  SDL_GetWindowPosition(window, &place.x, &place.y);
  SDL_GetWindowSize(window, &place.width, &place.height);
  return place;
}

}  // namespace

KeptWindow::KeptWindow(SDL_Window* window, platform::KeyValueStore& store, platform::FullscreenSetting& fullscreen,
                       platform::Log& log)
    : window_(window), store_(store), log_(log), kept_(PlaceOf(window)) {
  std::optional<WindowPlace> stored;
  try {
    stored = ReadPlace(store_.GetString(kWindowKey));
  } catch (const platform::StoreError& e) {
    log_.Error(std::string("the window's place could not be read, it opens in the middle: ") + e.what());
  }
  // kept_ then stays the place the window opened at and settling_ stays 0, so the first Follow
  // already learns from the window.
  if (!stored) return;
  const std::vector<SDL_Rect> displays = Displays();
  kept_ = OnDisplays(*stored, displays);
  // Size and position come before full screen, because SDL fills the display that the window is
  // on.
  SDL_SetWindowSize(window_, kept_.width, kept_.height);
  SDL_SetWindowPosition(window_, kept_.x, kept_.y);
  fullscreen.Set(kept_.fullscreen);
  if (kept_.fullscreen) Apply(true);
  settling_ = kSettlingFrames;
}

std::vector<SDL_Rect> KeptWindow::Displays() {
  std::vector<SDL_Rect> displays;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(i, &area) == 0 && area.w > 0 && area.h > 0) displays.push_back(area);
  }
  return displays;
}

void KeptWindow::Apply(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    log_.Error(std::string("the window cannot ") + (fullscreen ? "fill the screen" : "leave full screen") + ": " +
               SDL_GetError());
}

void KeptWindow::Follow(const platform::FullscreenSetting& fullscreen) {
  // Starts as kept_, so that fields not touched below compare equal and only a real change reaches
  // Store.
  WindowPlace now = kept_;
  if (settling_ > 0) {
    --settling_;
    const WindowPlace place = PlaceOf(window_);
    // Only a moved position is put back, not a changed size.
    if (!kept_.fullscreen && Plain(window_) && (place.x != kept_.x || place.y != kept_.y))
      SDL_SetWindowPosition(window_, kept_.x, kept_.y);
  }
  if (fullscreen.On() != kept_.fullscreen) {
    Apply(fullscreen.On());
    // Taken over even when Apply failed, so that a refusal is logged once and not tried again
    // every frame.
    now.fullscreen = fullscreen.On();
    // Back to the kept place, whatever size the screen left the window at.
    if (!fullscreen.On()) {
      SDL_SetWindowSize(window_, kept_.width, kept_.height);
      SDL_SetWindowPosition(window_, kept_.x, kept_.y);
      settling_ = kSettlingFrames;
    }
  } else if (settling_ == 0 && !kept_.fullscreen && Plain(window_)) {
    // Only a plain window's place is kept: full screen goes back to it, and so does a restore.
    const WindowPlace place = PlaceOf(window_);
    now.x = place.x;
    now.y = place.y;
    now.width = place.width;
    now.height = place.height;
  }
  if (now != kept_) Store(now);
}

void KeptWindow::Store(const WindowPlace& place) {
  // Changes before the write and whatever comes of it: otherwise Follow would find the same
  // difference and write again every frame while the store fails.
  kept_ = place;
  try {
    store_.SetString(kWindowKey, PlaceText(place));
    storeFailed_ = false;
  } catch (const platform::StoreError& e) {
    // Said once until it works again; the window goes on where it is.
    if (!storeFailed_) log_.Error(std::string("the window's place could not be stored: ") + e.what());
    storeFailed_ = true;
  }
}

}  // namespace frontend
