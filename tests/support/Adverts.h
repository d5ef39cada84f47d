#pragma once

#include <string>

#include "platform/ads/AdvertisingLayer.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/GameFixture.h"

namespace scrappers::testing {

// The game started with its advert configuration coming from an address that the test
// answers with `config` (a JSON text), and its language file served.
inline void StartWithConfig(Game& game, const std::string& config) {
  game.Start([](MainScene& main) { main.config->address = "http://config.test/adverts.json"; });
  for (const auto& request : game.services.http.Pending())
    if (request->Url() == "http://config.test/adverts.json") request->Finish(200, config, "");
  game.services.http.ServeAllFiles();
  game.runner().RunFrames(2);
  game.Object("NicknamePanel").SetActive(false);
}

inline platform::AdvertisingLayer& Layer(Game& game) {
  return *game.Object("Adverts").GetComponent<platform::AdvertisingLayer>();
}

// Lets the advert on screen run for `seconds` and closes it with its button, as a player does.
inline bool WatchAndClose(Game& game, double seconds) {
  if (seconds > 0) game.runner().RunSeconds(seconds);
  return game.runner().Press("AdvertClose");
}

}  // namespace scrappers::testing
