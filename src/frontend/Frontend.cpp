#include "frontend/Frontend.h"

#include "frontend/AlsaMessages.h"
#include "frontend/ReportError.h"
#include "frontend/WindowIcon.h"
#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace frontend {

namespace {

std::unique_ptr<Display> OpenDisplay(const FrontendOptions& o) {
  return o.headless ? Display::OpenOffscreen(o.width, o.height) : Display::OpenWindow(o.width, o.height, "Scrappers");
}

// Drawn straight onto a software output, pictures need their pixels only.
Keep KeptFor(const Display& display) { return display.SoftwareOutput() != nullptr ? Keep::PixelsOnly : Keep::Texture; }

// Without vsync a frame is given at least this long, so the loop does not spin.
constexpr Uint64 kFrameMillis = 16;

}  // namespace

Frontend::Frontend(FrontendOptions options)
    : options_(std::move(options)),
      display_(OpenDisplay(options_)),
      art_(options_.content),
      sounds_(options_.content),
      texts_(painter_, display_->Renderer(), KeptFor(*display_)),
      pictures_(art_, display_->Renderer(), !options_.headless || options_.picturesInBackground, KeptFor(*display_)),
      drawer_(display_->Renderer(), [display = display_.get()] { return display->SoftwareOutput(); }, texts_, pictures_) {
  // Text events arrive only while an input field has the keyboard.
  SDL_StopTextInput();
  if (options_.sound)
    audio_ = std::make_unique<MixerAudio>(
        [this](const std::string& name, std::stop_token stop) { return sounds_.Render(name, stop); });
}

void Frontend::OpenAudio() {
  if (!audio_) return;
  alsa_messages::Catch();
  audio_->StartOpening();
}

void Frontend::UpdateAudio() {
  const bool opening = audio_->Opening();
  try {
    audio_->Update();
  } catch (const std::runtime_error& failure) {
    ReportError(options_.log, std::string("playing without sound: ") + failure.what());
  }
  if (opening && !audio_->Opening() && options_.log)
    for (const std::string& line : alsa_messages::Take()) options_.log->Info(line);
}

void Frontend::ShowIcon() {
  if (!display_->Window()) return;
  try {
    SetWindowIcon(display_->Window(), art_);
  } catch (const SdlFailure& failure) {
    ReportError(options_.log, std::string("the window has no icon: ") + failure.what());
  }
}

Frontend::~Frontend() = default;

void Frontend::Provide(platform::Services& services) {
  services.textLayout = &layout_;
  services.pointer = &pointer_;
  services.haptics = &pads_;
  if (audio_) services.audio = audio_.get();
  store_ = services.store;
  log_ = services.log;
}

Viewport Frontend::CurrentViewport(platform::Scene& scene) const {
  const SDL_Point output = display_->OutputSize();
  return Viewport::Fit(output.x, output.y, scene.MainCamera().screenSize);
}

platform::Vec2 Frontend::ToDesign(platform::Scene& scene, platform::Vec2 output) const {
  return CurrentViewport(scene).ToDesign(output);
}

platform::Vec2 Frontend::DesignToWindow(platform::Scene& scene, platform::Vec2 design) const {
  const platform::Vec2 output = CurrentViewport(scene).ToOutput(design);
  const platform::Vec2 unit = display_->WindowToOutput({1, 1});
  return {output.x / unit.x, output.y / unit.y};
}

