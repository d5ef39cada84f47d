#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace scrappers::app {

// One thing the headless mode does as a player would, in the order given.
struct HeadlessStep {
  enum class Kind { Press, Type };
  Kind kind = Kind::Press;
  std::string text;  // the name of what to press, or the text to type
};

// The game's settings from the command line and the environment.
struct Options {
  std::filesystem::path dataFolder;
  std::filesystem::path storePath;
  std::optional<std::uint64_t> seed;
  std::string language;  // in capitals; empty: keep the stored one
  bool headless = false;
  int frames = 600;
  bool framesGiven = false;  // --frames was on the command line
  int windowFrames = 0;  // above 0: the window closes after that many frames
  std::vector<HeadlessStep> steps;
  std::filesystem::path screenshot;
  bool help = false;
  bool verbose = false;  // the log shows its information lines too
  bool version = false;
  // Write the store's progress to a file, or replace it by a file's, and end.
  std::filesystem::path exportPath;
  std::filesystem::path importPath;
  // The addresses the game probes for a connection and opens (empty: the game's own defaults).
  std::string probeAddress;
  std::string rateAddress;
  std::string policyAddress;
  std::string termsAddress;
  // Where the advert configuration comes from (empty: the packaged default), and the maker's
  // page in the app store.
  std::string configAddress;
  std::string storePageAddress;
};

// Throws std::invalid_argument with a message for the player on a bad command line.
Options ParseOptions(int argc, char** argv);
std::string Usage();

}  // namespace scrappers::app
