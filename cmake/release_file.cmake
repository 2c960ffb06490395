# Makes one release file of a build, by its declaration ENTRY of release-files.cmake, into the
# folder INTO, working in the scratch folder SCRATCH, which release.cmake removes after it; fails
# where the file holds otherwise than its packing list, and writes that list, with the file's
# folder in place of {folder}, to SCRATCH/members.txt:
#   cmake -DBUILD=DIR -DENTRY=DECLARATION -DINTO=DIR -DSCRATCH=DIR -P release_file.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/release_members.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/deb_installed_size.cmake)
string(REPLACE "|" ";" entry "${ENTRY}")
set(at 0)
foreach(field name generator components from tools members)
    list(GET entry ${at} ${field})
    string(REPLACE "," ";" ${field} "${${field}}")
    math(EXPR at "${at} + 1")
endforeach()
# The file's name less its ending, which its one folder is named by.
string(REGEX REPLACE "\\.(tar\\.gz|tgz|zip|deb|rpm|wasm)$" "" stem "${name}")
list(TRANSFORM members REPLACE "{folder}" "${stem}")
set(made ${INTO}/${name})

if(generator STREQUAL "FILE")
    file(COPY_FILE ${from} ${made})
    file(CHMOD ${made} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
elseif(generator STREQUAL "SOURCE")
    # The commit's tracked files, below the folder, with the modes git keeps and no write bit
    # but the owner's.
    list(GET tools 0 git)
    list(GET tools 1 gzip)
    execute_process(
        COMMAND ${git} -c tar.umask=0022 archive --format=tar --prefix=${stem}/ HEAD
        COMMAND ${gzip} -9n
        WORKING_DIRECTORY ${from} OUTPUT_FILE ${made} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${git} -c core.quotePath=false ls-tree -r --name-only HEAD
        WORKING_DIRECTORY ${from} OUTPUT_VARIABLE tracked COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" tracked "${tracked}")
    string(REPLACE "\n" ";" members "${tracked}")
    list(TRANSFORM members PREPEND ${stem}/)
else()
    # CPack packs the components, in one folder named like the file where the build's settings
    # say so, as an archive of components holds only where told again.
    include(${BUILD}/CPackConfig.cmake)
    set(kind ARCHIVE)
    if(generator MATCHES "^(DEB|RPM)$")
        set(kind ${generator})
    endif()
    set(named "")
    if(kind STREQUAL "ARCHIVE")
        set(named -D "CPACK_PACKAGE_FILE_NAME=${stem}"
            -D "CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY=${CPACK_INCLUDE_TOPLEVEL_DIRECTORY}")
    endif()
    execute_process(
        COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD}/CPackConfig.cmake -G ${generator}
            -B ${SCRATCH}/cpack -D "CPACK_COMPONENTS_ALL=${components}"
            -D CPACK_${kind}_COMPONENT_INSTALL=ON
            -D CPACK_COMPONENTS_GROUPING=ALL_COMPONENTS_IN_ONE ${named}
        RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT status EQUAL 0 OR NOT EXISTS ${SCRATCH}/cpack/${name})
        file(GLOB made_instead RELATIVE ${SCRATCH}/cpack ${SCRATCH}/cpack/*.*)
        message(FATAL_ERROR "CPack (${generator}) does not make ${name} (it made: "
            "${made_instead}):\n${log}")
    endif()
    if(generator STREQUAL "DEB")
        kestrav_deb_installed_size(${SCRATCH}/cpack/${name} ${tools} ${SCRATCH})
    endif()
    # The file is copied out, as its folder may lie on another file system.
    file(COPY_FILE ${SCRATCH}/cpack/${name} ${made})
endif()

set(listed "")
if(members)
    kestrav_members(${made} ${SCRATCH} actual)
    kestrav_check_members(${name} "${actual}" "${members}")
    list(SORT members)
    list(JOIN members "\n" listed)
    string(APPEND listed "\n")
endif()
file(WRITE ${SCRATCH}/members.txt "${listed}")
