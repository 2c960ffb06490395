# The source archive, the release file for packagers: the files of the source tree, below one
# folder named like the file, with MANIFEST, which names each of them, itself too, after its
# mode, 644 or 755; each file is packed with that mode and dated as every release file is. In a
# tree that holds MANIFEST, as the archive unpacks to, the files are those it names, with git or
# without it; in a git checkout without one, the files git tracks, with the modes git keeps. So
# the tree the archive unpacks to makes it again byte for byte. A named file that is missing
# stops the configure.
set(top ${PROJECT_SOURCE_DIR})
set(entries "")
if(EXISTS ${top}/MANIFEST)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${top}/MANIFEST)
    file(STRINGS ${top}/MANIFEST entries)
else()
    include(${PROJECT_SOURCE_DIR}/cmake/find_need.cmake)
    kestrav_require(KESTRAV_GIT git
        "The source archive of a checkout holds the files git tracks, which git names")
    execute_process(COMMAND ${KESTRAV_GIT} -C ${top} -c core.quotePath=false ls-files --stage
        OUTPUT_VARIABLE tracked COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${KESTRAV_GIT} -C ${top} rev-parse --absolute-git-dir
        OUTPUT_VARIABLE git_folder OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    # A file added or taken away makes the configure run again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_folder}/index)
    string(REGEX REPLACE "\n$" "" tracked "${tracked}")
    string(REPLACE "\n" ";" tracked "${tracked}")
    # "100644 SUM 0<TAB>PATH", or 100755 for a file its owner may run.
    foreach(line IN LISTS tracked)
        string(REGEX REPLACE "^100([0-7]+) [0-9a-f]+ [0-9]+\t" "\\1 " entry "${line}")
        list(APPEND entries "${entry}")
    endforeach()
endif()
list(FILTER entries EXCLUDE REGEX "^[0-7]+ MANIFEST$")
list(APPEND entries "644 MANIFEST")
# In the order of the paths.
list(TRANSFORM entries REPLACE "^([0-7]+) (.*)$" "\\2\t\\1")
list(SORT entries)
list(TRANSFORM entries REPLACE "^(.*)\t([0-7]+)$" "\\2 \\1")

set(manifest ${PROJECT_BINARY_DIR}/source/MANIFEST)
set(members "")
set(runnable "")
foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^(644|755) (.+)$")
        message(FATAL_ERROR "The source archive holds each file as 644 or 755: ${entry}")
    endif()
    set(mode ${CMAKE_MATCH_1})
    set(file "${CMAKE_MATCH_2}")
    list(APPEND members "{folder}/${file}")
    get_filename_component(folder "${file}" DIRECTORY)
    if(folder STREQUAL "")
        set(folder .)
    endif()
    set(kind FILES)
    if(mode STREQUAL "755")
        set(kind PROGRAMS)
        list(APPEND runnable "{folder}/${file}")
    endif()
    if(file STREQUAL "MANIFEST")
        kestrav_install(FILES ${manifest} DESTINATION . COMPONENT source EXCLUDE_FROM_ALL)
    elseif(NOT EXISTS ${top}/${file})
        message(FATAL_ERROR "The source archive holds ${file}, which the tree lacks")
    else()
        kestrav_install(${kind} ${top}/${file} DESTINATION ${folder} COMPONENT source
            EXCLUDE_FROM_ALL)
    endif()
endforeach()
list(JOIN entries "\n" listed)
file(CONFIGURE OUTPUT ${manifest} CONTENT "${listed}\n" @ONLY)
kestrav_release_file(${PROJECT_NAME}-${PROJECT_VERSION}.tar.gz TGZ COMPONENTS source
    MEMBERS ${members} RUNNABLE ${runnable})
