# Where Skyhop's files go when installed, and the Debian package built from them (make package).
# The programs install themselves (src/app, src/cli); this adds the desktop entry, the icon and
# the documentation.
include(GNUInstallDirs)

set(SKYHOP_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

install(FILES ${SKYHOP_PACKAGING_DIR}/skyhop.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SKYHOP_PACKAGING_DIR}/skyhop.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# skyhop-32.png was rendered once from skyhop.svg with `rsvg-convert -w 32 -h 32 skyhop.svg
# -o skyhop-32.png` and is kept in the repository, so building needs no SVG converter.
# Render it again whenever the SVG changes.
install(FILES ${SKYHOP_PACKAGING_DIR}/skyhop-32.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME skyhop.png)
# Not CMAKE_INSTALL_DOCDIR: that takes the project's capitalised name.
install(FILES ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/skyhop)

# The Debian package: skyhop_<version>_<arch>.deb, installed under /usr.
set(SKYHOP_PACKAGE_CONTACT "Skyhop developers <skyhop@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skyhop)
set(CPACK_PACKAGE_VENDOR "Skyhop developers")
set(CPACK_PACKAGE_CONTACT "${SKYHOP_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HF radio propagation calculator for one path")
set(CPACK_PACKAGE_DESCRIPTION
    "Skyhop computes, for a path between two stations, the great-circle distance,
the azimuth at each end, the number of ionospheric hops and the maximum and
lowest usable frequencies (MUF and LUF) for every UTC hour of a month, from the
solar flux. The window shows both curves on a chart; skyhop-cli writes the same
results as text, CSV or JSON and the chart as a PNG file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME skyhop)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SKYHOP_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Text is laid out for the metrics of Liberation Sans and DejaVu Sans; the platform plugins
# live in libqt6gui6 and qt6-qpa-plugins.
set(SKYHOP_RUNTIME_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-qpa-plugins")
find_program(SKYHOP_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SKYHOP_DPKG_SHLIBDEPS)
  # Versions of the C++ and Qt libraries as the binaries really need them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${SKYHOP_RUNTIME_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libxcb1, libxcb-xkb1, ${SKYHOP_RUNTIME_DEPENDS}")
endif()

include(CPack)
