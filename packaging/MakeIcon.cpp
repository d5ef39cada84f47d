// Draws the game's icon with its own picture code, one PNG per size asked for:
//   scrappers_icon DATA_FOLDER OUT_FILE SIZE [OUT_FILE SIZE ...]
// Each size is drawn on its own rather than scaled down, so small icons stay sharp.
#include <cairo.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/ArtContent.h"
#include "art/GameIcon.h"
#include "art/pictures/PictureGenerator.h"
#include "state/ContentLoader.h"

namespace {

int Size(std::string_view text) {
  int size = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (ec != std::errc() || end != text.data() + text.size() || size <= 0)
    throw std::invalid_argument("an icon size is a whole number of pixels, not \"" + std::string(text) + "\"");
  return size;
}

void WritePng(art::Pixels pixels, const std::string& file) {
  // The picture code and Cairo share one pixel layout: premultiplied 0xAARRGGBB words.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.argb.data()), CAIRO_FORMAT_ARGB32,
                                          pixels.width, pixels.height, pixels.width * 4);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file + ": " + cairo_status_to_string(status));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 == 1) {
    std::fputs("Usage: scrappers_icon DATA_FOLDER OUT_FILE SIZE [OUT_FILE SIZE ...]\n", stderr);
    return 2;
  }
  try {
    const scrappers::Content content = scrappers::LoadContent(std::filesystem::path(argv[1]) / "content");
    const art::PictureGenerator pictures(scrappers::app::ArtContentOf(content));
    if (!pictures.Knows(art::kGameIconPicture))
      throw std::invalid_argument(std::string("there is no picture \"") + art::kGameIconPicture + "\"");
    for (int i = 2; i < argc; i += 2) {
      const int size = Size(argv[i + 1]);
      WritePng(pictures.Render(art::kGameIconPicture, size, size), argv[i]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scrappers_icon: %s\n", e.what());
    return 1;
  }
  return 0;
}
