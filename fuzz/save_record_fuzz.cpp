// The save record loader of the real game manager on any stored text. A record it accepts gives
// a live state within the game's ranges, and saving that state writes a record that loads back
// to the same save.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "localisation/Lang.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Utf8.h"
#include "scene/MainScene.h"
#include "state/ContentLoader.h"
#include "state/GameManager.h"

namespace {

using scrappers::GameManager;

struct World {
  platform::TestServices services{SCRAPPERS_DATA_DIR};
  scrappers::Content content = scrappers::LoadContent(SCRAPPERS_DATA_DIR "/content");
  platform::Scene scene{services.Get()};
  scrappers::MainScene main = scrappers::BuildMainScene(scene, content);
  platform::HeadlessRunner runner{scene, services.clock};
  World() { runner.RunFrames(1); }
};

// Loads the text as a returning start does; true when it was accepted.
bool Load(World& world, const std::string& text) {
  world.services.store.DeleteAll();
  world.services.log.lines.clear();
  world.services.store.SetInt("FIRST", 1);
  world.services.store.SetString("SAVEDATA", text);
  world.main.gm->OnCreate();
  return world.services.log.Errors().empty();
}

void Require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

void CheckRanges(const GameManager& gm) {
  Require(platform::utf8::CodePoints(gm.PlayerName) <= scrappers::PlayerData::kNameLimit, "a name past the limit");
  Require(gm.Level >= 1 && gm.Level <= 25, "a player level outside 1 to 25");
  Require(gm.IconIndex >= 0 && gm.IconIndex < 68, "a profile icon outside the scrappers");
  for (std::size_t i = 0; i < gm.ScrapperLevel.size(); ++i) {
    Require(gm.ScrapperLevel[i] >= 1 && gm.ScrapperLevel[i] <= 12, "a power level outside 1 to 12");
    Require(gm.ScrapperLevelRank[i] >= 1 && gm.ScrapperLevelRank[i] <= 35, "a trophy rank outside 1 to 35");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  if (!Load(world, std::string(reinterpret_cast<const char*>(data), size))) return 0;
  CheckRanges(*world.main.gm);
  world.main.gm->OnAppPause(true);
  const std::string saved = world.services.store.GetString("SAVEDATA");
  Require(Load(world, saved), "a saved record does not load");
  world.main.gm->OnAppPause(true);
  Require(world.services.store.GetString("SAVEDATA") == saved, "a loaded save saves differently");
  return 0;
}
