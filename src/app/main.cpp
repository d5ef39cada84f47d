// Scrappers: builds the main scene on the real services and runs it, in a window or headless.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>

#include "app/ArtContent.h"
#include "app/InstalledData.h"
#include "app/OptionTable.h"
#include "app/Options.h"
#include "app/ProgressCommand.h"
#include "app/TextReport.h"
#include "economy/AdManager.h"
#include "frontend/Frontend.h"
#include "frontend/HeadlessDriver.h"
#include "frontend/Lifecycle.h"
#include "localisation/LanguageController.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/random/Random.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "platform/system/Browser.h"
#include "platform/system/DateTime.h"
#include "platform/system/SystemLanguage.h"
#include "scene/MainScene.h"
#include "scene/Screens.h"
#include "state/ContentLoader.h"
#include "state/GameManager.h"

namespace {

using scrappers::app::Options;

// Offscreen, the output is the design size.
constexpr int kDesignWidth = static_cast<int>(scrappers::screens::kWidth);
constexpr int kDesignHeight = static_cast<int>(scrappers::screens::kHeight);

// Frames between two presses of the headless mode: longer than any tap guard.
constexpr int kFramesBetweenPresses = 40;

int RunHeadless(frontend::Frontend& front, platform::Scene& scene, const Options& options) {
  platform::SteppedClock clock;
  frontend::HeadlessDriver driver(front, scene, clock);
  // SIGINT, SIGTERM and SIGHUP quit as closing the window does: the game saves and the process ends.
  const frontend::SignalWatch signals;
  bool interrupted = false;
  std::size_t next = 0;
  // Every press and typing runs, and the frames after the last one show what it did.
  const int needed = static_cast<int>(options.steps.size() + 1) * kFramesBetweenPresses;
  const int frames = std::max(options.frames, needed);
  if (frames > options.frames && options.framesGiven)
    std::fprintf(stderr, "Running %d frames rather than %d, so that every press and typing runs.\n", frames,
                 options.frames);
  for (int frame = 0; frame < frames; ++frame) {
    interrupted = frontend::SignalWatch::TakeRaised();
    if (interrupted) break;
    driver.RunFrames(1);
    if (next < options.steps.size() && frame % kFramesBetweenPresses == kFramesBetweenPresses - 1) {
      const scrappers::app::HeadlessStep& step = options.steps[next++];
      if (step.kind == scrappers::app::HeadlessStep::Kind::Type) {
        if (!driver.Type(step.text))
          std::fprintf(stderr, "No text field has the keyboard to type \"%s\" into (press the field first).\n",
                       step.text.c_str());
      } else if (!driver.Press(step.text)) {
        std::fprintf(stderr, "There is nothing named \"%s\" to press now.\n", step.text.c_str());
      }
    }
  }
  // The run's progress is saved whether or not its picture can be written.
  std::string screenshotFault;
  if (!options.screenshot.empty() && !interrupted) {
    try {
      driver.Screenshot(options.screenshot);
    } catch (const std::exception& e) {
      screenshotFault = e.what();
    }
  }
  // What the run ended on, before the quit gives a box still open whole.
  std::fputs(scrappers::app::TextReport(scene).c_str(), stdout);
  scene.NotifyQuit();
  if (screenshotFault.empty()) return 0;
  std::fprintf(stderr, "scrappers: the progress is saved, but the screenshot %s could not be written: %s\n",
               options.screenshot.c_str(), screenshotFault.c_str());
  return 1;
}

// The options keep a pointer to the log, so the log must outlive the front end built from them.
frontend::FrontendOptions FrontendFor(const Options& options, const scrappers::Content& content, platform::Log& log) {
  frontend::FrontendOptions front = options.headless
                                        ? frontend::FrontendOptions::Offscreen(kDesignWidth, kDesignHeight, {})
                                        : frontend::FrontendOptions{};
  front.content = scrappers::app::ArtContentOf(content);
  front.log = &log;
  return front;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = scrappers::app::ParseOptions(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scrappers: %s\n\n%s", e.what(), scrappers::app::Usage().c_str());
    return scrappers::app::kExitUsage;
  }
  if (options.help) {
    std::fputs(scrappers::app::Usage().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::puts("scrappers " SCRAPPERS_VERSION);
    return 0;
  }
  if (options.dataFolder.empty()) {
    try {
      options.dataFolder = scrappers::app::InstalledDataFolder();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "scrappers: %s\n", e.what());
      return scrappers::app::kExitFailed;
    }
  }

  // Broken content stops the game before its first frame, with the rule it breaks.
  scrappers::Content content;
  try {
    content = scrappers::LoadContent(options.dataFolder / "content");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scrappers: the game's content is broken: %s\n", e.what());
    return scrappers::app::kExitContentBroken;
  }

  try {
    if (!options.exportPath.empty() || !options.importPath.empty())
      return scrappers::app::RunProgressCommand(options, content);
    platform::StreamLog log(stderr, options.verbose);
    // Pictures are large and short-lived. With glibc's moving threshold, freed ones stay in its
    // heaps and the process grows as it plays; above a fixed size, each is given back when freed.
    // An allocator that declines (a sanitizer's) costs memory only, so it is told, not an error.
    if (mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 0) log.Info("the allocator keeps its own threshold for giving memory back");
    // Before the window: a store in use by another game refuses this one before it shows anything.
    platform::SqliteStore store(options.storePath);
    std::optional<frontend::Frontend> front;
    try {
      front.emplace(FrontendFor(options, content, log));
    } catch (const frontend::NoDisplay& e) {
      // The example names the command as it was given: `scrappers` once installed, the checkout's
      // `./run` there.
      std::fprintf(stderr,
                   "scrappers: %s.\nThere is no display here to open the game's window on. To play "
                   "without one, run it headless, for example:\n  %s --headless --press NameField --type Rivet "
                   "--press TermsToggle --press SET_NICKNAME --press Box0 --press BoxTap --screenshot box.png\n",
                   e.what(), argv[0]);
      return scrappers::app::kExitFailed;
    }

    if (!options.language.empty()) store.SetString(scrappers::kLanguageKey, options.language);
    const auto seed = options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    platform::SeededRandom random(seed);
    platform::SilentAudio silence;
    platform::CurlHttpClient http(options.dataFolder, platform::CurlHttpClient::kTimeLimit, &log);
    platform::SystemBrowser browser;
    platform::LocaleLanguage language;
    platform::SystemDateTime dateTime;

    platform::Services services;
    services.store = &store;
    services.random = &random;
    services.log = &log;
    services.audio = &silence;
    services.http = &http;
    services.browser = &browser;
    services.systemLanguage = &language;
    services.dateTime = &dateTime;
    services.dataFolder = options.dataFolder;
    front->Provide(services);

    platform::Scene scene(services);
    const scrappers::MainScene main = scrappers::BuildMainScene(scene, content);
    if (const auto& repair = store.Repaired()) {
      log.Error("the store was damaged (" + repair->problem + "); it is kept as " + repair->keptAt.string() + ", and " +
                std::to_string(repair->keysRecovered) + " keys could be read into a new one");
      main.gm->TellStoreDamaged = true;
    }
    for (auto [address, setting] : {std::pair{&main.gm->url, &options.probeAddress},
                                    std::pair{&main.gm->RateAddress, &options.rateAddress},
                                    std::pair{&main.gm->PolicyAddress, &options.policyAddress},
                                    std::pair{&main.gm->TermsAddress, &options.termsAddress},
                                    std::pair{&main.config->address, &options.configAddress},
                                    std::pair{&main.adManager->StorePageAddress, &options.storePageAddress}})
      if (!setting->empty()) *address = *setting;
    int code = 0;
    if (options.headless) {
      code = RunHeadless(*front, scene, options);
    } else {
      platform::SteadyClock clock;
      platform::FrameLoop loop(scene, clock);
      // Said once the frames asked for are shown, before saving and shutting down: start-up is
      // timed by it.
      code = front->Run(scene, loop, options.windowFrames, [&] {
        std::printf("%d frames drawn\n", options.windowFrames);
        std::fflush(stdout);
      });
    }
    if (code == 0 && main.gm->LastSaveFailed()) {
      std::fprintf(stderr, "scrappers: the last save failed; what was done since the last good save is lost\n");
      return scrappers::app::kExitSaveFailed;
    }
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scrappers: %s\n", e.what());
    return scrappers::app::kExitFailed;
  }
}
