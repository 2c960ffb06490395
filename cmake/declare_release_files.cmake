# A build's release files, each declared once, where its platform makes it, and each made by the
# build's release target into release/ of the build, with release/manifest.txt, which names each
# file on a line:
#   kestrav_release_file(NAME GENERATOR [COMPONENTS COMPONENT...] [FROM PATH]
#       [AFTER TARGET...] [INPUTS FILE...] [SET VARIABLE VALUE...] [MEMBERS MEMBER...]
#       [RUNNABLE MEMBER...] [DATED SECONDS] [PROGRAM MEMBER FORMAT FACTS [LINKED]]
#       [TEXTS MEMBER... | DOS_TEXTS])
# GENERATOR is TGZ or ZIP, an archive that CPack packs of what the install rules of the
# COMPONENTS install (in one folder named like the file, where the build's CPack settings say
# so); RPM, the package that CPack makes of them; DEB, the Debian package that pack_deb.cmake
# makes of them; or FILE, the file FROM as it stands. AFTER names the targets that make what it
# holds; INPUTS the files it is made of that no install rule of kestrav_install names; SET the
# settings its packing reads. MEMBERS is an archive's packing list, written by hand: every file it
# holds, less its folders, as a path in it, {folder} standing for the file's name less its ending.
# RUNNABLE are the members that are programs, 755 where every other is 644. DATED is the time of
# every member, where the tool that packs it sets one of its own, and not SOURCE_DATE_EPOCH, as
# the build's packing does. PROGRAM is the member
# that is its program, which must be of the FORMAT and FACTS given: an ELF program (elf), as
# check_linux_program.cmake takes its facts, and linked as LINKED says (static or static-pie,
# where it is to run whatever C library a system has), or a PE program (pe), as
# check_windows_program.cmake does. TEXTS are the members a user reads as plain text in lines
# ended by line feeds; with DOS_TEXTS every member but its programs is text in DOS's form
# (check_release_file.cmake).
include_guard(GLOBAL)
set(KESTRAV_RELEASE_DIR ${PROJECT_BINARY_DIR}/release)

function(kestrav_release_file name generator)
    cmake_parse_arguments(PARSE_ARGV 2 file "DOS_TEXTS" "FROM;DATED"
        "COMPONENTS;AFTER;INPUTS;SET;MEMBERS;RUNNABLE;PROGRAM;TEXTS")
    if(name MATCHES "\\.(tgz|tar\\.gz|zip|deb|rpm)$" AND NOT file_MEMBERS)
        message(FATAL_ERROR "The release file ${name} needs its packing list, MEMBERS")
    endif()
    string(REGEX REPLACE "\\.(tar\\.gz|tgz|zip|deb|rpm|wasm)$" "" folder "${name}")
    foreach(list MEMBERS RUNNABLE TEXTS PROGRAM)
        list(TRANSFORM file_${list} REPLACE "{folder}" "${folder}")
    endforeach()
    set(declaration "")
    foreach(setting NAME=name FOLDER=folder GENERATOR=generator COMPONENTS=file_COMPONENTS
            FROM=file_FROM MEMBERS=file_MEMBERS RUNNABLE=file_RUNNABLE PROGRAM=file_PROGRAM
            TEXTS=file_TEXTS DOS_TEXTS=file_DOS_TEXTS DATED=file_DATED)
        string(REGEX REPLACE "=.*" "" variable ${setting})
        string(REGEX REPLACE ".*=" "" value ${setting})
        string(APPEND declaration "set(${variable} [==[${${value}}]==])\n")
    endforeach()
    while(file_SET)
        list(POP_FRONT file_SET variable value)
        string(APPEND declaration "set(${variable} [==[${value}]==])\n")
    endwhile()
    set_property(GLOBAL APPEND PROPERTY KESTRAV_RELEASE_FILES ${name})
    set_property(GLOBAL PROPERTY KESTRAV_RELEASE_${name} "${declaration}")
    set_property(GLOBAL PROPERTY KESTRAV_RELEASE_${name}_GENERATOR ${generator})
    set_property(GLOBAL PROPERTY KESTRAV_RELEASE_${name}_DEPENDS ${file_AFTER} ${file_INPUTS}
        ${file_FROM})
    set_property(GLOBAL PROPERTY KESTRAV_RELEASE_${name}_COMPONENTS ${file_COMPONENTS})
endfunction()

