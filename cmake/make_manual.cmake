# The manual page, for every platform's build that carries it: kestrav_manual(OUTPUT) configures
# the page from doc/kestrav.1.in, and kestrav_manual_text(PAGE OUTPUT PROMPT) renders a page as
# plain ASCII text with groff, with the prompt its examples show (a groff string: \e is a
# backslash), in lines of at most KESTRAV_TEXT_COLUMNS columns, for the platforms that have no
# man. Run as a script, it renders the page, as the build's rule does:
#   cmake -DGROFF=... -DPAGE=... -DOUTPUT=... -DPROMPT=... -DCOLUMNS=... -P make_manual.cmake
set(KESTRAV_MANUAL_RENDERING ${CMAKE_CURRENT_LIST_FILE})
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    execute_process(
        COMMAND ${GROFF} -man -Tascii -P-cbou -rLL=${COLUMNS}n -dprompt=${PROMPT} ${PAGE}
        OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
    return()
endif()

# The contact address the credit ends with, as "name <address>".
string(REGEX REPLACE "^.*<(.*)>$" "\\1" KESTRAV_ADDRESS "${KESTRAV_CREDIT}")

# The statuses and the licence, as the guides word them too.
include(${CMAKE_CURRENT_LIST_DIR}/make_guides.cmake)
function(kestrav_manual output)
    kestrav_manual_statuses(KESTRAV_MANUAL_STATUSES)
    kestrav_licence_sentence(KESTRAV_LICENCE_SENTENCE "")
    configure_file(${PROJECT_SOURCE_DIR}/doc/kestrav.1.in ${output} @ONLY)
endfunction()

function(kestrav_manual_text page output prompt)
    include(${PROJECT_SOURCE_DIR}/cmake/find_need.cmake)
    kestrav_require(KESTRAV_GROFF groff
        "This build's release files hold the manual as text, which groff makes")
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DGROFF=${KESTRAV_GROFF} -DPAGE=${page} -DOUTPUT=${output}
            -DPROMPT=${prompt} -DCOLUMNS=${KESTRAV_TEXT_COLUMNS}
            -P ${KESTRAV_MANUAL_RENDERING}
        DEPENDS ${page} ${KESTRAV_MANUAL_RENDERING}
        COMMENT "Rendering the manual page as text"
        VERBATIM)
endfunction()
