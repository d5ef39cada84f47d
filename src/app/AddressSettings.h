#pragma once

#include <array>

namespace scrappers::app {

// The environment settings that give every address the game reaches. Whatever starts the real
// game in a test points all of them at a server of its own, so add a new address here.
inline constexpr std::array kAddressSettings{"SCRAPPERS_PROBE_URL", "SCRAPPERS_RATE_URL", "SCRAPPERS_POLICY_URL",
                                             "SCRAPPERS_TERMS_URL", "SCRAPPERS_STORE_PAGE_URL", "SCRAPPERS_CONFIG_URL"};

}  // namespace scrappers::app
