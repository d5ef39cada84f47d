#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/pictures/PictureGenerator.h"

namespace art {

// One picture of a contact sheet and the caption under it.
struct SheetCell {
  std::string caption;
  Pixels pixels;
};

// Lays the cells out in a grid on a checkered backdrop (so transparency shows) and writes the
// grid as a PNG, for a person to look over the pictures. Throws std::runtime_error when the
// file cannot be written.
void WriteContactSheet(const std::vector<SheetCell>& cells, int columns, const std::filesystem::path& file);

}  // namespace art
