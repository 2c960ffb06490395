# What a configure needs of the machine, found as find_program finds a program, with the package
# that brings it named from packages.txt where it is missing:
#   kestrav_packages_of(VARIABLE NEED [TABLE PATH])
# sets VARIABLE to the package that brings NEED on each system that packages.txt (or the table
# at PATH, as the own checks give one) names one for, as "PACKAGE on SYSTEM, ...", in the table's
# order of systems; and
#   kestrav_require(VARIABLE NEED WHY [NAMES NAME...] [PATHS PATH...] [NO_DEFAULT_PATH])
# finds the program NEED, or the first of NAMES, into the cache VARIABLE, and where it is missing
# stops the configure, saying that WHY and which package to install, or that VARIABLE names it.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/read_table.cmake)

function(kestrav_packages_of variable need)
    cmake_parse_arguments(PARSE_ARGV 2 of "" "TABLE" "")
    if(NOT of_TABLE)
        set(of_TABLE packages)
    endif()
    kestrav_table(found ${of_TABLE} need WHERE need=${need})
    if(NOT found)
        message(FATAL_ERROR "packages.txt has no row for ${need}: add one")
    endif()
    # The systems' columns follow the need and what needs it.
    kestrav_table_columns(systems ${of_TABLE})
    list(SUBLIST systems 2 -1 systems)
    set(named "")
    foreach(system IN LISTS systems)
        kestrav_table(package ${of_TABLE} ${system} WHERE need=${need} PRESENT)
        if(package)
            list(APPEND named "${package} on ${system}")
        endif()
    endforeach()
    list(JOIN named ", " named)
    set(${variable} "${named}" PARENT_SCOPE)
endfunction()

function(kestrav_require variable need why)
    cmake_parse_arguments(PARSE_ARGV 3 find "NO_DEFAULT_PATH" "" "NAMES;PATHS")
    if(NOT find_NAMES)
        set(find_NAMES ${need})
    endif()
    set(where "")
    if(find_NO_DEFAULT_PATH)
        set(where NO_DEFAULT_PATH)
    endif()
    find_program(${variable} NAMES ${find_NAMES} PATHS ${find_PATHS} ${where})
    if(NOT ${variable})
        kestrav_packages_of(named ${need})
        message(FATAL_ERROR "${why}, and ${need} was not found: install it (${named}), or name "
            "it with -D${variable}=PATH.")
    endif()
endfunction()
