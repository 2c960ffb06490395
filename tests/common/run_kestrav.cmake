# Runs kestrav once and checks all it did: standard output, standard error, exit status.
#   cmake -D... -P run_kestrav.cmake
#   KESTRAV          the executable; EMULATOR, where set, the command that runs it
#   ARGUMENTS_FILE   the case file of its arguments, one a line (with_arguments.sh)
#   COMMAND_LINE_FILE  in place of the arguments, a file holding a Windows command line in UTF-8
#                    (a 3-byte sequence may stand for a lone surrogate), which LAUNCHER starts
#                    KESTRAV with
#   EXPECTED_STATUS  the exit status it must return
#   GOLDEN           the file standard output must equal byte for byte; nothing where unset
#   STDOUT_FILE      where standard output goes instead, unread (such as /dev/full)
#   CAPTURE          the path, less its ending, of the files the streams are caught in
#   EXPECTED_STDERR_LINE  the one line standard error must hold; nothing where empty
#   DOS_TEXT         true where the executable writes DOS text: the expected line feeds become
#                    CR LF, and the banner's square (U+25A0 in the golden files) the byte 0xFE
cmake_minimum_required(VERSION 3.25)

# The streams go to files, compared in hexadecimal: output variables and a plain file(READ)
# would fold CR LF into LF.
if(NOT DEFINED STDOUT_FILE)
    set(STDOUT_FILE ${CAPTURE}.stdout)
endif()
set(command ${KESTRAV})
if(DEFINED COMMAND_LINE_FILE)
    set(command ${LAUNCHER} ${KESTRAV} ${COMMAND_LINE_FILE})
endif()
execute_process(
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/with_arguments.sh ${ARGUMENTS_FILE} ${EMULATOR} ${command}
    OUTPUT_FILE ${STDOUT_FILE} ERROR_FILE ${CAPTURE}.stderr
    RESULT_VARIABLE actual_status)
file(READ ${CAPTURE}.stderr actual_stderr HEX)
set(expected_stdout "")
if(DEFINED GOLDEN)
    file(READ "${GOLDEN}" expected_stdout)
endif()
set(expected_stderr "")
if(NOT EXPECTED_STDERR_LINE STREQUAL "")
    set(expected_stderr "${EXPECTED_STDERR_LINE}\n")
endif()
if(DOS_TEXT)
    include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/make_dos_text.cmake)
    kestrav_as_dos_text(expected_stdout)
    kestrav_as_dos_text(expected_stderr)
endif()
string(HEX "${expected_stdout}" expected_stdout)
string(HEX "${expected_stderr}" expected_stderr)

include(${CMAKE_CURRENT_LIST_DIR}/show_difference.cmake)
set(failures "")
if(NOT "${actual_status}" STREQUAL "${EXPECTED_STATUS}")
    string(APPEND failures "exit status: expected ${EXPECTED_STATUS}, got ${actual_status}\n")
endif()
if(STDOUT_FILE STREQUAL "${CAPTURE}.stdout")
    file(READ ${STDOUT_FILE} actual_stdout HEX)
    if(NOT "${actual_stdout}" STREQUAL "${expected_stdout}")
        kestrav_show_difference(shown "${expected_stdout}" "${actual_stdout}")
        string(APPEND failures "standard output differs from ${GOLDEN}:\n${shown}")
    endif()
endif()
if(NOT "${actual_stderr}" STREQUAL "${expected_stderr}")
    kestrav_show_difference(shown "${expected_stderr}" "${actual_stderr}")
    string(APPEND failures "standard error differs:\n${shown}")
elseif(failures)
    kestrav_hex_lines(lines "${actual_stderr}")
    set(shown "")
    foreach(line IN LISTS lines)
        kestrav_visible(line "${line}")
        string(APPEND shown "  ${line}\n")
    endforeach()
    string(APPEND failures "standard error, as meant:\n${shown}")
endif()
if(failures AND DIAGNOSIS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${DIAGNOSIS}
            ${CMAKE_CURRENT_LIST_DIR}/with_arguments.sh ${ARGUMENTS_FILE} ${EMULATOR} ${command}
        OUTPUT_QUIET ERROR_VARIABLE said RESULT_VARIABLE again)
    string(APPEND failures "a second run, with ${DIAGNOSIS}, ended with ${again}, and the \
emulator and the program said on standard error:\n${said}")
endif()
# The report stands as it is written, which CMake's error messages would fill and indent.
if(failures)
    message(NOTICE "${failures}")
    message(FATAL_ERROR "the run of ${KESTRAV} is not what its case meant")
endif()
