# Checks that the DOS build compiled everything from the source tree's headers and the
# compiler's own freestanding ones alone: every file that a dependency file of the compiler names
# lies below SOURCE_DIR or COMPILER_HEADERS (but in native/, the host's program).
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DCOMPILER_HEADERS=... -P check_headers.cmake
file(GLOB_RECURSE depfiles "${BUILD_DIR}/*.d")
# The native program that the release zip's test compares with is built below native/, for the
# host.
list(FILTER depfiles EXCLUDE REGEX "^${BUILD_DIR}/native/")
list(LENGTH depfiles count)
if(count EQUAL 0)
    message(FATAL_ERROR "no dependency file below ${BUILD_DIR}: build it first")
endif()
set(foreign "")
foreach(depfile IN LISTS depfiles)
    file(READ "${depfile}" text)
    # "target: file file \" lines; a blank in a path is written "\ ".
    string(REPLACE "\\ " "\t" text "${text}")
    string(REGEX REPLACE "\\\\\n|\n" " " text "${text}")
    string(REGEX REPLACE "^[^:]*: " "" text "${text}")
    separate_arguments(files UNIX_COMMAND "${text}")
    foreach(file IN LISTS files)
        string(REPLACE "\t" " " file "${file}")
        string(FIND "${file}" "${SOURCE_DIR}/" in_source)
        string(FIND "${file}" "${COMPILER_HEADERS}/" in_compiler)
        if(IS_ABSOLUTE "${file}" AND NOT in_source EQUAL 0 AND NOT in_compiler EQUAL 0)
            list(APPEND foreign "${file}")
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES foreign)
if(foreign)
    list(JOIN foreign "\n  " foreign)
    message(FATAL_ERROR "the DOS build read headers from elsewhere:\n  ${foreign}")
endif()
message(STATUS "${count} objects compiled from the source tree's headers and ${COMPILER_HEADERS}")
