# Checks a release file as it was packed, against what its declaration says it must be
# (declare_release_files.cmake): it holds exactly its packing list, MEMBERS, each entry with the
# mode 644 or 755 (a folder 755) and, where the kind of file keeps owners, root's; its PROGRAM,
# where it names one, is of its format and facts; each WebAssembly module in it, or the file
# itself where it is one, is of version 1; and each text, TEXTS, or with DOS_TEXTS every member
# but a program, is ASCII in lines of at most TEXT_COLUMNS columns, ended by line feeds, or in
# DOS's form by CR LF. Included, it defines
# kestrav_check_release_file(FILE WORK), which fails naming each fault, and works in the folder
# WORK; run as a script, it checks one file so, as the project's own checks do with bad files:
#   cmake -DFILE=PATH -DNAME=NAME -DMEMBERS=M;... [-DPROGRAM=M;FORMAT;FACTS] [-DTEXTS=M;...]
#       [-DDOS_TEXTS=ON] -DTEXT_COLUMNS=N -DWORK=DIR -P check_release_file.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

# Appends to the caller's failures each fault of the text in the file: a character outside
# printable ASCII, a line end of the other form, or a line too wide.
function(kestrav_check_text path member line_ends)
    # Its bytes in hexadecimal, each followed by a blank: a text read as it stands would lose its
    # carriage returns.
    file(READ ${path} bytes HEX)
    string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
    set(found "")
    if(bytes MATCHES "(^| )([89a-f].|7f|0[0-9bcef]|1.) ")
        list(APPEND found "${member} holds a character outside ASCII")
    endif()
    if(line_ends STREQUAL "crlf")
        if(bytes MATCHES "(^|[^d] |[^0 ]d )0a " OR bytes MATCHES "(^| )0d ([^0]|0[^a]|$)"
            OR NOT bytes MATCHES "0d 0a $")
            list(APPEND found "${member} has a line that does not end in CR LF")
        endif()
    elseif(bytes MATCHES "(^| )0d " OR NOT bytes MATCHES "0a $")
        list(APPEND found "${member} has a line that does not end in a line feed alone")
    endif()
    string(REPLACE "0d " "" lines "${bytes}")
    string(REPLACE "0a " ";" lines "${lines}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(LENGTH "${line}" columns)
        math(EXPR columns "${columns} / 3")
        if(columns GREATER TEXT_COLUMNS)
            list(APPEND found "${member}, line ${number}, is ${columns} columns wide, not at \
most ${TEXT_COLUMNS}")
            break()
        endif()
    endforeach()
    set(failures ${failures} ${found} PARENT_SCOPE)
endfunction()

# Appends to the caller's failures where the file is no WebAssembly module of version 1.
function(kestrav_check_module path member)
    file(READ ${path} start LIMIT 8 HEX)
    if(NOT start STREQUAL "0061736d01000000")
        set(failures ${failures} "${member} is no WebAssembly module of version 1" PARENT_SCOPE)
    endif()
endfunction()

# Appends to the caller's failures where the program is not of the format and the facts given.
function(kestrav_check_program path member format facts)
    set(check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_linux_program.cmake)
    set(static OFF)
    if(format STREQUAL "static-elf")
        set(static ON)
    elseif(format STREQUAL "pe")
        set(check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_windows_program.cmake)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM=${path} -DEXPECTED=${facts}
        -DSTATIC=${static} -P ${check} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE why)
    if(NOT status EQUAL 0)
        # Its reason, on the line after CMake's own heading.
        string(REGEX REPLACE "^CMake Error at [^\n]*\n|\nCall Stack.*$" "" why "${why}")
        string(REGEX REPLACE "[\n ]+" " " why "${why}")
        string(STRIP "${why}" why)
        string(REPLACE "${path}" "${member}" why "${why}")
        set(failures ${failures} "${why}" PARENT_SCOPE)
    endif()
endfunction()

