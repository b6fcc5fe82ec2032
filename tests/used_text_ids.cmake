# Reads the text ids the sources listed in LIST use into OUT, a .ts file of ids alone (lupdate).
# The code gives no English beside an id, and lupdate's C++ reader does not follow every definition:
# those two warnings are dropped; any other message it prints is shown and a failure stops the build.
file(REMOVE ${OUT})
execute_process(COMMAND ${LUPDATE} -silent -locations none @${LIST} -ts ${OUT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "lupdate warning: Message with id '[^']*' has no source\\.\n?" "" err "${err}")
string(REGEX REPLACE "[^\n]*: Ignoring definition of undeclared qualified class\n?" "" err "${err}")
string(STRIP "${err}" err)
if(NOT "${out}${err}" STREQUAL "")
  message("${out}${err}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc})")
endif()
