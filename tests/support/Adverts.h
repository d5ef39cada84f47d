#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdvertisingLayer.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/GameFixture.h"

namespace scrappers::testing {

// The game started with its advert configuration asked of `address`, which the test answers with
// `config` (a JSON text) when one is given, and its language file served.
inline void StartWithConfigFrom(Game& game, const std::string& address, const std::optional<std::string>& config) {
  game.Start([&address](MainScene& main) { main.config->address = address; });
  if (config)
    for (const auto& request : game.services.http.Pending())
      if (request->Url() == address) request->Finish(200, *config, "");
  game.services.http.ServeAllFiles();
  game.runner().RunFrames(2);
  game.Object("NicknamePanel").SetActive(false);
}

inline void StartWithConfig(Game& game, const std::string& config) {
  StartWithConfigFrom(game, "http://config.test/adverts.json", config);
}

// The game started while its advert configuration is still on its way.
inline void StartBeforeTheConfig(Game& game) { StartWithConfigFrom(game, "http://config.test/never", std::nullopt); }

inline platform::AdvertisingLayer& Layer(Game& game) {
  return *game.Object("Adverts").GetComponent<platform::AdvertisingLayer>();
}

// Lets the advert on screen run for `seconds` and closes it with its button, as a player does.
inline bool WatchAndClose(Game& game, double seconds) {
  if (seconds > 0) game.runner().RunSeconds(seconds);
  return game.runner().Press("AdvertClose");
}

}  // namespace scrappers::testing
