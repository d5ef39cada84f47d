// Start-up and quitting as the player meets them, measured on whole processes: the game against
// a bare SDL program that opens a window and presents one frame, the two alternating in the same
// run. The floor that counts is the bare program on the renderer the game itself picks on a
// machine without a graphics device (SDL's software renderer, framebuffer acceleration off), and
// it is measured first; the bare program on SDL's default renderer (OpenGL through Mesa there)
// follows. The game is timed to its first complete frame: the first of a start's frames that
// shows what its later frames show, found once by drawing a start offscreen with the game's time
// standing still, so that only what arrives late can differ (`scrappers --frames N` then prints
// its line once frame N is presented). For each program: the time to that frame, the whole
// process, the shared libraries it has loaded by then and its peak memory; then the ratios of the
// medians. Also: the same with an empty font cache, `--help` alone, and the time from a SIGTERM
// to the game's end. Needs a display (run it under Xvfb on a machine without one).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ShippedContent.h"
#include "app/AddressSettings.h"
#include "app/ArtContent.h"
#include "economy/AdManager.h"
#include "frontend/Frontend.h"
#include "frontend/HeadlessDriver.h"
#include "platform/headless/TestServices.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "scene/MainScene.h"
#include "state/GameManager.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One run of a program, as far as it got.
struct Run {
  bool drew = false;  // it said that it drew its frames, and ended well
  double firstFrameMs = 0;
  double wholeMs = 0;
  double libraries = 0;
  double peakMiB = 0;  // by its first frame
};

// Shared libraries a living process has mapped.
double LibrariesOf(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> files;
  for (std::string line; std::getline(maps, line);) {
    const auto path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos) files.insert(line.substr(path));
  }
  return static_cast<double>(files.size());
}

// The most memory a living process has held so far. Read from the process itself: the peak that
// wait4 gives a spawned child starts from this benchmark's own.
double PeakMiBOf(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

class Program {
 public:
  explicit Program(std::vector<std::string> args, std::vector<std::string> extraEnvironment = {})
      : args_(std::move(args)) {
    for (char** e = environ; *e != nullptr; ++e) environment_.emplace_back(*e);
    for (std::string& e : extraEnvironment) environment_.push_back(std::move(e));
  }

  pid_t Start(int& output) {
    std::vector<char*> argv = Pointers(args_);
    std::vector<char*> envp = Pointers(environment_);
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
      close(out[0]);
      return -1;
    }
    output = out[0];
    return pid;
  }

  // Runs it to its end; `saying` is the line that it prints once its frames are presented.
  Run RunOnce(const std::string& saying = "frames drawn") {
    Run run;
    int output = -1;
    const auto started = Clock::now();
    const pid_t pid = Start(output);
    if (pid < 0) return run;
    std::string said;
    char buffer[256];
    bool drawn = false;
    while (true) {
      const ssize_t n = read(output, buffer, sizeof buffer);
      if (n <= 0) break;
      said.append(buffer, static_cast<std::size_t>(n));
      if (!drawn && said.find(saying) != std::string::npos) {
        drawn = true;
        run.firstFrameMs = Milliseconds(Clock::now() - started);
        run.libraries = LibrariesOf(pid);
        run.peakMiB = PeakMiBOf(pid);
      }
    }
    close(output);
    int status = 0;
    waitpid(pid, &status, 0);
    run.wholeMs = Milliseconds(Clock::now() - started);
    run.drew = drawn && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
  }

  // Starts it, sends SIGTERM after `wait`, and gives the time from the signal to its end; below
  // 0 when it did not end well.
  double QuitAfter(std::chrono::milliseconds wait) {
    int output = -1;
    const pid_t pid = Start(output);
    if (pid < 0) return -1;
    std::this_thread::sleep_for(wait);
    const auto signalled = Clock::now();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = Milliseconds(Clock::now() - signalled);
    close(output);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
  }

 private:
  static std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& t : texts) pointers.push_back(t.data());
    pointers.push_back(nullptr);
    return pointers;
  }
  std::vector<std::string> args_;
  std::vector<std::string> environment_;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Every address the game uses points at a server of this run on 127.0.0.1.
struct Addresses {
  support::LocalHttpServer server{{{"/", {200, "up\n", "", {}}}}};
  std::vector<std::string> Environment() const {
    std::vector<std::string> e;
    for (const char* name : scrappers::app::kAddressSettings)
      e.push_back(std::string(name) + "=" + server.Url("/"));
    return e;
  }
};

