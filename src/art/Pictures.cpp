/*
 * Knows no picture name, and renders any name as a uniform opaque grey picture of the requested
 * size.
 */
#include "art/Pictures.h"

namespace art {

struct PictureGenerator::Impl {
  std::filesystem::path dataFolder;
};

PictureGenerator::PictureGenerator(std::filesystem::path dataFolder) : impl_(std::make_unique<Impl>()) {
  impl_->dataFolder = std::move(dataFolder);
}

// Defined here because destroying the unique_ptr needs Impl to be complete.
PictureGenerator::~PictureGenerator() = default;

bool PictureGenerator::Knows(const std::string&) const { return false; }

Pixels PictureGenerator::Render(const std::string&, int width, int height) const {
  Pixels p{width, height, {}};
  p.argb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF808080u);
  return p;
}

}  // namespace art