void Frontend::HandleEvent(platform::Scene& scene, const SDL_Event& event) {
  lifecycle_.Handle(event, scene);
  const auto mouse = [&](int x, int y) {
    return ToDesign(scene, display_->WindowToOutput({static_cast<float>(x), static_cast<float>(y)}));
  };
  const auto touch = [&](float x, float y) {
    const SDL_Point output = display_->OutputSize();
    return ToDesign(scene, {x * static_cast<float>(output.x), y * static_cast<float>(output.y)});
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        input_.PointerDown(scene, mouse(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) input_.PointerMove(scene, mouse(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        input_.PointerUp(scene, mouse(event.button.x, event.button.y));
      break;
    // The first finger down is the primary pointer until it lifts; other fingers are ignored.
    case SDL_FINGERDOWN:
      if (!finger_) {
        finger_ = event.tfinger.fingerId;
        input_.PointerDown(scene, touch(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (finger_ == event.tfinger.fingerId) input_.PointerMove(scene, touch(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (finger_ == event.tfinger.fingerId) {
        finger_.reset();
        input_.PointerUp(scene, touch(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_TEXTINPUT: input_.Type(scene, event.text.text); break;
    case SDL_TEXTEDITING: input_.Compose(event.edit.text); break;
    case SDL_KEYDOWN:
      // F11 fills the screen or gives it back, whatever has the keyboard.
      if (event.key.keysym.sym == SDLK_F11) {
        if (event.key.repeat == 0) scene.Fullscreen().Toggle();
        break;
      }
      input_.Key(scene, event.key.keysym.sym, event.key.repeat != 0, (event.key.keysym.mod & KMOD_SHIFT) != 0);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERAXISMOTION: pads_.Handle(scene, input_, event); break;
    case SDL_MOUSEWHEEL: {
      const float notches = event.wheel.preciseY;
      input_.Wheel(scene, event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
      break;
    }
    // A release outside an unfocused window may never arrive; the press is dropped instead.
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        finger_.reset();
        input_.Cancel();
      }
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
      break;
    default: break;
  }
}

void Frontend::Draw(platform::Scene& scene) {
  scene.Guard("input", [&] {
    pads_.Tick(scene, input_, scene.Time().delta);
    input_.KeepFocus(scene);
  });
  // A frame that cannot be drawn is reported, and the game goes on to the next.
  bool changed = true;
  scene.Guard("drawing", [&] {
    changed = drawer_.Draw(scene, CurrentViewport(scene), input_.Look());
    // The first frame the player sees is whole: it waits for its pictures, made on every worker
    // and this thread, and is drawn again with them.
    if (!presented_ && pictures_.Asked()) {
      pictures_.FinishAsked();
      drawer_.Draw(scene, CurrentViewport(scene), input_.Look());
      changed = true;
    }
  });
  // A frame in which nothing changed presents nothing: the window shows it already, unless the
  // window system asked for it again. Otherwise only what was drawn anew is presented.
  presentedNow_ = changed || !presented_ || exposed_;
  if (!presented_ || exposed_) {
    display_->Present();
  } else if (presentedNow_) {
    display_->Present(drawer_.Redrawn());
  }
  presented_ = true;
  exposed_ = false;
  if (audio_) scene.Guard("sound", [&] { UpdateAudio(); });
}

int Frontend::Run(platform::Scene& scene, platform::FrameLoop& loop, int maxFrames,
                  const std::function<void()>& framesShown) {
  const SignalWatch signals;
  loop.SetDrawStep([this, &scene] { Draw(scene); });
  if (display_->Window() && store_ && log_ && !kept_) kept_.emplace(display_->Window(), *store_, scene.Fullscreen(), *log_);
  for (int frame = 0; !lifecycle_.Quit(); ++frame) {
    if (maxFrames > 0 && frame == maxFrames) {
      if (framesShown) framesShown();
      scene.NotifyQuit();
      break;
    }
    const Uint64 started = SDL_GetTicks64();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(scene, event);
    lifecycle_.CheckSignals(scene);
    if (lifecycle_.Quit()) break;
    if (kept_) kept_->Follow(scene.Fullscreen());
    // Once the first frame is up, so that neither looking for a sound device nor drawing the icon
    // holds it back.
    if (frame == 1) {
      OpenAudio();
      ShowIcon();
    }
    loop.RunFrame();
    if (lifecycle_.Minimised()) {
      SDL_WaitEventTimeout(nullptr, 100);  // nothing to show: wait for the window to come back
    } else if (!display_->Vsync() || !presentedNow_) {
      const Uint64 spent = SDL_GetTicks64() - started;
      if (spent < kFrameMillis) SDL_Delay(static_cast<Uint32>(kFrameMillis - spent));
    }
  }
  loop.SetDrawStep({});
  return 0;
}

}  // namespace frontend