Program Bare() { return Program({SCRAPPERS_BENCH_DIR "/bench_bare_window"}); }
Program BareOnTheGamesRenderer() { return Program({SCRAPPERS_BENCH_DIR "/bench_bare_window", "--software"}); }

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  const auto row = static_cast<std::size_t>(a.w) * 4;
  for (int y = 0; y < a.h; ++y)
    if (std::memcmp(static_cast<const char*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch,
                    static_cast<const char*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch, row) != 0)
      return false;
  return true;
}

// The first complete frame of a returning player's start, drawn offscreen at 540x960 with the
// game's own file reading and its addresses on this run's server; a microsecond of game time
// between frames, so that nothing moves, and the seasonal layers hidden, as they come and go in
// their own time.
int FirstCompleteFrame(const Addresses& addresses) {
  constexpr int kFrames = 6;
  platform::TestServices test(SCRAPPERS_DATA_DIR);
  test.store.SetInt("FIRST", 1);
  platform::CurlHttpClient http(SCRAPPERS_DATA_DIR, platform::CurlHttpClient::kTimeLimit, &test.log);
  frontend::Frontend front(
      frontend::FrontendOptions::Offscreen(540, 960, scrappers::app::ArtContentOf(ShippedContent())));
  platform::Services services = test.Get();
  services.http = &http;
  front.Provide(services);
  platform::Scene scene(services);
  const scrappers::MainScene main = scrappers::BuildMainScene(scene, ShippedContent());
  const std::string url = addresses.server.Url("/");
  for (std::string* address : {&main.gm->url, &main.gm->RateAddress, &main.gm->PolicyAddress, &main.gm->TermsAddress,
                               &main.config->address, &main.adManager->StorePageAddress})
    *address = url;
  for (platform::SceneObject* layer : {main.gm->SkullParent.get(), main.gm->BackgroundPanel.get(), main.gm->CandyBackgroudPanel.get()})
    layer->SetActive(false);
  frontend::HeadlessDriver driver(front, scene, test.clock, 1e-6);
  std::vector<frontend::SurfacePtr> frames;
  for (int i = 0; i < kFrames; ++i) {
    driver.RunFrames(1);
    frames.push_back(front.ReadPixels());
  }
  for (int i = 0; i < kFrames; ++i)
    if (SamePixels(*frames[static_cast<std::size_t>(i)], *frames.back())) return i + 1;
  return kFrames;
}

