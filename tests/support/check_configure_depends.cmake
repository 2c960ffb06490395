# Checks that the build runs its configure again when a file it reads changes: each file of READ
# must be among the files the generated build system lists in LIST (CMakeFiles/Makefile.cmake)
# as those the configure depends on.
#   cmake -DLIST=PATH -DREAD=PATH;... -P check_configure_depends.cmake
cmake_minimum_required(VERSION 3.25)
include(${LIST})
set(missing "")
foreach(file IN LISTS READ)
    if(NOT file IN_LIST CMAKE_MAKEFILE_DEPENDS)
        list(APPEND missing ${file})
    endif()
endforeach()
if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "A change to ${missing} does not make the configure run again")
endif()
message(STATUS "A change to any of the files the configure reads makes it run again")
