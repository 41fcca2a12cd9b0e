# The manual pages and the package's documentation, installed by
# `cmake --install` as by the package: gzip -9n, as Debian wants them.
find_program(GORVANE_GZIP gzip REQUIRED)
set(GORVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/gorvane)
set(gorvane_compressed)
foreach(pair "man/gorvane.1:gorvane.1" "man/gorvane-cli.1:gorvane-cli.1" "debian/changelog:changelog")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  set(copy ${PROJECT_BINARY_DIR}/doc/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/doc/${source} ${copy}
    COMMAND ${GORVANE_GZIP} -9nf ${copy}
    DEPENDS ${PROJECT_SOURCE_DIR}/doc/${source}
    VERBATIM)
  list(APPEND gorvane_compressed ${copy}.gz)
endforeach()
add_custom_target(gorvane_docs ALL DEPENDS ${gorvane_compressed})
install(FILES ${PROJECT_BINARY_DIR}/doc/gorvane.1.gz ${PROJECT_BINARY_DIR}/doc/gorvane-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A native package's changelog is changelog.gz.
install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz doc/debian/copyright DESTINATION ${GORVANE_DOC_DIR})

# A Debian package of what `cmake --install` puts in place: the two programs,
# their manual pages, the desktop entry, the .lib MIME type and the icon.
#   cpack -G DEB   (from the build directory)
set(CPACK_PACKAGE_NAME gorvane)
set(CPACK_PACKAGE_VENDOR "Gorvane")
set(CPACK_PACKAGE_CONTACT "Gorvane developers <maintainers@gorvane.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/gorvane/gorvane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Renju workbench with a VCF/VCT solver and game libraries")
# dpkg's extended description: lines of at most 80 characters, each begun
# with a blank by CPack.
set(CPACK_PACKAGE_DESCRIPTION [=[
Gorvane is a workbench for Renju, five in a row on a 15x15 board where
Black may not make an overline, a double four or a double three.
It keeps game-record libraries (RenLib .lib trees with comments and board
texts), proves wins by fours and threes with its VCF/VCT solver, grows the
libraries with it and exports forum codes.
.
gorvane is the Qt workbench window, in Chinese or English; gorvane-cli is
the command-line front end to the rules, the solver and the libraries.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# "games" would want the programs in /usr/games; an analysis workbench fits "misc".
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The shared libraries come from dpkg-shlibdeps; Qt's platform plugins are
# loaded at run time, so their package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Chinese texts need a CJK font; Qt's Chinese catalogue covers the rarer
# texts of its choosers; xdg-utils sets the .lib association from the desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n, xdg-utils")
include(CPack)
