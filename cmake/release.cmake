# Makes a build's release files, as kestrav_release_file declared them (release-files.cmake in
# the build): all of them into release/ of the build, with release/manifest.txt, each file's
# name on a line and its members after it, each on a line of its own after two blanks, sorted;
# or, with GENERATOR, only those of that generator, into OUTPUT, as a test packs them.
#   cmake -DBUILD=DIR [-DGENERATOR=NAME -DOUTPUT=DIR] -P release.cmake
cmake_minimum_required(VERSION 3.25)
include(${BUILD}/release-files.cmake)
# Whether the build's archives hold one folder.
function(one_folder_of config out_variable)
    include(${config})
    set(${out_variable} "${CPACK_INCLUDE_TOPLEVEL_DIRECTORY}" PARENT_SCOPE)
endfunction()
one_folder_of(${BUILD}/CPackConfig.cmake one_folder)
if(GENERATOR)
    set(into ${OUTPUT})
else()
    set(into ${BUILD}/release)
    file(REMOVE_RECURSE ${into})
endif()
file(MAKE_DIRECTORY ${into})

# Each file's members, less its folders, sorted: a deb's are those of its data archive.
function(members file out_variable)
    set(listed ${file})
    if(file MATCHES "\\.deb$")
        set(unpacked ${file}.unpacked)
        file(MAKE_DIRECTORY ${unpacked})
        execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${file} WORKING_DIRECTORY ${unpacked}
            COMMAND_ERROR_IS_FATAL ANY)
        file(GLOB listed ${unpacked}/data.tar.*)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${listed} OUTPUT_VARIABLE entries
        COMMAND_ERROR_IS_FATAL ANY)
    if(file MATCHES "\\.deb$")
        file(REMOVE_RECURSE ${unpacked})
    endif()
    string(REGEX REPLACE "\n$" "" entries "${entries}")
    string(REPLACE "\n" ";" entries "${entries}")
    list(TRANSFORM entries REPLACE "^\\./" "")
    list(TRANSFORM entries REPLACE "/$" "")
    set(files "")
    foreach(entry IN LISTS entries)
        set(folder OFF)
        foreach(other IN LISTS entries)
            string(FIND "${other}" "${entry}/" at)
            if(at EQUAL 0)
                set(folder ON)
                break()
            endif()
        endforeach()
        if(NOT folder AND NOT entry STREQUAL "")
            list(APPEND files "${entry}")
        endif()
    endforeach()
    list(SORT files)
    set(${out_variable} ${files} PARENT_SCOPE)
endfunction()

set(manifest "")
foreach(entry IN LISTS KESTRAV_RELEASE_FILES)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 generator)
    list(GET entry 2 components)
    list(GET entry 3 from)
    list(GET entry 4 tools)
    string(REPLACE "," ";" tools "${tools}")
    if(GENERATOR AND NOT generator STREQUAL GENERATOR)
        continue()
    endif()
    if(generator STREQUAL "FILE")
        file(COPY_FILE ${from} ${into}/${name})
        file(CHMOD ${into}/${name} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        set(files "")
        if(name MATCHES "\\.(tgz|tar\\.gz|zip)$")
            members(${into}/${name} files)
        endif()
    elseif(generator STREQUAL "SOURCE")
        list(GET tools 0 git)
        list(GET tools 1 gzip)
        string(REGEX REPLACE "\\.tar\\.gz$" "" stem "${name}")
        execute_process(
            COMMAND ${git} -c tar.umask=0022 archive --format=tar --prefix=${stem}/ HEAD
            COMMAND ${gzip} -9n
            WORKING_DIRECTORY ${from} OUTPUT_FILE ${into}/${name} COMMAND_ERROR_IS_FATAL ANY)
        members(${into}/${name} files)
    else()
        # rpmbuild cannot work in a path that holds a blank, which the build's may: each file is
        # packed in a scratch folder of its own, named by where it goes, so that packings side
        # by side never share one.
        string(MD5 tag "${into}/${name}")
        set(scratch /tmp/kestrav-release-${tag})
        if(DEFINED ENV{TMPDIR} AND NOT "$ENV{TMPDIR}" MATCHES " ")
            set(scratch $ENV{TMPDIR}/kestrav-release-${tag})
        endif()
        string(REPLACE "," ";" components "${components}")
        set(kind ARCHIVE)
        if(generator MATCHES "^(DEB|RPM)$")
            set(kind ${generator})
        endif()
        string(REGEX REPLACE "\\.(zip|tar\\.gz)$" "" stem "${name}")
        # An archive is named like the file, and holds one folder where the build's CPack
        # settings say so, as an archive of components does only where told again.
        set(named "")
        if(kind STREQUAL "ARCHIVE")
            set(named -D "CPACK_PACKAGE_FILE_NAME=${stem}"
                -D "CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY=${one_folder}")
        endif()
        file(REMOVE_RECURSE ${scratch})
        execute_process(
            COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD}/CPackConfig.cmake -G ${generator}
                -B ${scratch} -D "CPACK_COMPONENTS_ALL=${components}"
                -D CPACK_${kind}_COMPONENT_INSTALL=ON
                -D CPACK_COMPONENTS_GROUPING=ALL_COMPONENTS_IN_ONE ${named}
            RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
        if(NOT status EQUAL 0 OR NOT EXISTS ${scratch}/${name})
            file(GLOB made RELATIVE ${scratch} ${scratch}/*.*)
            file(REMOVE_RECURSE ${scratch})
            message(FATAL_ERROR "CPack (${generator}) does not make ${name} (it made: ${made}):"
                "\n${log}")
        endif()
        file(RENAME ${scratch}/${name} ${into}/${name})
        file(REMOVE_RECURSE ${scratch})
        members(${into}/${name} files)
    endif()
    string(APPEND manifest "${name}\n")
    foreach(member IN LISTS files)
        string(APPEND manifest "  ${member}\n")
    endforeach()
    message(STATUS "${into}/${name}")
endforeach()
file(WRITE ${into}/manifest.txt "${manifest}")
