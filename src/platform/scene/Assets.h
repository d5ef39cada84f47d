#pragma once

#include <string>

namespace platform {

// Pictures, fonts and sounds are handles with stable names; what they look or sound like is
// decided by whoever draws or plays them. An empty name is "none".
struct Picture {
  std::string name;
  friend bool operator==(const Picture&, const Picture&) = default;
  bool Empty() const { return name.empty(); }
};

struct Font {
  std::string name;
  friend bool operator==(const Font&, const Font&) = default;
  bool Empty() const { return name.empty(); }
};

struct Sound {
  std::string name;
  friend bool operator==(const Sound&, const Sound&) = default;
  bool Empty() const { return name.empty(); }
};

}  // namespace platform
