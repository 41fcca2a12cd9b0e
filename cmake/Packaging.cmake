# A Debian package of what `cmake --install` puts in place: the two programs,
# the desktop entry, the .lib MIME type and the icon.
#   cpack -G DEB   (from the build directory)
set(CPACK_PACKAGE_NAME gorvane)
set(CPACK_PACKAGE_VENDOR "Gorvane")
set(CPACK_PACKAGE_CONTACT "Gorvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Gorvane keeps Renju game libraries (RenLib .lib trees with comments and board texts), proves wins by fours and threes with its VCF/VCT solver and grows the libraries with it. gorvane is the Qt workbench, gorvane-cli the command-line front end.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries come from dpkg-shlibdeps; Qt's platform plugins are
# loaded at run time, so their package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Chinese menus need a CJK font; xdg-utils sets the .lib association.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, xdg-utils")
include(CPack)
