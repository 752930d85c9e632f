# `make package`: a Debian package of what `make install` installs. Its dependencies are
# worked out from the libraries the programs really link (dpkg-shlibdeps), not listed by hand,
# but for Qt's translations, which nothing links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gryt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Gryt developers <gryt@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (its dialogs' buttons) in the languages Gryt speaks: no library pulls them in.
# dpkg-shlibdeps adds the libraries' packages to this list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "${PROJECT_DESCRIPTION}\n Gryt is a sandbox of falling grains: paint walls, colours and two kinds of\n grain into a world of cells and watch the grains pour, pile up and run\n through a barrier that opens by itself. gryt-cli runs worlds without a window,\n and previews .gryt files for file managers. Example worlds are included.")
set(CPACK_STRIP_FILES ON)
include(CPack)
