# Makes a build's release files, as kestrav_release_file declared them (release-files.cmake in
# the build): all of them into release/ of the build, with release/manifest.txt, each file's
# name on a line and its packing list after it, each member on a line of its own after two
# blanks; or, with GENERATOR, only those of that generator, into OUTPUT, as a test packs them.
# Each file is made by release_file.cmake in a scratch folder of its own, which goes after it
# whatever becomes of it, as does a file that was not made whole.
#   cmake -DBUILD=DIR [-DGENERATOR=NAME -DOUTPUT=DIR] -P release.cmake
cmake_minimum_required(VERSION 3.25)
include(${BUILD}/release-files.cmake)
if(GENERATOR)
    set(into ${OUTPUT})
else()
    set(into ${BUILD}/release)
    file(REMOVE_RECURSE ${into})
endif()
file(MAKE_DIRECTORY ${into})

# rpmbuild cannot work in a path that holds a blank, which the build's may: the scratch folders
# lie in the system's folder for temporary files, each named by the file it makes, so that
# packings side by side never share one.
set(temporary /tmp)
if(DEFINED ENV{TMPDIR} AND NOT "$ENV{TMPDIR}" MATCHES " ")
    set(temporary $ENV{TMPDIR})
endif()

set(manifest "")
foreach(entry IN LISTS KESTRAV_RELEASE_FILES)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 generator)
    if(GENERATOR AND NOT generator STREQUAL GENERATOR)
        continue()
    endif()
    string(MD5 tag "${into}/${name}")
    set(scratch ${temporary}/kestrav-release-${tag})
    file(REMOVE_RECURSE ${scratch})
    file(MAKE_DIRECTORY ${scratch})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DBUILD=${BUILD} "-DENTRY=${entry}" -DINTO=${into}
            -DSCRATCH=${scratch} -P ${CMAKE_CURRENT_LIST_DIR}/release_file.cmake
        RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    set(members "")
    if(EXISTS ${scratch}/members.txt)
        file(STRINGS ${scratch}/members.txt members)
    endif()
    file(REMOVE_RECURSE ${scratch})
    if(NOT status EQUAL 0)
        file(REMOVE ${into}/${name})
        message(FATAL_ERROR "${name} was not made:\n${log}")
    endif()
    string(APPEND manifest "${name}\n")
    foreach(member IN LISTS members)
        string(APPEND manifest "  ${member}\n")
    endforeach()
    message(STATUS "${into}/${name}")
endforeach()
file(WRITE ${into}/manifest.txt "${manifest}")