# install() as it stands, which also records what it installs in its component: a release file
# is made again when a file of its components changes.
function(kestrav_install)
    install(${ARGN})
    cmake_parse_arguments(PARSE_ARGV 0 installed "EXCLUDE_FROM_ALL;RUNTIME"
        "DESTINATION;RENAME;COMPONENT" "TARGETS;FILES;PROGRAMS")
    set(inputs "")
    foreach(file IN LISTS installed_FILES installed_PROGRAMS)
        # A target's file is made by the target, which the release target then waits for.
        if(file MATCHES "^\\$<TARGET_FILE:(.+)>$")
            list(APPEND inputs ${CMAKE_MATCH_1})
        elseif(NOT file MATCHES "^\\$<")
            get_filename_component(file "${file}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        endif()
        list(APPEND inputs ${file})
    endforeach()
    if(NOT installed_COMPONENT)
        set(installed_COMPONENT Unspecified)
    endif()
    set_property(GLOBAL APPEND PROPERTY KESTRAV_INSTALLED_${installed_COMPONENT}
        ${installed_TARGETS} ${inputs})
endfunction()

# Sets VARIABLE to the paths of the build's release files of GENERATOR, or to nothing where it
# declares none, for the tests that check them.
function(kestrav_release_files_of variable generator)
    get_property(names GLOBAL PROPERTY KESTRAV_RELEASE_FILES)
    set(paths "")
    foreach(name IN LISTS names)
        get_property(made_by GLOBAL PROPERTY KESTRAV_RELEASE_${name}_GENERATOR)
        if(made_by STREQUAL generator)
            list(APPEND paths ${KESTRAV_RELEASE_DIR}/${name})
        endif()
    endforeach()
    set(${variable} ${paths} PARENT_SCOPE)
endfunction()

# The CPack settings every release file packed by CPack shares: its programs stripped, and,
# where ONE_FOLDER is ON, its files in one folder named like the file.
macro(kestrav_pack one_folder)
    set(CPACK_STRIP_FILES ON)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ${one_folder})
    include(CPack)
endmacro()

# Once every folder has declared its files and installed what they hold: each file's rule, the
# manifest and the release target, which makes every file the build declares.
function(kestrav_release_target)
    get_property(names GLOBAL PROPERTY KESTRAV_RELEASE_FILES)
    set(declarations ${PROJECT_BINARY_DIR}/release-files)
    set(made "")
    set(manifest "")
    foreach(name IN LISTS names)
        get_property(declaration GLOBAL PROPERTY KESTRAV_RELEASE_${name})
        get_property(depends GLOBAL PROPERTY KESTRAV_RELEASE_${name}_DEPENDS)
        get_property(components GLOBAL PROPERTY KESTRAV_RELEASE_${name}_COMPONENTS)
        foreach(component IN LISTS components)
            get_property(installed GLOBAL PROPERTY KESTRAV_INSTALLED_${component})
            list(APPEND depends ${installed})
        endforeach()
        file(GENERATE OUTPUT ${declarations}/${name}.cmake CONTENT "${declaration}\
set(PROJECT ${PROJECT_NAME})
set(SOURCE [==[${PROJECT_SOURCE_DIR}]==])
set(BUILD [==[${PROJECT_BINARY_DIR}]==])
set(INTO [==[${KESTRAV_RELEASE_DIR}]==])
set(SOURCE_DATE_EPOCH ${KESTRAV_SOURCE_DATE_EPOCH})
set(TEXT_COLUMNS ${KESTRAV_TEXT_COLUMNS})
")
        add_custom_command(OUTPUT ${KESTRAV_RELEASE_DIR}/${name}
            COMMAND ${CMAKE_COMMAND} -DDECLARATION=${declarations}/${name}.cmake
                -P ${PROJECT_SOURCE_DIR}/cmake/pack_release_file.cmake
            DEPENDS ${declarations}/${name}.cmake ${depends}
                ${PROJECT_BINARY_DIR}/CPackConfig.cmake
                ${PROJECT_SOURCE_DIR}/cmake/pack_release_file.cmake
                ${PROJECT_SOURCE_DIR}/cmake/pack_deb.cmake
                ${PROJECT_SOURCE_DIR}/cmake/check_release_file.cmake
                ${PROJECT_SOURCE_DIR}/cmake/check_linux_program.cmake
                ${PROJECT_SOURCE_DIR}/cmake/check_windows_program.cmake
            COMMENT "Making the release file ${name}"
            VERBATIM)
        list(APPEND made ${KESTRAV_RELEASE_DIR}/${name})
        string(APPEND manifest "${name}\n")
    endforeach()
    file(GENERATE OUTPUT ${KESTRAV_RELEASE_DIR}/manifest.txt CONTENT "${manifest}")
    add_custom_target(release DEPENDS ${made})
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kestrav_release_target)
