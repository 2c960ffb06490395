# The table of packages (tests/support/packages.txt), read for a configure that stops for want of
# a tool or a library:
#   kestrav_packages_named(VARIABLE NEED)
# sets VARIABLE to the package that brings NEED on each system that has one, as
# "PACKAGE on SYSTEM, ...", in the table's order of systems.
include_guard(GLOBAL)
function(kestrav_packages_named variable need)
    set(table ${PROJECT_SOURCE_DIR}/tests/support/packages.txt)
    file(STRINGS ${table} systems REGEX "^# need ")
    file(STRINGS ${table} packages REGEX "^${need} ")
    if(NOT packages)
        message(FATAL_ERROR "packages.txt of tests/support has no row for ${need}")
    endif()
    string(REGEX REPLACE " +" ";" systems "${systems}")
    string(REGEX REPLACE " +" ";" packages "${packages}")
    # The systems' columns follow "# need for", the packages' the need and what needs it.
    list(SUBLIST systems 3 -1 systems)
    list(SUBLIST packages 2 -1 packages)
    set(named "")
    foreach(system package IN ZIP_LISTS systems packages)
        if(NOT package STREQUAL "-")
            list(APPEND named "${package} on ${system}")
        endif()
    endforeach()
    list(JOIN named ", " named)
    set(${variable} "${named}" PARENT_SCOPE)
endfunction()
