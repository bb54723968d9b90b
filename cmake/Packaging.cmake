# The Debian package, made by ./scripts/package with CPack. It installs
# where the build was configured to (CMAKE_INSTALL_PREFIX, /usr for the
# package), so that the program finds itself installed.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME telvarin)
set(CPACK_PACKAGE_VENDOR "Orvane Software")
set(CPACK_PACKAGE_CONTACT "Telvarin developers <telvarin@orvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resident contact book and telephone dialer")
set(CPACK_PACKAGE_DESCRIPTION "Telvarin keeps groups of contacts in the tray and dials their numbers\n\
through a voice modem on a serial port or through the office phone system\n\
(SIP), which rings your own phone and connects it to the number. It also\n\
dials the tel: and callto: links of browsers and mail programs.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision of the package, as dist/debian/changelog names it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-open opens the mail and web links; groupadd makes the group; the
# call log's module needs Qt's SQLite driver, a plugin that shlibdeps cannot
# see (Qt SQL itself it sees in the module).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, passwd, libqt6sql6-sqlite")
# The alert sound's library is loaded when an alert first sounds, libXi
# when a screen edge is first watched and libXtst when the activation key is
# first pressed for the user, so shlibdeps cannot see them; without the first
# the display's bell rings instead, without the second the edge is looked at
# ten times a second, without the third that key is not passed on. The print,
# sync and calls modules' libraries it does see. Qt's own translations give
# the standard buttons the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra0, libxi6, libxtst6, qt6-translations-l10n")
# The sync keeps its password in the desktop's secret store, which one of
# these serves; without one, the sync says what to install.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-keyring | kwalletmanager")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orvane.com/")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

foreach(script postinst postrm)
  configure_file(${PROJECT_SOURCE_DIR}/dist/debian/${script}.in ${PROJECT_BINARY_DIR}/debian/${script} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  list(APPEND CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/${script})
endforeach()

# The files only a Debian package holds, put into the package's tree when
# CPack installs it there; `cmake --install` leaves them out.
set(TELVARIN_DEBIAN_CHANGELOG ${PROJECT_BINARY_DIR}/dist/changelog.Debian.gz)
set(TELVARIN_LINTIAN_OVERRIDES ${PROJECT_SOURCE_DIR}/dist/debian/lintian-overrides)
configure_file(${PROJECT_SOURCE_DIR}/dist/debian/install_debian_files.cmake.in
               ${PROJECT_BINARY_DIR}/debian/install_debian_files.cmake @ONLY)
set(CPACK_INSTALL_SCRIPTS ${PROJECT_BINARY_DIR}/debian/install_debian_files.cmake)

include(CPack)
