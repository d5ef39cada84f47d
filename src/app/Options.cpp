/*
 * Turns the environment and the command line into one Options value, and builds the help text from
 * the shared tables. The environment is read first, then the arguments from left to right, so a
 * flag overrides its setting and a repeated flag replaces its earlier value. Presses and typing
 * are different: they collect in one list, in the order given. Checks that involve several flags,
 * and the default store path, wait until the arguments are read. Bad input throws, so the caller
 * never gets half-read options.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "app/OptionTable.h"
#include "localisation/LanguageController.h"
#include "platform/store/DataFolder.h"

namespace scrappers::app {

namespace {

// from_chars stops at the first character it cannot use, so reaching the end is checked as well as
// the error: "12x" gives 12 but is refused. An empty text and a number too large for T fail by the
// error. A minus sign is read only for a signed T, so --seed refuses one.
template <class T>
T Number(std::string_view flag, std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument(std::string(flag) + " takes a whole number, not \"" + std::string(text) + "\"");
  return value;
}

// `head`, then `text` wrapped into the columns from `column` to the 80th.
std::string Columns(const std::string& head, std::string_view text, std::size_t column) {
  constexpr std::size_t kWidth = 80;
  std::string out = head;
  std::size_t length = head.size();
  // A head that reaches the text column gets a line of its own. "  --screenshot PATH" is 19
  // characters, so at column 21 two spaces follow it and its text starts on the same line.
  if (length >= column) {
    out += '\n';
    length = 0;
  }
  out.append(column - length, ' ');
  length = column;
  bool lineEmpty = true;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    // The 1 counts the space before the word: at length 74 a word of 5 letters ends exactly at 80
    // and stays, one of 6 wraps. A word too wide for the column runs past the edge, since wrapping
    // it would only leave an empty line.
    if (!lineEmpty && length + 1 + word.size() > kWidth) {
      out += '\n';
      out.append(column, ' ');
      length = column;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      out += ' ';
      ++length;
    }
    out += word;
    length += word.size();
    lineEmpty = false;
  }
  return out + '\n';
}

}  // namespace

std::string Usage() {
  constexpr std::size_t kFlagColumn = 21;
  std::string usage = "Usage: scrappers [options]\n";
  for (const OptionEntry& option : kOptionEntries) {
    std::string head = "  " + std::string(option.flag);
    if (!option.value.empty()) head += " " + std::string(option.value);
    usage += Columns(head, option.text, kFlagColumn);
  }
  usage += "The addresses and folders the game uses come from the environment when set there:\n";
  for (const SettingEntry& setting : kEnvironmentEntries)
    usage += Columns("  " + std::string(setting.name), setting.text, 28);
  usage += "Exit codes:\n";
  for (const ExitEntry& exit : kExitEntries) usage += Columns("  " + std::to_string(exit.code), exit.text, 5);
  return usage;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  // getenv gives null for an unset name, which must not reach the string's constructor. Unset and
  // empty settings both end up as an empty text.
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
    // Moves the loop's own index on, so the value is not read as a flag next; call it once per
    // flag at most. The next argument is taken whatever it looks like: "--store --help" names a
    // file "--help".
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
      // The cast to unsigned char is needed because toupper is undefined for the negative values a
      // plain char can hold.
      for (char& c : options.language) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (LanguageController::LanguageFile(options.language).empty())
        throw std::invalid_argument("there is no language \"" + options.language + "\"");
    } else if (flag == "--verbose") {
      options.verbose = true;
    } else if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--frames") {
      // One number serves both modes. Without the flag, frames keeps its 600 for a headless run
      // and windowFrames its 0, which leaves the window open.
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
  // Looked up last and only when needed, so --help and --version do not depend on a default path
  // being found.
  if (options.storePath.empty() && !options.help && !options.version) options.storePath = platform::DefaultStorePath();
  return options;
}

}  // namespace scrappers::app
