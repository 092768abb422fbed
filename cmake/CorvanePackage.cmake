# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install` installs.
set(_corvane_doc ${CMAKE_INSTALL_DATADIR}/doc/corvane)
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright DESTINATION ${_corvane_doc})

# The package's changelog, compressed reproducibly (no name, no time stamp in the gzip header).
find_program(CORVANE_GZIP gzip)
if(CORVANE_GZIP)
  set(_corvane_changelog ${CMAKE_BINARY_DIR}/install-files/changelog.gz)
  add_custom_command(
    OUTPUT ${_corvane_changelog}
    COMMAND ${CORVANE_GZIP} -9 -n -c ${CMAKE_SOURCE_DIR}/data/debian/changelog > ${_corvane_changelog}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/debian/changelog
    COMMENT "Compressing the package changelog")
  add_custom_target(corvane_changelog ALL DEPENDS ${_corvane_changelog})
  install(FILES ${_corvane_changelog} DESTINATION ${_corvane_doc})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Corvane developers")
set(CPACK_PACKAGE_CONTACT "The Corvane developers <corvane@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "nutrition diary with health calculators")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/corvane/corvane)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The Qt plugins the program loads at run time are not seen by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Corvane keeps a diary of what you eat: one day of eating in six meals, with
the energy, protein, carbohydrate, fat, saturated fat and cholesterol of
every entry, meal and day, compared with the intake recommended for you.
It prints a nutritional analysis, draws charts and offers calculators for
caloric need and expenditure, desirable weight, body mass index and target
heart rate, a weight control plan, a weight tracker and a diet tracker.

corvane-cli works on the same files from a terminal.")
include(CPack)
