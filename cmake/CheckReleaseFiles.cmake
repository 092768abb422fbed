# Runs the freedesktop and manual-page checkers over the files that get installed:
#   cmake -DSOURCE=... -DBUILD=... -P CheckReleaseFiles.cmake
# A checker that is not installed fails the check: scripts/setup.sh installs them all.
function(run_check what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "${what} failed (${result}):\n${out}${err}")
  else()
    message(STATUS "${what}: ok ${out}${err}")
  endif()
endfunction()

set(gen ${BUILD}/install-files)
run_check("desktop-file-validate" desktop-file-validate ${gen}/io.github.corvane.Corvane.desktop)
run_check("appstreamcli validate" appstreamcli validate --no-net
          ${SOURCE}/data/metainfo/io.github.corvane.Corvane.metainfo.xml)
run_check("xmllint of the MIME package" xmllint --noout ${gen}/corvane-quillet30.xml)
run_check("bash syntax of the completion" bash -n ${SOURCE}/data/completion/corvane-cli)
foreach(page corvane corvane-cli)
  # man prints the warnings of groff on its error stream; any of them is a fault of the page.
  # In the C locale, so a LANG naming a locale the machine lacks cannot add warnings of its own.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=
                          man --warnings -E UTF-8 -l ${gen}/${page}.1
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT result EQUAL 0 OR NOT err STREQUAL "")
    message(SEND_ERROR "man --warnings ${page}.1 (${result}):\n${err}")
  endif()
endforeach()
