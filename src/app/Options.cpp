#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/store/DataFolder.h"

namespace scrappers::app {

namespace {

template <class T>
T Number(std::string_view flag, std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument(std::string(flag) + " takes a whole number, not \"" + std::string(text) + "\"");
  return value;
}

}  // namespace

std::string Usage() {
  return "Usage: scrappers [options]\n"
         "  --store PATH       the file that keeps your progress\n"
         "                     (default: $XDG_DATA_HOME/scrappers/store.db)\n"
         "  --data PATH        the game's data folder (default: $SCRAPPERS_DATA, or the one\n"
         "                     installed with the program, " SCRAPPERS_DATA_FROM_PROGRAM " from its folder)\n"
         "  --seed N           seed of the random draws (default: a new one each run)\n"
         "  --language CODE    play in FR, ES, RU, ZH, HI, AR or EN (in any case)\n"
         "  --headless         run without a window\n"
         "  --frames N         how many frames to run: with --headless 600 if not given,\n"
         "                     and always enough for every --press and --type;\n"
         "                     in the window, it then closes (to time the start-up)\n"
         "  --press NAME       with --headless: press the button, toggle or text field of\n"
         "                     that name (repeatable; a pressed field takes the keyboard)\n"
         "  --type TEXT        with --headless: type into the field that has the keyboard\n"
         "                     (repeatable; presses and typing run in the order given)\n"
         "  --screenshot PATH  with --headless: write a picture of the last frame\n"
         "  --config-url URL   fetch the advert configuration from there\n"
         "                     (default: $SCRAPPERS_CONFIG_URL, or the one packaged with the game)\n"
         "  --export PATH      write your progress, settings and box history to a file\n"
         "                     you can keep, and end\n"
         "  --import PATH      check such a file whole and, if it is sound, take its progress\n"
         "                     (the progress it replaces is kept in the store), and end\n"
         "  --version          show the game's version\n"
         "  --verbose          the log on the error output shows its information lines too\n"
         "  --help             show this\n"
         "The addresses the game uses come from the environment when set there:\n"
         "  SCRAPPERS_PROBE_URL (checked for a connection), SCRAPPERS_RATE_URL,\n"
         "  SCRAPPERS_POLICY_URL and SCRAPPERS_TERMS_URL (opened by the settings),\n"
         "  SCRAPPERS_CONFIG_URL (the advert configuration) and SCRAPPERS_STORE_PAGE_URL\n"
         "  (the maker's other games, opened from the bonus menu).\n";
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  const auto setting = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  options.dataFolder = setting("SCRAPPERS_DATA");
  options.probeAddress = setting("SCRAPPERS_PROBE_URL");
  options.rateAddress = setting("SCRAPPERS_RATE_URL");
  options.policyAddress = setting("SCRAPPERS_POLICY_URL");
  options.termsAddress = setting("SCRAPPERS_TERMS_URL");
  options.configAddress = setting("SCRAPPERS_CONFIG_URL");
  options.storePageAddress = setting("SCRAPPERS_STORE_PAGE_URL");
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    const auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) throw std::invalid_argument(std::string(flag) + " needs a value");
      return argv[++i];
    };
    if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--version") {
      options.version = true;
    } else if (flag == "--store") {
      options.storePath = value();
      // An empty path would quietly fall back to the default store: someone else's progress.
      if (options.storePath.empty()) throw std::invalid_argument("--store needs the path of a file, not an empty text");
    } else if (flag == "--data") {
      options.dataFolder = value();
    } else if (flag == "--seed") {
      options.seed = Number<std::uint64_t>(flag, value());
    } else if (flag == "--config-url") {
      options.configAddress = value();
    } else if (flag == "--language") {
      // "en" is as good as "EN".
      options.language = value();
      for (char& c : options.language) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (flag == "--verbose") {
      options.verbose = true;
    } else if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--frames") {
      options.frames = options.windowFrames = Number<int>(flag, value());
      options.framesGiven = true;
    } else if (flag == "--press") {
      options.steps.push_back({HeadlessStep::Kind::Press, std::string(value())});
    } else if (flag == "--type") {
      options.steps.push_back({HeadlessStep::Kind::Type, std::string(value())});
    } else if (flag == "--export" || flag == "--import") {
      std::filesystem::path& path = flag == "--export" ? options.exportPath : options.importPath;
      path = value();
      if (path.empty()) throw std::invalid_argument(std::string(flag) + " needs the path of a file, not an empty text");
    } else if (flag == "--screenshot") {
      options.screenshot = value();
    } else {
      throw std::invalid_argument("unknown option \"" + std::string(flag) + "\"");
    }
  }
  if (!options.exportPath.empty() && !options.importPath.empty())
    throw std::invalid_argument("--export and --import cannot be given together");
  if (options.storePath.empty() && !options.help && !options.version) options.storePath = platform::DefaultStorePath();
  return options;
}

}  // namespace scrappers::app
