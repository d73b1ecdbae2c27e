# Where Skyhop's files go when installed, and the Debian package built from them (make package).
# The programs install themselves (src/app, src/cli); this adds the desktop entry, the icons,
# the software-centre metadata, the bash completion, the manual pages and the documentation.
include(GNUInstallDirs)

set(SKYHOP_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

install(FILES ${SKYHOP_PACKAGING_DIR}/skyhop.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SKYHOP_PACKAGING_DIR}/skyhop.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The PNGs were rendered once from skyhop.svg with `rsvg-convert -w N -h N skyhop.svg
# -o skyhop-N.png` and are kept in the repository, so building needs no SVG converter.
# Render them again whenever the SVG changes.
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${SKYHOP_PACKAGING_DIR}/skyhop-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME skyhop.png)
endforeach()
install(FILES ${SKYHOP_PACKAGING_DIR}/org.example.skyhop.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SKYHOP_PACKAGING_DIR}/skyhop-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME skyhop-cli)

set(SKYHOP_PACKAGE_CONTACT "Skyhop developers <skyhop@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

# Not CMAKE_INSTALL_DOCDIR: that takes the project's capitalised name.
set(SKYHOP_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/skyhop)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${SKYHOP_DOC_DIR})

# The copyright file in Debian's machine-readable format, its licence text taken from LICENSE
# (everything below the copyright line), one space in, blank lines as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE SKYHOP_LICENSE_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX REPLACE "^.*Copyright[^\n]*\n\n" "" SKYHOP_LICENSE_TEXT "${SKYHOP_LICENSE_TEXT}")
string(STRIP "${SKYHOP_LICENSE_TEXT}" SKYHOP_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" SKYHOP_LICENSE_TEXT "${SKYHOP_LICENSE_TEXT}")
string(REPLACE "\n" "\n " SKYHOP_LICENSE_TEXT " ${SKYHOP_LICENSE_TEXT}")
configure_file(${SKYHOP_PACKAGING_DIR}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/copyright DESTINATION ${SKYHOP_DOC_DIR})

# Manual pages carry the version; they and the Debian changelog are installed compressed, as
# Debian wants them (-n: no name or time stamp, so the same source gives the same bytes).
set(SKYHOP_MAN_PAGES ${CMAKE_CURRENT_BINARY_DIR}/packaging/skyhop-cli.1
                     ${CMAKE_CURRENT_BINARY_DIR}/packaging/skyhop.1)
set(SKYHOP_COMPRESSED)
foreach(page ${SKYHOP_MAN_PAGES})
  get_filename_component(name ${page} NAME)
  configure_file(${SKYHOP_PACKAGING_DIR}/${name}.in ${page} @ONLY)
  list(APPEND SKYHOP_COMPRESSED ${page})
endforeach()
list(APPEND SKYHOP_COMPRESSED ${SKYHOP_PACKAGING_DIR}/changelog)
set(SKYHOP_COMPRESSED_OUTPUTS)
foreach(file ${SKYHOP_COMPRESSED})
  get_filename_component(name ${file} NAME)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${output}
                     COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh ${file} ${output}
                     DEPENDS ${file} VERBATIM)
  list(APPEND SKYHOP_COMPRESSED_OUTPUTS ${output})
endforeach()
add_custom_target(skyhop_compressed_docs ALL DEPENDS ${SKYHOP_COMPRESSED_OUTPUTS})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/skyhop.1.gz
              ${CMAKE_CURRENT_BINARY_DIR}/packaging/skyhop-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${SKYHOP_DOC_DIR} RENAME changelog.Debian.gz)

# The Debian package: skyhop_<version>-<release>_<arch>.deb, installed under /usr. The release
# counts packages of one version; packaging/changelog names the newest.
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
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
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

# Files of the package alone, not of `cmake --install`: lintian's overrides, each with its reason.
set(CPACK_INSTALLED_DIRECTORIES "${SKYHOP_PACKAGING_DIR}/deb;.")

# CPack gives any package with shared objects under /usr/lib maintainer scripts that run
# ldconfig. The modules are private, loaded by path, so the package goes without them; with no
# postrm either, `apt-get remove` leaves nothing behind.
set(CPACK_POST_BUILD_SCRIPTS ${SKYHOP_PACKAGING_DIR}/DropLdconfigScripts.cmake)

include(CPack)
