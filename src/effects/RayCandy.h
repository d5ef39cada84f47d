#pragma once

#include <cstdint>
#include <optional>

#include "platform/scene/Component.h"

namespace scrappers {

// Spins its object the other way and removes it 1.9 seconds into its time on screen, counted
// from its first frame shown. Hiding the object stops the count, so a shown-again object has
// its 1.9 seconds anew.
class RayCandy final : public platform::ComponentOf<RayCandy> {
 public:
  static constexpr double kLifetime = 1.9;
  float Speed = 0;  // degrees per second

  void OnFrame() override;
  void OnDisable() override { shownSince_.reset(); }

 private:
  std::optional<std::int64_t> shownSince_;  // game time, in microseconds
};

}  // namespace scrappers
