// Start-up to the first drawn frame: the game (`scrappers --frames 1`) against a bare SDL program
// that opens a window and presents one frame, both as whole processes, alternating in the same
// run. Each says on its output when its frame is drawn; the time to that line is measured, not
// the shutting down after it. Needs a display (run it under Xvfb on a machine without one).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

void TimeToFirstFrame(benchmark::State& state, std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) return state.SkipWithError("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) return state.SkipWithError("cannot start the program");
    std::string said;
    char buffer[256];
    while (said.find("frames drawn") == std::string::npos) {
      const ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0) break;
      said.append(buffer, static_cast<std::size_t>(n));
    }
    const auto drawn = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (said.find("frames drawn") == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return state.SkipWithError("the program drew no frame (is there a display?)");
    state.SetIterationTime(std::chrono::duration<double>(drawn - started).count());
  }
}

void BM_BareSdlWindowFirstFrame(benchmark::State& state) {
  TimeToFirstFrame(state, {SCRAPPERS_BENCH_DIR "/bench_bare_window"});
}

void BM_GameFirstFrame(benchmark::State& state) {
  const auto store = std::filesystem::temp_directory_path() / "scrappers-startup-bench.db";
  TimeToFirstFrame(state, {SCRAPPERS_APP, "--store", store.string(), "--seed", "1", "--frames", "1"});
}

BENCHMARK(BM_BareSdlWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BareSdlWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
