/*
 * Runs the built game as a child process, so that a test can send it signals, wait for its exit
 * code and read its error output. The constructor builds an environment whose address settings
 * lead to a local server, then spawns the program; ExitCode polls for its end and remembers the
 * result. That remembered status also tells the destructor whether a child is left to kill and
 * reap.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/AddressSettings.h"
#include "support/LocalHttpServer.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace support {

// The real game program, started with the given arguments; its standard error goes to a file.
// Every address it uses points at a server of the test's own on 127.0.0.1.
class GameProcess {
 public:
  GameProcess(const std::vector<std::string>& arguments, std::filesystem::path errors) : errors_(std::move(errors)) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry(*e);
      bool address = false;
      // Inherited address settings are dropped, so that only the ones added below count. The "="
      // belongs to the comparison, so a variable whose name merely begins with a setting's name is
      // kept.
      for (const char* name : scrappers::app::kAddressSettings) address = address || entry.rfind(std::string(name) + "=", 0) == 0;
      if (!address) environment.push_back(entry);
    }
    for (const char* name : scrappers::app::kAddressSettings) {
      const bool config = std::string_view(name) == "SCRAPPERS_CONFIG_URL";
      environment.push_back(std::string(name) + "=" + server_.Url(config ? "/config" : "/"));
    }
    // The pointers lead into the strings of `environment`, so no string may be added after this: a
    // growing vector would move them. The null pointer ends the list; `argv` below follows the
    // same rules.
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> all{(std::filesystem::path(SCRAPPERS_BUILD_DIR) / "src/app/scrappers").string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn does not search PATH, so argv[0] has to be the path of the program, and it
    // returns an error number instead of setting errno.
    const int failed = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    // Throwing from the constructor means the destructor does not run, so it never signals a pid
    // of 0, which would reach the test's own process group.
    if (failed != 0) throw std::runtime_error("cannot start " + all[0]);
  }
  ~GameProcess() {
    // Once the status is known the child has been reaped and its pid may belong to another
    // process. Otherwise it is killed and waited for, so that no zombie stays behind.
    if (!status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  void Signal(int signal) const { kill(pid_, signal); }

  // The exit code once the process has ended within `limit`; nothing if it still runs.
  std::optional<int> ExitCode(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // A child can be reaped only once, so later calls return the stored status without waiting.
    while (!status_) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // A death by signal is reported as shells do, as 128 plus its number: SIGKILL, 9, gives
        // 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      } else if (std::chrono::steady_clock::now() > end) {
        return std::nullopt;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return status_;
  }

  std::string Errors() const {
    // Opens the file anew on each call, so while the game still runs it gives what has been
    // written so far.
    std::ifstream in(errors_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  // The advert configuration is the packaged one, served from here.
  static std::string PackagedConfig() {
    std::ifstream file(SCRAPPERS_DATA_DIR "/config/remote.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  // As a member it is ready before the constructor's body asks for its addresses, and it is
  // destroyed only after the destructor's body has ended the game.
  LocalHttpServer server_{{{"/", {200, "up\n", "", {}}}, {"/config", {200, PackagedConfig(), "", {}}}}};
  std::filesystem::path errors_;
  pid_t pid_ = 0;
  std::optional<int> status_;
};

}  // namespace support
