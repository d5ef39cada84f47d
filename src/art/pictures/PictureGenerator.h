#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "art/ArtContent.h"

namespace art {

// A picture as pixels: rows top to bottom, each pixel 0xAARRGGBB with premultiplied alpha.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

// Draws every picture the game names, deterministically from the name (and, for scrappers, from
// their authored look). The same name and size always give the same pixels.
class PictureGenerator {
 public:
  explicit PictureGenerator(const ArtContent& content);
  ~PictureGenerator();
  PictureGenerator(const PictureGenerator&) = delete;
  PictureGenerator& operator=(const PictureGenerator&) = delete;

  // Whether the name is one this generator draws.
  bool Knows(const std::string& name) const;
  // The picture at that size; an unknown name gives a visible placeholder, never a failure.
  Pixels Render(const std::string& name, int width, int height) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace art
