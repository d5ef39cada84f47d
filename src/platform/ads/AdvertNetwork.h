#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdvertKind { Banner, Interstitial, Rewarded };

// The identifiers an advert network serves under. An empty identifier means the network serves
// nothing of that kind, and the next network is asked.
struct AdvertIdentifiers {
  std::string app;
  std::string banner;
  std::string interstitial;
  std::string rewarded;

  const std::string& Of(AdvertKind kind) const {
    switch (kind) {
      case AdvertKind::Banner:
        return banner;
      case AdvertKind::Interstitial:
        return interstitial;
      case AdvertKind::Rewarded:
        break;
    }
    return rewarded;
  }
};

// One network of the layer: its name, and where it takes its identifiers from when the layer
// is initialised.
struct AdvertAdapter {
  std::string name;
  std::function<AdvertIdentifiers()> identifiers;
  AdvertIdentifiers taken;  // what it took at the last initialisation
};

}  // namespace platform
