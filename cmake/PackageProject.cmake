# Read by cpack before it installs the project for a package.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(ENV{RIDGELINE_INSTALL_BINDIR} games)
endif()
