# `make package`: a Debian package of the installed layout (programs in /usr/bin, the
# sound track in /usr/share/tervox, menu entry, icons, AppStream metadata). Its
# version is the project's; its dependencies are read from the programs' libraries
# by dpkg-shlibdeps, so they follow whatever Qt the build linked.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tervox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tervox")
set(CPACK_PACKAGE_CONTACT "Tervox developers <tervox@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "thermal calculation of a four-stroke engine")
set(CPACK_PACKAGE_DESCRIPTION
  "Tervox Engine calc is a desktop calculator for the thermal (working-cycle) calculation "
  "of a four-stroke gasoline or diesel engine at its rated point, with its indicator "
  "diagram and design studies. The package also holds tervox-calc, the same calculation "
  "on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # tervox_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Only the project's own files: no headers or libraries of the libraries it builds.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
