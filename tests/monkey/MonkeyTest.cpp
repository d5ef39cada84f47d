// A monkey plays the whole game on the real SQLite store and the real request client: every few
// frames it presses one of the buttons, toggles or fields that a finger could reach on the
// screen now, on every page and panel, and types random text into the field it focused. Under
// the sanitizers this shows that no such play corrupts memory; at the end the stored record
// must load under the game's load rules.
//   SCRAPPERS_MONKEY_FRAMES=120000 build/tests/monkey_tests     a longer run, with its figures
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "platform/http/CurlHttpClient.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Utf8.h"
#include "support/GameFixture.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"

namespace scrappers {
namespace {

constexpr int kFramesBetweenPresses = 3;

// Resident memory of this process in KiB.
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int FramesToRun() {
  const char* asked = std::getenv("SCRAPPERS_MONKEY_FRAMES");
  return asked ? std::atoi(asked) : 3000;
}

// What a finger can press now: shown press targets that are on top at their own centre.
std::vector<platform::SceneObject*> Reachable(platform::Scene& scene) {
  std::vector<platform::SceneObject*> candidates;
  const auto consider = [&](platform::SceneObject& object) {
    const platform::Vec3 centre = object.Position();
    if (platform::PressTargetAt(scene, {centre.x, centre.y}) == &object) candidates.push_back(&object);
  };
  for (platform::Button* button : scene.FindAll<platform::Button>())
    if (button->ActiveAndEnabled()) consider(button->Owner());
  for (platform::Toggle* toggle : scene.FindAll<platform::Toggle>())
    if (toggle->ActiveAndEnabled()) consider(toggle->Owner());
  for (platform::InputField* field : scene.FindAll<platform::InputField>())
    if (field->ActiveAndEnabled()) consider(field->Owner());
  return candidates;
}

// Letters of the game's scripts, digits, tags, marks and emoji, a few at a time.
std::string RandomText(std::mt19937& random) {
  static const char32_t kPool[] = {U'a', U'Z', U'7', U' ', U'<', U'>', U'/', U'=', U'#', U'é', U'Ж', U'ب',
                                   U'ل', U'ا', U'\u064E', U'\u063B', U'字', U'ह', U'\u093F', U'😀', U'\u200D',
                                   U'\uFFFD', U'\n'};
  std::string text;
  const int length = std::uniform_int_distribution<int>(1, 24)(random);
  for (int i = 0; i < length; ++i)
    platform::utf8::Append(text, kPool[std::uniform_int_distribution<std::size_t>(0, std::size(kPool) - 1)(random)]);
  return text;
}

struct Figures {
  int frames = 0;
  int presses = 0;
  long startKiB = 0;
  long endKiB = 0;
};

TEST(MonkeyTest, RandomPressesAndTextOnEveryScreenLeaveALoadableRecord) {
  support::TempFolder folder;
  const std::filesystem::path storeFile = folder / "store.db";
  Figures figures;
  {
    platform::SqliteStore store(storeFile);
    platform::CurlHttpClient http(SCRAPPERS_DATA_DIR);
    testing::Game game;
    game.store = &store;
    game.http = &http;
    // Nothing outside this machine: every address the game reaches is a server of the test's own.
    const support::LocalHttpServer server(support::LocalHttpServer::StandardRoutes());
    game.Start([&](MainScene& main) {
      main.gm->url = server.Url("/ok");
      main.gm->RateAddress = server.Url("/rate");
      main.gm->PolicyAddress = server.Url("/policy");
      main.gm->TermsAddress = server.Url("/terms");
    });

    std::mt19937 random(19);
    figures.startKiB = ResidentKiB();
    const int frames = FramesToRun();
    for (int frame = 0; frame < frames; ++frame) {
      game.runner().RunFrames(1);
      if (frame % kFramesBetweenPresses != 0) continue;
      const std::vector<platform::SceneObject*> reachable = Reachable(game.scene());
      if (reachable.empty()) continue;
      platform::SceneObject& target =
          *reachable[std::uniform_int_distribution<std::size_t>(0, reachable.size() - 1)(random)];
      ++figures.presses;
      if (auto* button = target.GetComponent<platform::Button>()) {
        button->Press();
      } else if (auto* toggle = target.GetComponent<platform::Toggle>()) {
        toggle->Press();
      } else if (auto* field = target.GetComponent<platform::InputField>()) {
        field->focused = true;
        if (random() % 4 == 0) field->DeleteBackward();
        field->Insert(RandomText(random));
      }
    }
    figures.frames = frames;
    figures.endKiB = ResidentKiB();
    game.runner().Quit();
  }
  std::printf("monkey: %d frames, %d presses, resident memory %ld KiB at the start and %ld KiB at the end\n",
              figures.frames, figures.presses, figures.startKiB, figures.endKiB);
  EXPECT_GT(figures.presses, figures.frames / kFramesBetweenPresses / 2);

  // The record the play left behind is read by a returning start without a reset.
  platform::SqliteStore reopened(storeFile);
  testing::Game next;
  next.store = &reopened;
  next.Start();
  for (const std::string& error : next.services.log.Errors())
    EXPECT_EQ(error.find("save record"), std::string::npos) << error;
}

}  // namespace
}  // namespace scrappers
