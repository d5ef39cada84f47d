# `cmake --build build --target package` makes build/scrappers_<version>_<arch>.deb. Its
# dependencies on the libraries the program links are computed by dpkg-shlibdeps; only what the
# program loads at run time without linking it (fonts found through fontconfig, libcurl loaded for
# the first web request) is named here.
set(CPACK_PACKAGE_NAME scrappers)
set(CPACK_PACKAGE_VENDOR "The Scrappers developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Offline box-opening collection game with robots built from scrap")
# The long description, below the summary, in lines of under 80 characters as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Open boxes to collect 68 robot fighters built from scrap, raise their power
levels, earn trophies, climb the leagues, finish quests, spend coins in the
shop and play the catch mini-game. Single-player, offline, in seven languages.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first packaging of this version, as packaging/changelog says.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core, libcurl4")
# The connection check goes to an https address; the settings' links open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils")
include(CPack)
