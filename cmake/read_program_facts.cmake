# The program's exit statuses, for the files of a platform that are not C++ and must name them:
# KESTRAV_EXIT_OK and the other statuses of src/entry.h as KESTRAV_EXIT_.... (The program's name
# is the project's, which the build hands the program too.)
file(STRINGS ${PROJECT_SOURCE_DIR}/src/entry.h statuses
    REGEX "constexpr int EXIT_[A-Z_]+ = [0-9]+;")
foreach(status IN LISTS statuses)
    string(REGEX MATCH "(EXIT_[A-Z_]+) = ([0-9]+)" status "${status}")
    set(KESTRAV_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
if(NOT DEFINED KESTRAV_EXIT_OK OR NOT DEFINED KESTRAV_EXIT_CANNOT_RUN)
    message(FATAL_ERROR "src/entry.h no longer names the program's statuses")
endif()
