#pragma once

#include <string>

namespace scrappers {

// The log line written when a rewarded video closes.
inline std::string RewardedLine(const std::string& network, bool completed) {
  return "Closed rewarded from: " + network + " -> Completed " + (completed ? "True" : "False");
}

}  // namespace scrappers
