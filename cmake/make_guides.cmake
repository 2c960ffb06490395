# The plain guides that the release files carry in place of the README, one for each platform,
# made by the platform's own build, and the texts they share with each other and the manual page,
# each written once in doc/guides/: the opening, the examples of sizes, the size
# rule, the statuses and the licence. A guide is guides/NAME.txt.in, configured with the version,
# the oldest Node.js that runs the WebAssembly program, and those texts, filled to lines of at
# most KESTRAV_TEXT_COLUMNS columns: KESTRAV_OPENING, KESTRAV_SIZES (the examples with the
# guide's prompt and command, then the size rule), KESTRAV_STATUS_TABLE and
# KESTRAV_LICENCE_SENTENCE.
#   kestrav_guide(NAME OUTPUT)
#   kestrav_manual_statuses(VARIABLE) sets VARIABLE to the statuses as the manual's items
set(KESTRAV_GUIDES ${PROJECT_SOURCE_DIR}/doc/guides)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KESTRAV_GUIDES}/opening.txt
    ${KESTRAV_GUIDES}/examples.txt ${KESTRAV_GUIDES}/size-rule.txt
    ${KESTRAV_GUIDES}/statuses.txt ${KESTRAV_GUIDES}/licence.txt)

# When each way of running kestrav that can refuse a machine does, with the status of a machine
# that cannot run it.
set(KESTRAV_CANNOT_RUN_DOS "the processor is older than an 80386, or the memory too little")
set(KESTRAV_CANNOT_RUN_NODE "Node.js is older than ${KESTRAV_NODE_VERSION}, runs without \
WebAssembly, or cannot start its WASI")
set(KESTRAV_CANNOT_RUN_WASI "the runtime gives it no arguments, or too little memory for them")
set(KESTRAV_CANNOT_RUN_WINDOWS "there is too little memory for its arguments")
# All of them, each for its platform, as the manual and the README's table of statuses say them.
set(KESTRAV_CANNOT_RUN_WHERE "on DOS, ${KESTRAV_CANNOT_RUN_DOS}"
    "under the npm package's command, ${KESTRAV_CANNOT_RUN_NODE}"
    "under WASI, ${KESTRAV_CANNOT_RUN_WASI}" "on Windows, ${KESTRAV_CANNOT_RUN_WINDOWS}")
list(JOIN KESTRAV_CANNOT_RUN_WHERE "; " KESTRAV_CANNOT_RUN_ANYWHERE)
# Each guide's prompt and the command that runs kestrav, as its examples show them, the file
# that holds the licence beside it, and when the machine it serves cannot run kestrav.
set(guide_linux "$ |kestrav|LICENSE|")
set(guide_node "$ |kestrav|LICENSE|${KESTRAV_CANNOT_RUN_NODE}")
set(guide_wasi "$ |node kestrav.mjs|LICENSE|${KESTRAV_CANNOT_RUN_WASI}, or, under kestrav.mjs, \
${KESTRAV_CANNOT_RUN_NODE}")
set(guide_web "|||")
set(guide_windows "> |kestrav|LICENSE.TXT|${KESTRAV_CANNOT_RUN_WINDOWS}")
set(guide_dos "C:\\> |KESTRAV|LICENSE.TXT|${KESTRAV_CANNOT_RUN_DOS}")

# Text holds semicolons, which a CMake list would part: these functions keep each as this
# character while they work on lists.
string(ASCII 1 KESTRAV_SEMICOLON)

