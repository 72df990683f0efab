# `make package`: a Debian package of what `cmake --install` puts in /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ridgeline)
set(CPACK_PACKAGE_VENDOR "The Ridgeline team")
set(CPACK_PACKAGE_CONTACT "${RIDGELINE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person sniper and hunting game")
set(CPACK_PACKAGE_DESCRIPTION "Pick a mode (Day, Snow or Night), one of its twenty levels and a gun,
and take your shot from the level's vantage point: deer and predators,
poachers, hostage takers, vehicles, drones and an enemy sniper.
Plays with mouse and keyboard, touch or a game pad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RIDGELINE_HOMEPAGE}")
# The libraries the binary links decide Depends (dpkg-shlibdeps); the fonts are read, not linked,
# and the game falls back to a built-in font without them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)

# Debian's games live in /usr/games (read by the binary's install rule in src/CMakeLists.txt).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageProject.cmake)

include(CPack)