function(kestrav_check_release_file file work)
    set(failures "")
    file(REMOVE_RECURSE ${work})
    file(MAKE_DIRECTORY ${work}/unpacked)
    # A Debian package's files are those of its data archive.
    set(archive ${file})
    if(file MATCHES "\\.deb$")
        execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${file} WORKING_DIRECTORY ${work}
            COMMAND_ERROR_IS_FATAL ANY)
        file(GLOB archive ${work}/data.tar.*)
    endif()
    set(entries "")
    if(MEMBERS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${CMAKE_COMMAND} -E tar tvf
            ${archive} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
        execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${archive}
            WORKING_DIRECTORY ${work}/unpacked RESULT_VARIABLE unpacked)
        if(NOT status EQUAL 0 OR NOT unpacked EQUAL 0)
            message(FATAL_ERROR "${NAME} cannot be opened: it is no archive")
        endif()
        string(REGEX REPLACE "\n$" "" listing "${listing}")
        string(REPLACE "\n" ";" listing "${listing}")
        foreach(line IN LISTS listing)
            # The mode, the links, the owner and the group, the size, the time and the path.
            set(entry "^([^ ]+) +[0-9]+ +([^ ]+) +([^ ]+) +[0-9]+ +[^ ]+ +[^ ]+ +[^ ]+ (.*)$")
            if(NOT line MATCHES "${entry}")
                list(APPEND failures "${NAME} lists an entry this check cannot read: ${line}")
                continue()
            endif()
            set(mode ${CMAKE_MATCH_1})
            set(owner ${CMAKE_MATCH_2}/${CMAKE_MATCH_3})
            string(REGEX REPLACE "^\\./|/$" "" path "${CMAKE_MATCH_4}")
            if(NOT mode MATCHES "^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x)$")
                list(APPEND failures "${NAME} holds ${path} as ${mode}")
            endif()
            if(NOT owner MATCHES "^(0/0|root/root)$")
                list(APPEND failures "${NAME} holds ${path} as ${owner}'s")
            endif()
            if(mode MATCHES "^-" AND NOT path STREQUAL "")
                list(APPEND entries "${path}")
            endif()
        endforeach()
        set(missing ${MEMBERS})
        list(REMOVE_ITEM missing ${entries})
        set(extra ${entries})
        list(REMOVE_ITEM extra ${MEMBERS})
        foreach(kind missing extra)
            if(${kind})
                list(JOIN ${kind} ", " named)
                list(APPEND failures "${NAME} holds otherwise than its packing list: ${kind} \
${named}")
            endif()
        endforeach()
    elseif(NAME MATCHES "\\.wasm$")
        kestrav_check_module(${file} ${NAME})
    endif()
    if(PROGRAM)
        list(GET PROGRAM 0 member)
        list(GET PROGRAM 1 format)
        list(GET PROGRAM 2 facts)
        kestrav_check_program(${work}/unpacked/${member} "${NAME}: ${member}" ${format} ${facts})
    endif()
    foreach(member IN LISTS entries)
        set(path ${work}/unpacked/${member})
        if(member MATCHES "\\.wasm$")
            kestrav_check_module(${path} "${NAME}: ${member}")
        endif()
        if(member IN_LIST TEXTS)
            kestrav_check_text(${path} "${NAME}: ${member}" lf)
        elseif(DOS_TEXTS AND NOT member MATCHES "\\.(COM|EXE|com|exe)$")
            kestrav_check_text(${path} "${NAME}: ${member}" crlf)
        endif()
    endforeach()
    file(REMOVE_RECURSE ${work})
    if(failures)
        list(JOIN failures "\n  " failures)
        message(FATAL_ERROR "${NAME} is not what its declaration says:\n  ${failures}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    get_filename_component(FILE "${FILE}" ABSOLUTE)
    kestrav_check_release_file(${FILE} ${WORK})
    message(STATUS "${NAME}: as its declaration says")
endif()