# Sets VARIABLE to the words of TEXT in lines of at most KESTRAV_TEXT_COLUMNS columns, the first
# begun by FIRST and each other by REST.
function(kestrav_fill variable text first rest)
    string(REPLACE ";" "${KESTRAV_SEMICOLON}" text "${text}")
    string(STRIP "${text}" text)
    string(REGEX REPLACE "[ \n]+" ";" words "${text}")
    set(filled "")
    set(line "${first}")
    set(begun "${first}")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line STREQUAL begun)
            string(APPEND line "${word}")
        elseif(length GREATER KESTRAV_TEXT_COLUMNS)
            string(APPEND filled "${line}\n")
            set(line "${rest}${word}")
            set(begun "${rest}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    string(APPEND filled "${line}")
    string(REPLACE "${KESTRAV_SEMICOLON}" ";" filled "${filled}")
    set(${variable} "${filled}" PARENT_SCOPE)
endfunction()

# Sets VARIABLE to the statuses, as the guides' table (FORM guide: the number, then the meaning,
# indented) or the manual's items (FORM manual), where the machine cannot run kestrav as
# CANNOT_RUN says (and not at all where it is empty).
function(kestrav_statuses variable form cannot_run)
    file(READ ${KESTRAV_GUIDES}/statuses.txt rows)
    string(REPLACE ";" "${KESTRAV_SEMICOLON}" rows "${rows}")
    string(REGEX REPLACE "\n$" "" rows "${rows}")
    string(REPLACE "\n" ";" rows "${rows}")
    set(statuses "")
    foreach(row IN LISTS rows)
        string(REPLACE "${KESTRAV_SEMICOLON}" ";" row "${row}")
        string(REGEX MATCH "^([0-9]) (.*)$" row "${row}")
        set(number ${CMAKE_MATCH_1})
        set(meaning "${CMAKE_MATCH_2}")
        if(meaning MATCHES "@KESTRAV_CANNOT_RUN@" AND cannot_run STREQUAL "")
            continue()
        endif()
        string(REPLACE "@KESTRAV_CANNOT_RUN@" "${cannot_run}" meaning "${meaning}")
        if(NOT statuses STREQUAL "")
            string(APPEND statuses "\n")
        endif()
        if(form STREQUAL "guide")
            kestrav_fill(row "${meaning}" "    ${number}   " "        ")
            string(APPEND statuses "${row}")
        else()
            string(SUBSTRING "${meaning}" 0 1 first)
            string(SUBSTRING "${meaning}" 1 -1 rest)
            string(TOUPPER "${first}" first)
            kestrav_fill(meaning "${first}${rest}." "" "")
            string(APPEND statuses ".TP\n.B ${number}\n${meaning}")
        endif()
    endforeach()
    set(${variable} "${statuses}" PARENT_SCOPE)
endfunction()

function(kestrav_manual_statuses variable)
    kestrav_statuses(statuses manual "${KESTRAV_CANNOT_RUN_ANYWHERE}")
    set(${variable} "${statuses}" PARENT_SCOPE)
endfunction()

# The licence as a sentence, naming the file that holds its text where WHERE names one.
function(kestrav_licence_sentence variable where)
    set(KESTRAV_LICENCE_WHERE "")
    if(where)
        set(KESTRAV_LICENCE_WHERE ", whose text is in ${where}")
    endif()
    file(READ ${KESTRAV_GUIDES}/licence.txt licence)
    string(CONFIGURE "${licence}" licence @ONLY)
    kestrav_fill(licence "${licence}" "" "")
    set(${variable} "${licence}" PARENT_SCOPE)
endfunction()

function(kestrav_guide name output)
    string(REPLACE "|" ";" settings "${guide_${name}}")
    list(GET settings 0 KESTRAV_PROMPT)
    list(GET settings 1 KESTRAV_COMMAND)
    list(GET settings 2 licence_file)
    list(GET settings 3 cannot_run)
    foreach(text opening examples size-rule)
        file(READ ${KESTRAV_GUIDES}/${text}.txt ${text})
        string(CONFIGURE "${${text}}" ${text} @ONLY)
    endforeach()
    kestrav_fill(KESTRAV_OPENING "${opening}" "" "")
    kestrav_fill(size_rule "${size-rule}" "" "")
    string(REGEX REPLACE "\n$" "" examples "${examples}")
    set(KESTRAV_SIZES "${examples}\n\n${size_rule}")
    kestrav_statuses(KESTRAV_STATUS_TABLE guide "${cannot_run}")
    kestrav_licence_sentence(KESTRAV_LICENCE_SENTENCE "${licence_file}")
    configure_file(${KESTRAV_GUIDES}/${name}.txt.in ${output} @ONLY)
endfunction()
