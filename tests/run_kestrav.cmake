# Runs kestrav once and checks all it did: standard output, standard error, exit status.
#   KESTRAV          the executable; EMULATOR, where set, the command that runs it
#   ARGUMENT_COUNT   0, 1 or 2: how many of ARGUMENT_1 and ARGUMENT_2 to pass (either may be empty)
#   EXPECTED_STATUS  the exit status it must return
#   GOLDEN           the file standard output must equal byte for byte, or
#   STDOUT_FILE      where standard output goes instead (such as /dev/full)
#   CAPTURE          the path, less its ending, of the files the streams are caught in
#   EXPECTED_STDERR_LINE  the one line standard error must hold; nothing where unset
#   DOS_TEXT         true where the executable writes DOS text: the expected line feeds become
#                    CR LF, and the banner's square (U+25A0 in the golden files) the byte 0xFE
cmake_minimum_required(VERSION 3.25)

# The streams go to files, compared in hexadecimal: output variables and a plain file(READ)
# would fold CR LF into LF.
set(command ${EMULATOR} ${KESTRAV})
if(NOT DEFINED STDOUT_FILE)
    set(STDOUT_FILE ${CAPTURE}.stdout)
endif()
set(capture OUTPUT_FILE ${STDOUT_FILE} ERROR_FILE ${CAPTURE}.stderr RESULT_VARIABLE actual_status)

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

file(READ ${CAPTURE}.stderr actual_stderr HEX)
set(expected_stdout "")
if(DEFINED GOLDEN)
    file(READ ${STDOUT_FILE} actual_stdout HEX)
    file(READ "${GOLDEN}" expected_stdout)
endif()
set(expected_stderr "")
if(DEFINED EXPECTED_STDERR_LINE)
    set(expected_stderr "${EXPECTED_STDERR_LINE}\n")
endif()
if(DOS_TEXT)
    string(ASCII 226 150 160 utf8_square)
    string(ASCII 254 cp437_square)
    string(REPLACE "${utf8_square}" "${cp437_square}" expected_stdout "${expected_stdout}")
    string(REPLACE "\n" "\r\n" expected_stdout "${expected_stdout}")
    string(REPLACE "\n" "\r\n" expected_stderr "${expected_stderr}")
endif()
string(HEX "${expected_stdout}" expected_stdout)
string(HEX "${expected_stderr}" expected_stderr)

set(failures "")
if(NOT "${actual_status}" STREQUAL "${EXPECTED_STATUS}")
    string(APPEND failures "exit status: expected ${EXPECTED_STATUS}, got ${actual_status}\n")
endif()
if(DEFINED GOLDEN)
    if(NOT "${actual_stdout}" STREQUAL "${expected_stdout}")
        file(READ ${STDOUT_FILE} shown)
        string(APPEND failures "standard output differs from ${GOLDEN}; got:\n[${shown}]\n"
                               "in hexadecimal:\n${actual_stdout}\nexpected:\n${expected_stdout}\n")
    endif()
endif()
if(NOT "${actual_stderr}" STREQUAL "${expected_stderr}")
    file(READ ${CAPTURE}.stderr shown)
    string(APPEND failures "standard error differs; got:\n[${shown}]\n"
                           "in hexadecimal:\n${actual_stderr}\nexpected:\n${expected_stderr}\n")
endif()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