Program Game(const support::TempFolder& folder, const Addresses& addresses, std::vector<std::string> args,
             std::vector<std::string> environment = {}) {
  std::vector<std::string> all{SCRAPPERS_APP, "--store", (folder / "store.db").string(), "--seed", "1"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<std::string> e = addresses.Environment();
  e.insert(e.end(), environment.begin(), environment.end());
  return Program(all, e);
}

// The medians of both programs' runs, and the game's against the bare one's.
void Report(benchmark::State& state, const std::vector<Run>& bare, const std::vector<Run>& game) {
  const auto median = [](const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> values;
    for (const Run& r : runs) values.push_back(r.*field);
    return Median(values);
  };
  const struct {
    const char* name;
    double Run::*field;
  } figures[] = {{"first_complete_frame_ms", &Run::firstFrameMs},
                 {"whole_ms", &Run::wholeMs},
                 {"libraries", &Run::libraries},
                 {"peak_MiB", &Run::peakMiB}};
  for (const auto& f : figures) {
    const double b = median(bare, f.field);
    const double g = median(game, f.field);
    state.counters[std::string("bare_") + f.name] = b;
    state.counters[std::string("game_") + f.name] = g;
    state.counters[std::string("ratio_") + f.name] = b > 0 ? g / b : 0;
  }
}

void Alternate(benchmark::State& state, Program bare, Program game, void (*beforeGame)() = nullptr) {
  std::vector<Run> bareRuns;
  std::vector<Run> gameRuns;
  for (auto _ : state) {
    bareRuns.push_back(bare.RunOnce());
    if (beforeGame) beforeGame();
    gameRuns.push_back(game.RunOnce());
    if (!bareRuns.back().drew || !gameRuns.back().drew)
      return state.SkipWithError("a program drew no frame (is there a display?)");
    state.SetIterationTime(gameRuns.back().firstFrameMs / 1000);
  }
  Report(state, bareRuns, gameRuns);
}

// The frame the game is timed to, found once.
int CompleteFrame(const Addresses& addresses) {
  static const int frame = FirstCompleteFrame(addresses);
  return frame;
}

Program GameToItsCompleteFrame(const support::TempFolder& folder, const Addresses& addresses,
                               std::vector<std::string> environment = {}) {
  return Game(folder, addresses, {"--frames", std::to_string(CompleteFrame(addresses))}, std::move(environment));
}

void BM_FirstCompleteFrameAgainstBareWindowOnTheSameRenderer(benchmark::State& state) {
  const support::TempFolder folder;
  const Addresses addresses;
  Game(folder, addresses, {"--frames", "1"}).RunOnce();  // past the first start: the home screen
  Alternate(state, BareOnTheGamesRenderer(), GameToItsCompleteFrame(folder, addresses));
  state.counters["complete_frame"] = CompleteFrame(addresses);
}
BENCHMARK(BM_FirstCompleteFrameAgainstBareWindowOnTheSameRenderer)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_FirstCompleteFrameAgainstBareWindowOnSdlsDefaultRenderer(benchmark::State& state) {
  const support::TempFolder folder;
  const Addresses addresses;
  Game(folder, addresses, {"--frames", "1"}).RunOnce();
  Alternate(state, Bare(), GameToItsCompleteFrame(folder, addresses));
}
BENCHMARK(BM_FirstCompleteFrameAgainstBareWindowOnSdlsDefaultRenderer)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// fontconfig with the machine's fonts and a cache folder of its own, emptied before every run.
const support::TempFolder& FontCacheFolder() {
  static const support::TempFolder folder;
  return folder;
}

std::filesystem::path ColdFontConfig() {
  const auto file = FontCacheFolder() / "fonts.conf";
  std::ofstream(file) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                         "<fontconfig>\n  <dir>/usr/share/fonts</dir>\n  <dir>/usr/local/share/fonts</dir>\n"
                         "  <cachedir>"
                      << (FontCacheFolder() / "cache").string()
                      << "</cachedir>\n  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
  return file;
}

void EmptyFontCache() {
  std::filesystem::remove_all(FontCacheFolder() / "cache");
  std::filesystem::create_directories(FontCacheFolder() / "cache");
}

void BM_ColdFontCacheAgainstBareWindow(benchmark::State& state) {
  const support::TempFolder folder;
  const Addresses addresses;
  const std::vector<std::string> cold{"FONTCONFIG_FILE=" + ColdFontConfig().string()};
  Game(folder, addresses, {"--frames", "1"}).RunOnce();
  Alternate(state, BareOnTheGamesRenderer(), GameToItsCompleteFrame(folder, addresses, cold), EmptyFontCache);
}
BENCHMARK(BM_ColdFontCacheAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HelpAlone(benchmark::State& state) {
  Program help({SCRAPPERS_APP, "--help"});
  std::vector<double> times;
  for (auto _ : state) {
    const Run run = help.RunOnce("Usage");
    if (!run.drew) return state.SkipWithError("--help failed");
    times.push_back(run.wholeMs);
    state.SetIterationTime(run.wholeMs / 1000);
    state.counters["libraries"] = run.libraries;
  }
  state.counters["whole_ms"] = Median(times);
}
BENCHMARK(BM_HelpAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// SIGTERM at moments spread over the start and the first second of play, so that it lands
// while pictures and music are still being made as well as after.
void BM_QuitAfterSigterm(benchmark::State& state) {
  const support::TempFolder folder;
  const Addresses addresses;
  Game(folder, addresses, {"--frames", "1"}).RunOnce();
  Program game = Game(folder, addresses, {});
  std::vector<double> times;
  int round = 0;
  for (auto _ : state) {
    platform::SqliteStore(folder / "store.db").DeleteKey("SAVEDATA");
    const double ms = game.QuitAfter(std::chrono::milliseconds(300 + 100 * (round++ % 10)));
    if (ms < 0) return state.SkipWithError("the game did not end well after SIGTERM");
    if (!platform::SqliteStore(folder / "store.db").HasKey("SAVEDATA"))
      return state.SkipWithError("the game ended without saving");
    times.push_back(ms);
    state.SetIterationTime(ms / 1000);
  }
  state.counters["median_ms"] = Median(times);
  state.counters["slowest_ms"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_QuitAfterSigterm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
