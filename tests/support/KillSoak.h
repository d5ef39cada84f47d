#pragma once

// The kill soak: the real game, headless on one store, opens free boxes and is killed with
// SIGKILL at a random moment, again and again. After every kill the store must open, the record
// and the box history must load, and every box the game had said was opened to the end must be
// in both. Shared by the short test and the long benchmark-style run.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/AddressSettings.h"
#include "history/StoredBoxHistory.h"
#include "platform/json/Json.h"
#include "platform/store/SqliteStore.h"
#include "progress/QuestCounters.h"
#include "state/PlayerData.h"
#include "support/LocalHttpServer.h"

extern char** environ;

namespace support {

struct SoakResult {
  int rounds = 0;
  int boxesClosed = 0;     // said opened to the end by the game before a kill
  int unreadable = 0;      // kills after which the store or the record could not be read
  int lostBoxes = 0;       // boxes said opened to the end that the record did not hold
  int lostHistory = 0;     // such boxes that the box history did not hold
  std::string firstProblem;
};

namespace soak {

// What the game writes to its log when a box has been opened to the end and stored.
constexpr const char* kClosedLine = "opened to the end";

// Boxes opened by kind 0 and 4 (the free ones) as the record counts them, and the boxes in the
// history; -1 for both when either cannot be read.
struct Stored {
  int freeBoxes = -1;
  int history = -1;
};

inline Stored BoxesStored(const std::filesystem::path& store, std::string& problem) {
  try {
    platform::SqliteStore opened(store);
    const auto record = platform::json::Parse<scrappers::PlayerData>(opened.GetString("SAVEDATA"));
    const auto history = scrappers::history::ReadStoredBoxHistory(opened);
    if (history && !history->ok()) throw std::runtime_error("the box history cannot be read: " + history->error);
    return {record.qCurrentValue.at(scrappers::quest_counters::kFreeBoxes), history ? static_cast<int>(history->entries.size()) : 0};
  } catch (const std::exception& e) {
    problem = e.what();
    return {};
  }
}

// Runs the game with these arguments; returns its log. With `killAfter` above zero it is killed
// that long after it started, else it runs to its end.
inline std::string RunGame(std::vector<std::string> args, std::chrono::milliseconds killAfter) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int err[2];
  if (pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(err[1]);
  if (spawned != 0) {
    close(err[0]);
    throw std::runtime_error("cannot start " + args[0]);
  }
  const auto deadline = std::chrono::steady_clock::now() + killAfter;
  std::string log;
  char buffer[4096];
  while (true) {
    int waitMs = -1;
    if (killAfter.count() > 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      waitMs = static_cast<int>(left.count());
    }
    pollfd wait{err[0], POLLIN, 0};
    if (poll(&wait, 1, waitMs) == 0) break;
    const ssize_t n = read(err[0], buffer, sizeof buffer);
    if (n <= 0) break;
    log.append(buffer, static_cast<std::size_t>(n));
  }
  kill(pid, SIGKILL);
  // What the game wrote before it died is still in the pipe.
  while (true) {
    const ssize_t n = read(err[0], buffer, sizeof buffer);
    if (n <= 0) break;
    log.append(buffer, static_cast<std::size_t>(n));
  }
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return log;
}

inline int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

}  // namespace soak

// `app` is the game's program; each round lives between `shortest` and `longest`.
inline SoakResult KillSoak(const std::filesystem::path& app, const std::filesystem::path& store, int rounds,
                           std::chrono::milliseconds shortest, std::chrono::milliseconds longest,
                           std::uint64_t seed = 1) {
  LocalHttpServer server(LocalHttpServer::StandardRoutes());
  // Every address the game uses goes to the server here.
  for (const char* name : scrappers::app::kAddressSettings)
    setenv(name, server.Url("/ok").c_str(), 1);
  const auto game = [&](int frames) {
    return std::vector<std::string>{app.string(), "--headless", "--verbose", "--store", store.string(), "--frames", std::to_string(frames)};
  };

  // A first start that names the player, run to its end.
  std::vector<std::string> first = game(200);
  for (const char* step : {"--press", "NameField", "--type", "Rivet", "--press", "TermsToggle", "--press", "SET_NICKNAME"})
    first.emplace_back(step);
  soak::RunGame(first, std::chrono::milliseconds(0));

  SoakResult result;
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<std::int64_t> life(shortest.count(), longest.count());
  for (int round = 0; round < rounds; ++round) {
    std::string problem;
    const soak::Stored before = soak::BoxesStored(store, problem);
    std::vector<std::string> args = game(100000);
    args.insert(args.end(), {"--seed", std::to_string(seed + static_cast<std::uint64_t>(round))});
    // Free boxes one after another; a press on a panel that is not shown does nothing.
    for (int box = 0; box < 40; ++box)
      for (const char* name : {"Box0", "BoxTap", "MoneyTap", "NewScrapperTap", "ScrapperPointsTap", "ScrapperPointsTap",
                               "ScrapperPointsTap"})
        args.insert(args.end(), {"--press", name});
    const std::string log = soak::RunGame(args, std::chrono::milliseconds(life(random)));
    const int closed = soak::Count(log, soak::kClosedLine);
    const soak::Stored after = soak::BoxesStored(store, problem);
    ++result.rounds;
    result.boxesClosed += closed;
    const std::string where = "round " + std::to_string(round) + ": ";
    if (before.freeBoxes < 0 || after.freeBoxes < 0) {
      ++result.unreadable;
      if (result.firstProblem.empty()) result.firstProblem = where + problem;
      break;
    }
    if (after.freeBoxes < before.freeBoxes + closed) {
      result.lostBoxes += before.freeBoxes + closed - after.freeBoxes;
      if (result.firstProblem.empty())
        result.firstProblem = where + std::to_string(closed) + " boxes said closed, the record holds " +
                              std::to_string(after.freeBoxes - before.freeBoxes) + " more";
    }
    // The history keeps the newest only.
    const int historyHeld = std::min(before.history + closed, static_cast<int>(scrappers::history::kKeptBoxes));
    if (after.history < historyHeld) {
      result.lostHistory += historyHeld - after.history;
      if (result.firstProblem.empty())
        result.firstProblem = where + std::to_string(closed) + " boxes said closed, the history holds " +
                              std::to_string(after.history) + " of the " + std::to_string(historyHeld) + " it should";
    }
  }
  return result;
}

}  // namespace support
