# The one rule for a test whose tools are missing (needs.sh): what the test runs is prefixed by
# this, with the command that installs what it needs and what it needs (commands' names, or
# paths), and read when the test runs. Such a test is skipped where one is missing, except where
# KESTRAV_STRICT is set, as CI sets it: there it fails.
# Every command a test needs has its row in packages.txt, which names its package.
set(needs_tool ${CMAKE_CURRENT_LIST_DIR}/needs.sh)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/read_table.cmake)
kestrav_table(KESTRAV_NEEDS_NAMED packages need)
function(kestrav_needs variable install)
    if(install STREQUAL "")
        set(install -)
    endif()
    foreach(need IN LISTS ARGN)
        string(REPLACE "|" ";" alternatives "${need}")
        foreach(alternative IN LISTS alternatives)
            if(NOT alternative MATCHES "[/$]" AND NOT alternative IN_LIST KESTRAV_NEEDS_NAMED)
                message(FATAL_ERROR "A test needs ${alternative}, for which packages.txt has no "
                    "row: add one")
            endif()
        endforeach()
    endforeach()
    set(${variable} ${needs_tool} "${install}" ${ARGN} -- PARENT_SCOPE)
endfunction()

# A skipped test writes what it lacked, and how to get it, to a file of its own below skipped/,
# and CTest lists them all after the tests, as it lists their names (CTestCustom.cmake).
set(skipped ${CMAKE_BINARY_DIR}/skipped)
configure_file(${CMAKE_CURRENT_LIST_DIR}/CTestCustom.cmake.in ${CMAKE_BINARY_DIR}/CTestCustom.cmake
    @ONLY)
function(kestrav_may_skip name)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "KESTRAV_SKIPPED=${skipped}/${name}")
    set_property(TEST ${name} PROPERTY SKIP_RETURN_CODE 77)
endfunction()

# add_test's NAME and COMMAND, the command run where every one of NEEDS is there and skipped or
# failed by the rule above where one is not.
function(kestrav_test name)
    cmake_parse_arguments(PARSE_ARGV 1 test "" "INSTALL" "NEEDS;COMMAND")
    set(prefix "")
    if(test_NEEDS)
        kestrav_needs(prefix "${test_INSTALL}" ${test_NEEDS})
    endif()
    add_test(NAME ${name} COMMAND ${prefix} ${test_COMMAND})
    kestrav_may_skip(${name})
endfunction()
