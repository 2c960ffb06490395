# The end-to-end harness, for the tests of every folder: kestrav_end_to_end runs the program
# once and checks all it did; kestrav_common_cases adds the table of cases every way of running
# the program passes alike; kestrav_full_device_cases adds the write errors on a full device.
# Each end-to-end test runs the built executable once, catching its streams in files below
# captured/, with the environment, the fixture and the kind of text that the platform's
# environment.cmake (where it has one) sets: dos_text ON where the program writes DOS text, CR LF
# line ends and code page 437's square; end_to_end_program, where the tests run the program
# through a command of the platform's, in place of the executable, under the emulator; and
# end_to_end_diagnosis, the settings under which the emulator says what it meets, for the second
# run of a case that failed (run_kestrav.cmake).
set(dos_text OFF)
set(end_to_end_diagnosis "")
set(end_to_end_environment "")
set(end_to_end_fixture "")
set(end_to_end_program "")
set(capture ${CMAKE_CURRENT_BINARY_DIR}/captured)
file(MAKE_DIRECTORY ${capture})
include(${CMAKE_CURRENT_LIST_DIR}/../${KESTRAV_PLATFORM}/environment.cmake OPTIONAL)

# Runs the program once, and checks its standard output against a golden file byte for byte
# (nothing, where GOLDEN is ""), its standard error against the line after STDERR (or nothing),
# and its exit status:
#   kestrav_end_to_end(NAME STATUS GOLDEN [STDERR LINE] [STDOUT_FILE PATH] [RUN_UNDER COMMAND]
#       [COMMAND_LINE TEXT LAUNCHER COMMAND] [PROGRAM COMMAND] [ENVIRONMENT VARIABLE=VALUE...]
#       [NEEDS NEED...] [INSTALL COMMAND] [FIXTURES FIXTURE...]
#       [ARGUMENTS_FILE PATH | -- ARGUMENT...])
# The arguments, those after -- or a file of them, one a line, reach the program one way on every
# platform (with_arguments.sh), as a list could not carry an empty one. STDOUT_FILE sends
# standard output elsewhere, unread; RUN_UNDER replaces the build's emulator; COMMAND_LINE is a
# Windows command line that LAUNCHER starts the program with; PROGRAM runs in place of the
# built program; NEEDS and INSTALL are kestrav_test's.
function(kestrav_end_to_end name status golden)
    # -- only ends the list before it: the arguments after it are read below.
    cmake_parse_arguments(PARSE_ARGV 3 test ""
        "STDERR;STDOUT_FILE;RUN_UNDER;COMMAND_LINE;LAUNCHER;PROGRAM;INSTALL;ARGUMENTS_FILE"
        "ENVIRONMENT;NEEDS;FIXTURES;--")
    set(case ${capture}/${name})
    # The arguments after --, each on its own line, from the call's own list, which keeps an
    # empty one where a CMake list cannot.
    if(NOT test_ARGUMENTS_FILE)
        set(test_ARGUMENTS_FILE ${case}.arguments)
        set(arguments "")
        set(after_marker OFF)
        math(EXPR last "${ARGC} - 1")
        foreach(at RANGE 3 ${last})
            if(after_marker)
                string(APPEND arguments "${ARGV${at}}\n")
            elseif(ARGV${at} STREQUAL "--")
                set(after_marker ON)
            endif()
        endforeach()
        file(WRITE ${test_ARGUMENTS_FILE} "${arguments}")
    endif()
    set(settings -DDOS_TEXT=${dos_text} -DEXPECTED_STATUS=${status} -DCAPTURE=${case}
        -DARGUMENTS_FILE=${test_ARGUMENTS_FILE} "-DDIAGNOSIS=${end_to_end_diagnosis}")
    if(NOT golden STREQUAL "")
        list(APPEND settings -DGOLDEN=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/golden/${golden})
    endif()
    if(test_STDOUT_FILE)
        list(APPEND settings -DSTDOUT_FILE=${test_STDOUT_FILE})
    endif()
    if(DEFINED test_COMMAND_LINE)
        file(WRITE ${case}.command-line "${test_COMMAND_LINE}")
        list(APPEND settings -DCOMMAND_LINE_FILE=${case}.command-line)
    endif()
    # A program of the test's own runs as it stands; RUN_UNDER replaces the build's emulator.
    set(emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
    if(test_PROGRAM)
        set(program ${test_PROGRAM})
        set(emulator "")
    elseif(end_to_end_program)
        set(program ${end_to_end_program})
    else()
        set(program $<TARGET_FILE:kestrav>)
    endif()
    if(test_RUN_UNDER)
        set(emulator "${test_RUN_UNDER}")
    endif()
    set(prefix "")
    if(test_NEEDS)
        kestrav_needs(prefix "${test_INSTALL}" ${test_NEEDS})
    endif()
    add_test(NAME end_to_end.${name} COMMAND ${prefix} ${CMAKE_COMMAND} ${settings}
        "-DEXPECTED_STDERR_LINE=${test_STDERR}" "-DKESTRAV=${program}" "-DEMULATOR=${emulator}"
        "-DLAUNCHER=${test_LAUNCHER}" -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/run_kestrav.cmake)
    set_tests_properties(end_to_end.${name} PROPERTIES
        ENVIRONMENT "${end_to_end_environment};${test_ENVIRONMENT}"
        FIXTURES_REQUIRED "${end_to_end_fixture};${test_FIXTURES}")
    kestrav_may_skip(end_to_end.${name})
endfunction()

# The cases that every way of running the program must pass alike, from the table cases.txt,
# each test's name after the prefix given, with the options given (of kestrav_end_to_end). A line
# of the table is a case, a comment (#) or blank; any other stops the configure, naming it. A
# case is its name, its exit status, its golden file (- for none), and its arguments, each in
# double quotes.
set(common_cases ${CMAKE_CURRENT_LIST_DIR}/cases.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${common_cases})
# Each line of the file, every blank one too, with stand-ins for what a list would read
# otherwise, which the arguments get back.
file(READ ${common_cases} lines)
string(ASCII 1 semicolon)
string(ASCII 2 opening)
string(ASCII 3 closing)
string(REPLACE ";" "${semicolon}" lines "${lines}")
string(REPLACE "[" "${opening}" lines "${lines}")
string(REPLACE "]" "${closing}" lines "${lines}")
string(REGEX REPLACE "\n$" "" lines "${lines}")
string(REPLACE "\n" ";" lines "${lines}")
set(common_cases "")
set(number 0)
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^(#.*)?$")
        continue()
    elseif(NOT line MATCHES "^[a-z_0-9]+ +[0-9]+ +[^ ]+( +\"[^\"]*\")*$")
        message(FATAL_ERROR "cases.txt, line ${number}: a case is NAME STATUS GOLDEN "
            "\"ARGUMENT\"..., its name in small letters, digits and _: ${line}")
    endif()
    list(APPEND common_cases "${line}")
endforeach()
function(kestrav_common_cases prefix)
    foreach(row IN LISTS common_cases)
        string(REGEX MATCH "^([a-z_0-9]+) +([0-9]+) +([^ ]+)" head "${row}")
        set(case ${CMAKE_MATCH_1})
        set(name ${prefix}${case})
        set(status ${CMAKE_MATCH_2})
        set(golden ${CMAKE_MATCH_3})
        string(REGEX MATCHALL "\"[^\"]*\"" quoted "${row}")
        if(golden STREQUAL "-")
            set(golden "")
        elseif(NOT EXISTS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/golden/${golden})
            message(FATAL_ERROR "cases.txt: the case ${case} names the golden file "
                "${golden}, which tests/common/golden/ does not hold: write it there, byte for "
                "byte what the program must write (doc/contributing.md says how)")
        endif()
        set(arguments "")
        foreach(argument IN LISTS quoted)
            string(REGEX REPLACE "^\"(.*)\"$" "\\1" argument "${argument}")
            string(APPEND arguments "${argument}\n")
        endforeach()
        string(REPLACE "${semicolon}" ";" arguments "${arguments}")
        string(REPLACE "${opening}" "[" arguments "${arguments}")
        string(REPLACE "${closing}" "]" arguments "${arguments}")
        file(WRITE ${capture}/${name}.arguments "${arguments}")
        kestrav_end_to_end(${name} ${status} "${golden}" ${ARGN}
            ARGUMENTS_FILE ${capture}/${name}.arguments)
    endforeach()
endfunction()

# Every outcome's text is lost on a full device, and each must say so on standard error; the
# options given (of kestrav_end_to_end) go to each, and the names get the suffix given. Not every
# Unix has a full device (macOS and the BSDs have none).
set(full_device NEEDS /dev/full)
function(kestrav_full_device_cases suffix)
    foreach(case "usage" "report;1M" "refusal;2001M")
        list(POP_FRONT case outcome)
        kestrav_end_to_end(write_error_${outcome}${suffix} 3 "" STDOUT_FILE /dev/full ${ARGN}
            ${full_device} STDERR "kestrav: write error: No space left on device" -- ${case})
    endforeach()
endfunction()
