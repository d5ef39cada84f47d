// Scrappers: builds the main scene on the real services and runs it, in a window or headless.
#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "app/Options.h"
#include "app/TextReport.h"
#include "localisation/LanguageController.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/input/Pointer.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "platform/system/Browser.h"
#include "platform/system/DateTime.h"
#include "platform/system/SystemLanguage.h"
#include "platform/ui/TextLayout.h"
#include "scene/MainScene.h"
#include "state/ContentLoader.h"

namespace {

using scrappers::app::Options;

int RunHeadless(platform::Scene& scene, const Options& options) {
  platform::SteppedClock clock;
  platform::HeadlessRunner runner(scene, clock);
  const int pressEvery = 40;  // frames between presses: longer than any tap guard
  std::size_t next = 0;
  for (int frame = 0; frame < options.frames; ++frame) {
    runner.RunFrames(1);
    if (next < options.presses.size() && frame % pressEvery == pressEvery - 1) {
      const std::string& name = options.presses[next++];
      if (!runner.Press(name)) std::fprintf(stderr, "There is no button \"%s\" to press now.\n", name.c_str());
    }
  }
  runner.Quit();
  std::fputs(scrappers::app::TextReport(scene).c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = scrappers::app::ParseOptions(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scrappers: %s\n\n%s", e.what(), scrappers::app::Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(scrappers::app::Usage().c_str(), stdout);
    return 0;
  }
  if (options.dataFolder.empty()) options.dataFolder = SCRAPPERS_DATA_DIR;

  scrappers::Content content;
  try {
    content = scrappers::LoadContent(options.dataFolder / "content");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scrappers: the game's content is broken: %s\n", e.what());
    return 3;
  }

  try {
    platform::SqliteStore store(options.storePath);
    if (!options.language.empty()) {
      if (scrappers::LanguageController::LanguageFile(options.language).empty())
        throw std::invalid_argument("there is no language \"" + options.language + "\"");
      store.SetString("Language", options.language);
    }
    const auto seed = options.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    platform::SeededRandom random(seed);
    platform::StreamLog log(stderr, false);
    platform::SilentAudio audio;
    platform::CurlHttpClient http(options.dataFolder);
    platform::FixedMetricLayout layout;
    platform::SystemBrowser browser;
    platform::LocaleLanguage language;
    platform::SystemDateTime dateTime;
    platform::PointerInput pointer;

    platform::Services services;
    services.store = &store;
    services.random = &random;
    services.log = &log;
    services.audio = &audio;
    services.http = &http;
    services.textLayout = &layout;
    services.browser = &browser;
    services.systemLanguage = &language;
    services.dateTime = &dateTime;
    services.pointer = &pointer;
    services.dataFolder = options.dataFolder;

    platform::Scene scene(services);
    scrappers::BuildMainScene(scene, content);
    return RunHeadless(scene, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scrappers: %s\n", e.what());
    return 1;
  }
}
