# Fails while a text the user sees has no translation: runs lupdate over the program's sources
# (with the build's include paths, so every text gets its class as context) into a copy of each
# committed .ts file and looks for unfinished entries.
#   cmake -DSOURCE=... -DLUPDATE=... -DPROJECT_IN=... -DGENERATOR=... -DWORK=... -P CheckTranslations.cmake
file(GLOB ts_files ${SOURCE}/translations/*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no translations in ${SOURCE}/translations")
endif()
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${WORK}/project.json -P ${GENERATOR}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "could not write the lupdate project")
endif()
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  configure_file(${ts} ${WORK}/${name} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -project ${WORK}/project.json -ts ${WORK}/${name}
                          -no-obsolete -locations none -silent
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${out}${err}")
  endif()
  file(READ ${WORK}/${name} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\"" missing "${text}")
  list(LENGTH missing count)
  if(count GREATER 0)
    string(REGEX REPLACE "[ \t\r\n]*<translation type=\"unfinished\"" "" listed "${missing}")
    string(REPLACE ";" "\n" listed "${listed}")
    message(SEND_ERROR "${name}: ${count} text(s) without a translation "
                       "(build the update_translations target, then translate them):\n${listed}")
  endif()
endforeach()
