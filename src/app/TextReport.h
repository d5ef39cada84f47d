#pragma once

#include <string>

namespace platform {
class Scene;
}

namespace scrappers::app {

// What a player would see on the screen, as text: for running without a window.
std::string TextReport(platform::Scene& scene);

}  // namespace scrappers::app
