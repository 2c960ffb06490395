# A build's release files, each declared once, where its platform makes it:
#   kestrav_release_file(NAME GENERATOR [COMPONENTS COMPONENT...] [FROM PATH] [USING TOOL...]
#       [AFTER TARGET...] [MEMBERS MEMBER...])
# GENERATOR is the CPack generator (TGZ, ZIP, DEB or RPM) that packs what the install rules of
# the COMPONENTS install into the one file NAME, USING, for DEB, the dpkg-deb the build found;
# FILE, for a file that the build makes itself, FROM, taken as it stands; or SOURCE, for the
# tracked files of the git checkout FROM, below one folder named like the file, each with the
# commit's time and the mode git keeps, USING the git and the gzip the build found. AFTER names
# the targets that make what it holds. MEMBERS is an archive's packing list, written by hand:
# every file it holds, less its folders, as a path in it, {folder} standing for the file's name
# less its ending; a SOURCE holds the commit's tracked files below {folder}.
# The build's release target (cmake --build BUILD --target release, the last step of the
# workflow release-PRESET) makes every file the build declares into release/ of the build, and
# fails where one holds otherwise than its packing list, with release/manifest.txt, which names
# each file on a line of its own and each of its members on a line after it, indented by two
# blanks (cmake/release.cmake). The declarations are written to release-files.cmake in the
# build, from which the tests pack them too.
include_guard(GLOBAL)

function(kestrav_release_file name generator)
    cmake_parse_arguments(PARSE_ARGV 2 file "" "FROM" "COMPONENTS;USING;AFTER;MEMBERS")
    if(NOT generator STREQUAL "SOURCE" AND name MATCHES "\\.(tgz|tar\\.gz|zip|deb|rpm)$"
        AND NOT file_MEMBERS)
        message(FATAL_ERROR "The release file ${name} needs its packing list, MEMBERS")
    endif()
    foreach(list COMPONENTS USING MEMBERS)
        list(JOIN file_${list} "," ${list})
    endforeach()
    set_property(GLOBAL APPEND PROPERTY KESTRAV_RELEASE_FILES
        "${name}|${generator}|${COMPONENTS}|${file_FROM}|${USING}|${MEMBERS}")
    set_property(GLOBAL APPEND PROPERTY KESTRAV_RELEASE_AFTER kestrav ${file_AFTER})
endfunction()

# Sets VARIABLE to the names of the build's release files of GENERATOR, or to nothing where it
# declares none, for the tests that check them.
function(kestrav_release_files_of variable generator)
    get_property(files GLOBAL PROPERTY KESTRAV_RELEASE_FILES)
    set(names "")
    foreach(file IN LISTS files)
        if(file MATCHES "^([^|]+)\\|${generator}\\|")
            list(APPEND names ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(${variable} ${names} PARENT_SCOPE)
endfunction()

# The CPack settings every release file packed by CPack shares: its programs stripped, and,
# where ONE_FOLDER is ON, its files in one folder named like the file; each time stamp is
# SOURCE_DATE_EPOCH, and every folder rwxr-xr-x (CMakeLists.txt).
macro(kestrav_pack one_folder)
    set(CPACK_STRIP_FILES ON)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ${one_folder})
    include(CPack)
endmacro()

# Once every folder has declared its files: the list for release.cmake, and the release target.
function(kestrav_release_target)
    get_property(files GLOBAL PROPERTY KESTRAV_RELEASE_FILES)
    get_property(after GLOBAL PROPERTY KESTRAV_RELEASE_AFTER)
    list(REMOVE_DUPLICATES after)
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/release-files.cmake
        CONTENT "set(KESTRAV_RELEASE_FILES [==[${files}]==])\n")
    add_custom_target(release
        COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
            -P ${PROJECT_SOURCE_DIR}/cmake/release.cmake
        DEPENDS ${after}
        COMMENT "Making the release files into ${PROJECT_BINARY_DIR}/release"
        VERBATIM)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kestrav_release_target)
