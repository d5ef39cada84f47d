# The desktop front end: an SDL2 window (or an offscreen surface), text through SDL2_ttf with
# HarfBuzz shaping and fonts found by fontconfig, sound mixed here on SDL's own audio device,
# screenshots written by Cairo (which the pictures load anyway). SDL is public: the application
# and the tests hand it SDL events.
pkg_check_modules(FRONTEND_SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
pkg_check_modules(FRONTEND_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
add_library(scrappers_frontend STATIC ${FRONTEND_SOURCES})
target_include_directories(scrappers_frontend PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(scrappers_frontend
  PUBLIC scrappers_platform scrappers_art PkgConfig::FRONTEND_SDL
  PRIVATE PkgConfig::FRONTEND_FONTCONFIG PkgConfig::CAIRO)
