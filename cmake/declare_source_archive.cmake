# The source archive, the release file for packagers: every file of the source tree but .git and
# what .gitignore names (what the builds make), below one folder named like the file, each 644,
# or 755 where its owner may run it, and dated as every release file is. It is made of the tree
# as it stands, with or without git, so that the tree it unpacks to makes it again byte for
# byte. In a git checkout of its own the tree must hold just what git tracks, or the configure
# stops, naming what differs.
find_program(KESTRAV_FIND find REQUIRED)
set(top ${PROJECT_SOURCE_DIR})

# .gitignore's patterns, as regular expressions of a path in the tree: each is a name, or with a
# leading / a path from the top; * stands for any part of a name; with a trailing / it names only
# folders.
file(STRINGS ${top}/.gitignore patterns REGEX "^[^#]")
set(ignored_folders "")
set(ignored_files "")
foreach(pattern IN LISTS patterns)
    if(NOT pattern MATCHES "^/?[-_.*A-Za-z0-9]+/?$")
        message(FATAL_ERROR ".gitignore holds a pattern that the source archive cannot read: "
            "${pattern}")
    endif()
    set(kind files)
    if(pattern MATCHES "/$")
        set(kind folders)
    endif()
    string(REGEX REPLACE "/$" "" pattern "${pattern}")
    string(REPLACE "." "\\." pattern "${pattern}")
    string(REPLACE "*" "[^/]*" pattern "${pattern}")
    if(pattern MATCHES "^/")
        string(REGEX REPLACE "^/" "^" pattern "${pattern}")
    else()
        set(pattern "(^|/)${pattern}")
    endif()
    list(APPEND ignored_${kind} "${pattern}$")
    if(kind STREQUAL "files")
        list(APPEND ignored_folders "${pattern}$")
    endif()
endforeach()

# The tree's files, folder by folder.
set(files "")
set(folders "")
set(unread .)
while(unread)
    list(POP_FRONT unread folder)
    list(APPEND folders ${top}/${folder})
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${top} ${top}/${folder}/*)
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "^\\./" "" entry "${entry}")
        set(kind files)
        if(IS_DIRECTORY ${top}/${entry} AND NOT IS_SYMLINK ${top}/${entry})
            set(kind folders)
        endif()
        set(keep ON)
        foreach(pattern IN LISTS ignored_${kind})
            if(entry MATCHES "${pattern}")
                set(keep OFF)
            endif()
        endforeach()
        if(entry MATCHES "(^|/)\\.git$" OR NOT keep)
            continue()
        elseif(kind STREQUAL "folders")
            list(APPEND unread ${entry})
        else()
            list(APPEND files ${entry})
        endif()
    endforeach()
endwhile()
list(SORT files)
# A file or folder made or taken away makes the configure run again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folders})

find_program(KESTRAV_GIT git)
if(KESTRAV_GIT AND EXISTS ${top}/.git)
    execute_process(COMMAND ${KESTRAV_GIT} -C ${top} rev-parse --show-toplevel
        OUTPUT_VARIABLE checkout OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    file(REAL_PATH "${top}" real_top)
    if(checkout STREQUAL real_top)
        execute_process(COMMAND ${KESTRAV_GIT} -C ${top} -c core.quotePath=false ls-files
            OUTPUT_VARIABLE tracked COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX REPLACE "\n$" "" tracked "${tracked}")
        string(REPLACE "\n" ";" tracked "${tracked}")
        set(untracked ${files})
        list(REMOVE_ITEM untracked ${tracked})
        set(lacking ${tracked})
        list(REMOVE_ITEM lacking ${files})
        set(differences "")
        if(untracked)
            list(JOIN untracked ", " untracked)
            list(APPEND differences "it holds ${untracked}, which git does not track")
        endif()
        if(lacking)
            list(JOIN lacking ", " lacking)
            list(APPEND differences "it lacks ${lacking}, which git tracks")
        endif()
        if(differences)
            list(JOIN differences "; " differences)
            message(FATAL_ERROR "The source archive is made of the tree as it stands, which "
                "must hold what git tracks and no more: ${differences}. Commit, remove or "
                "ignore (.gitignore) what differs.")
        endif()
    endif()
endif()

# Each file is installed for the archive alone, as a program where its owner may run it.
execute_process(COMMAND ${KESTRAV_FIND} ${files} -prune -type f -perm -u+x -print
    WORKING_DIRECTORY ${top} OUTPUT_VARIABLE programs COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" programs "${programs}")
string(REPLACE "\n" ";" programs "${programs}")
foreach(file IN LISTS files)
    get_filename_component(folder "${file}" DIRECTORY)
    if(folder STREQUAL "")
        set(folder .)
    endif()
    set(kind FILES)
    if(file IN_LIST programs)
        set(kind PROGRAMS)
    endif()
    kestrav_install(${kind} ${top}/${file} DESTINATION ${folder} COMPONENT source
        EXCLUDE_FROM_ALL)
endforeach()
set(members ${files})
list(TRANSFORM members PREPEND {folder}/)
kestrav_release_file(${PROJECT_NAME}-${PROJECT_VERSION}.tar.gz TGZ COMPONENTS source
    MEMBERS ${members})
