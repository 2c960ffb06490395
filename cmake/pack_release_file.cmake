# Makes one release file, as its declaration says (release-files/NAME.cmake of the build, which
# declare_release_files.cmake writes), into release/ of the build: it packs the file in a scratch
# folder of its own, checks it there (check_release_file.cmake), and only then puts it in place,
# so that release/ holds no file that was not made whole and checked. The scratch folder goes,
# pass or fail. Every tool it runs sees the release's time stamps, UTC (a zip keeps local times)
# and the C locale, whatever the builder's.
#   cmake -DDECLARATION=PATH -P pack_release_file.cmake
cmake_minimum_required(VERSION 3.25)
include(${DECLARATION})
set(made ${INTO}/${NAME})

if(NOT DEFINED SCRATCH)
    # rpmbuild cannot work in a path that holds a blank, which the build's may: the scratch folder
    # lies in the folder for temporary files, named by the file it makes.
    set(temporary /tmp)
    if(DEFINED ENV{TMPDIR} AND NOT "$ENV{TMPDIR}" MATCHES " ")
        set(temporary $ENV{TMPDIR})
    endif()
    string(MD5 tag "${made}")
    set(scratch ${temporary}/kestrav-release-${tag})
    file(REMOVE_RECURSE ${scratch})
    file(MAKE_DIRECTORY ${scratch})
    message(STATUS "Packing ${NAME} in ${scratch}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DDECLARATION=${DECLARATION} -DSCRATCH=${scratch}
            -P ${CMAKE_CURRENT_LIST_FILE}
        RESULT_VARIABLE status)
    if(status EQUAL 0)
        file(MAKE_DIRECTORY ${INTO})
        file(COPY_FILE ${scratch}/${NAME} ${made}.part)
        file(RENAME ${made}.part ${made})
    endif()
    file(REMOVE_RECURSE ${scratch})
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${NAME} was not made")
    endif()
    return()
endif()

set(environment ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH} TZ=UTC LC_ALL=C)
set(packed ${SCRATCH}/${NAME})
if(GENERATOR STREQUAL "FILE")
    file(COPY_FILE ${FROM} ${packed})
    file(CHMOD ${packed} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
elseif(GENERATOR STREQUAL "DEB")
    include(${CMAKE_CURRENT_LIST_DIR}/pack_deb.cmake)
    kestrav_pack_deb(${packed} ${SCRATCH}/deb)
else()
    # CPack packs the components, in one folder named like the file where the build's settings
    # say so, as an archive of components holds only where told again.
    include(${BUILD}/CPackConfig.cmake)
    set(kind ARCHIVE)
    set(named "")
    if(GENERATOR STREQUAL "RPM")
        set(kind RPM)
    else()
        set(named -D "CPACK_PACKAGE_FILE_NAME=${FOLDER}"
            -D "CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY=${CPACK_INCLUDE_TOPLEVEL_DIRECTORY}")
    endif()
    execute_process(
        COMMAND ${environment} ${CMAKE_CPACK_COMMAND} --config ${BUILD}/CPackConfig.cmake
            -G ${GENERATOR} -B ${SCRATCH}/cpack -D "CPACK_COMPONENTS_ALL=${COMPONENTS}"
            -D CPACK_${kind}_COMPONENT_INSTALL=ON
            -D CPACK_COMPONENTS_GROUPING=ALL_COMPONENTS_IN_ONE ${named}
        RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT status EQUAL 0 OR NOT EXISTS ${SCRATCH}/cpack/${NAME})
        file(GLOB made_instead RELATIVE ${SCRATCH}/cpack ${SCRATCH}/cpack/*.*)
        message(FATAL_ERROR "CPack (${GENERATOR}) does not make ${NAME} (it made: "
            "${made_instead}):\n${log}")
    endif()
    file(RENAME ${SCRATCH}/cpack/${NAME} ${packed})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/check_release_file.cmake)
kestrav_check_release_file(${packed} ${SCRATCH}/check)
