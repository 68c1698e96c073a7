# Runs a program and shows its output only when it fails (cmake -P, with
# -DPROGRAM=<path> and -DARGS=<arguments separated by ";">).
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${rc}):\n${out}${err}")
endif()
