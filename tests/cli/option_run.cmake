# Starts the program with one command-line option in an empty folder (its program folder inside
# it) and checks the exit code, the text printed, and that not a single file was made.
# Variables: PROGRAM, OPTION, WORK, EXPECTED_CODE, EXPECTED_TEXT (a regular expression).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "TAMAREL_HOME=${WORK}/home" "${PROGRAM}" "${OPTION}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
file(GLOB_RECURSE left LIST_DIRECTORIES true "${WORK}/*")
file(REMOVE_RECURSE "${WORK}")
if(NOT code STREQUAL EXPECTED_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED_CODE}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECTED_TEXT}")
  message(FATAL_ERROR "printed:\n${out}${err}\nexpected to match: ${EXPECTED_TEXT}")
endif()
if(left)
  message(FATAL_ERROR "files made: ${left}")
endif()
