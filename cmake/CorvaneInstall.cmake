# Installs the program system-wide: both executables, the desktop entry, the MIME type of diary
# files, the icons, the AppStream metadata, the manual pages, the shell completion and the
# licence. The program also registers itself per user at start; these files make it known to
# every user of the machine. `cpack -G DEB` packages the same files.
include(GNUInstallDirs)

set(_corvane_id io.github.corvane.Corvane)
set(_corvane_data ${CMAKE_SOURCE_DIR}/data)
set(_corvane_icons ${CMAKE_SOURCE_DIR}/src/gui/app/resources/icons)
set(_corvane_gen ${CMAKE_BINARY_DIR}/install-files)
file(MAKE_DIRECTORY ${_corvane_gen})

# The metadata's newest release must be the build's version: one version everywhere.
file(READ ${_corvane_data}/metainfo/${_corvane_id}.metainfo.xml _corvane_metainfo)
string(REGEX MATCH "<release version=\"([^\"]+)\"" _corvane_release "${_corvane_metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest release in ${_corvane_id}.metainfo.xml is '${CMAKE_MATCH_1}', "
                      "the project's version is '${PROJECT_VERSION}': give both the same version.")
endif()

install(TARGETS corvane corvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Desktop entry and MIME package come from the functions the program registers itself with.
add_executable(corvane_desktop_files_generator ${CMAKE_SOURCE_DIR}/tools/desktop/GenerateDesktopFiles.cpp)
target_link_libraries(corvane_desktop_files_generator PRIVATE corvane_io)
set_target_properties(corvane_desktop_files_generator PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
set(_corvane_desktop_file ${_corvane_gen}/${_corvane_id}.desktop)
set(_corvane_mime_file ${_corvane_gen}/corvane-quillet30.xml)
add_custom_command(
  OUTPUT ${_corvane_desktop_file} ${_corvane_mime_file}
  COMMAND corvane_desktop_files_generator corvane ${_corvane_desktop_file} ${_corvane_mime_file}
  DEPENDS corvane_desktop_files_generator
  COMMENT "Writing the desktop entry and the MIME package"
  VERBATIM)

# PNG icons at the hicolor theme's usual sizes, beside the scalable one.
set(_corvane_icon_sizes 16 22 24 32 48 64 128 256)
add_executable(corvane_icon_renderer ${CMAKE_SOURCE_DIR}/tools/icons/RenderIcons.cpp)
target_link_libraries(corvane_icon_renderer PRIVATE Qt6::Gui Qt6::Svg)
set(_corvane_pngs)
foreach(size ${_corvane_icon_sizes})
  list(APPEND _corvane_pngs ${_corvane_gen}/icon-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${_corvane_pngs}
  COMMAND corvane_icon_renderer ${_corvane_icons}/corvane.svg ${_corvane_gen}/icon- ${_corvane_icon_sizes}
  DEPENDS corvane_icon_renderer ${_corvane_icons}/corvane.svg
  COMMENT "Rendering the program's icon"
  VERBATIM)

# Manual pages from the programs' own --help and --version, with the sections help2man cannot know.
find_program(CORVANE_HELP2MAN help2man)
set(_corvane_manpages)
if(CORVANE_HELP2MAN)
  foreach(program corvane corvane-cli)
    set(page ${_corvane_gen}/${program}.1)
    # Compressed without name or time stamp, as the package tools want them.
    add_custom_command(
      OUTPUT ${page} ${page}.gz
      COMMAND ${CORVANE_HELP2MAN} --no-info --no-discard-stderr --section=1
              --include=${_corvane_data}/man/${program}.h2m --output=${page} $<TARGET_FILE:${program}>
      COMMAND gzip -9 -n -f -k ${page}
      DEPENDS ${program} ${_corvane_data}/man/${program}.h2m
      COMMENT "Writing the manual page of ${program}"
      VERBATIM)
    list(APPEND _corvane_manpages ${page}.gz)
  endforeach()
  install(FILES ${_corvane_manpages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "help2man not found: no manual pages (scripts/setup.sh installs it)")
endif()

add_custom_target(corvane_install_files ALL
  DEPENDS ${_corvane_desktop_file} ${_corvane_mime_file} ${_corvane_pngs} ${_corvane_manpages})

install(FILES ${_corvane_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_corvane_mime_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${_corvane_icons}/corvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${_corvane_id}.svg)
foreach(size ${_corvane_icon_sizes})
  install(FILES ${_corvane_gen}/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${_corvane_id}.png)
endforeach()
install(FILES ${_corvane_icons}/application-x-quillet30.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
install(FILES ${_corvane_data}/metainfo/${_corvane_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_corvane_data}/completion/corvane-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# Refresh the desktop's caches when installing into a live system: not into a staging DESTDIR,
# nor into the staging folder of a package (there the package system's triggers do it).
install(CODE [[
  if((NOT DEFINED ENV{DESTDIR} OR "$ENV{DESTDIR}" STREQUAL "") AND NOT CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/")
    find_program(_update_mime update-mime-database)
    if(_update_mime)
      execute_process(COMMAND ${_update_mime} "${CMAKE_INSTALL_PREFIX}/share/mime" OUTPUT_QUIET ERROR_QUIET)
    endif()
    find_program(_update_desktop update-desktop-database)
    if(_update_desktop)
      execute_process(COMMAND ${_update_desktop} "${CMAKE_INSTALL_PREFIX}/share/applications" OUTPUT_QUIET ERROR_QUIET)
    endif()
  endif()
]])

include(CorvanePackage)

# The screenshots of the metadata, taken from the program offscreen (not installed):
#   cmake --build build --target corvane_screenshots && build/corvane_screenshots data/screenshots
add_executable(corvane_screenshots EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/screenshots/TakeScreenshots.cpp)
target_link_libraries(corvane_screenshots PRIVATE corvane_gui)
set_target_properties(corvane_screenshots PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
