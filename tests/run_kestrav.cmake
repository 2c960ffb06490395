# Runs kestrav once and checks all it did: standard output, standard error, exit status.
#   KESTRAV          the executable; EMULATOR, where set, the command that runs it
#   ARGUMENT_COUNT   0, 1 or 2: how many of ARGUMENT_1 and ARGUMENT_2 to pass (either may be empty)
#   EXPECTED_STATUS  the exit status it must return
#   GOLDEN           the file standard output must equal byte for byte, or
#   STDOUT_FILE      where standard output goes instead (such as /dev/full)
#   EXPECTED_STDERR_LINE  the one line standard error must hold; nothing where unset
cmake_minimum_required(VERSION 3.25)

set(command ${EMULATOR} ${KESTRAV})
if(DEFINED STDOUT_FILE)
    set(output OUTPUT_FILE ${STDOUT_FILE})
else()
    set(output OUTPUT_VARIABLE actual_stdout)
endif()
set(capture ${output} ERROR_VARIABLE actual_stderr RESULT_VARIABLE actual_status)

# Each argument is quoted on its own line so that an empty one is still passed.
if(ARGUMENT_COUNT EQUAL 0)
    execute_process(COMMAND ${command} ${capture})
elseif(ARGUMENT_COUNT EQUAL 1)
    execute_process(COMMAND ${command} "${ARGUMENT_1}" ${capture})
elseif(ARGUMENT_COUNT EQUAL 2)
    execute_process(COMMAND ${command} "${ARGUMENT_1}" "${ARGUMENT_2}" ${capture})
else()
    message(FATAL_ERROR "ARGUMENT_COUNT must be 0, 1 or 2, not '${ARGUMENT_COUNT}'")
endif()

set(failures "")
if(NOT "${actual_status}" STREQUAL "${EXPECTED_STATUS}")
    string(APPEND failures "exit status: expected ${EXPECTED_STATUS}, got ${actual_status}\n")
endif()
if(DEFINED GOLDEN)
    file(READ "${GOLDEN}" expected_stdout)
    if(NOT "${actual_stdout}" STREQUAL "${expected_stdout}")
        string(APPEND failures "standard output differs from ${GOLDEN}; got:\n"
                               "[${actual_stdout}]\nexpected:\n[${expected_stdout}]\n")
    endif()
endif()
set(expected_stderr "")
if(DEFINED EXPECTED_STDERR_LINE)
    set(expected_stderr "${EXPECTED_STDERR_LINE}\n")
endif()
if(NOT "${actual_stderr}" STREQUAL "${expected_stderr}")
    string(APPEND failures "standard error: expected [${expected_stderr}], got [${actual_stderr}]\n")
endif()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
