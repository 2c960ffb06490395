# The manual page, for every platform's build that carries it: kestrav_manual(OUTPUT) configures
# kestrav.1 from kestrav.1.in beside this file, and kestrav_manual_text(PAGE OUTPUT PROMPT)
# renders a page as plain ASCII text with groff, with the prompt its examples show (a groff
# string: \e is a backslash), for the platforms that have no man. KESTRAV_RELEASE_DATE is the
# release's date, as YYYY-MM-DD.
set(KESTRAV_DOCUMENTS ${CMAKE_CURRENT_LIST_DIR})

# Run as a script, it renders the page, which the build's rule does:
#   cmake -DGROFF=... -DPAGE=... -DOUTPUT=... -DPROMPT=... -P manual.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    execute_process(COMMAND ${GROFF} -man -Tascii -P-cbou -dprompt=${PROMPT} ${PAGE}
        OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
    return()
endif()

# The changelog's newest entry is the release: its version must be the project's, and its date
# is the manual page's, so that every build of a release makes the same page.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG)
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG changelog)
list(GET changelog 0 newest)
if(NOT newest MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR
        "The changelog's newest entry is not for version ${PROJECT_VERSION}: ${newest}")
endif()
foreach(line IN LISTS changelog)
    if(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
        set(day ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_3})
        set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
        list(FIND months ${CMAKE_MATCH_2} month)
        math(EXPR month "${month} + 1")
        string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
        string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
        set(KESTRAV_RELEASE_DATE ${year}-${month}-${day})
        break()
    endif()
endforeach()
if(NOT KESTRAV_RELEASE_DATE)
    message(FATAL_ERROR "The changelog's newest entry has no trailer line with its date")
endif()
# The contact address the credit ends with, as "name <address>".
string(REGEX REPLACE "^.*<(.*)>$" "\\1" KESTRAV_ADDRESS "${KESTRAV_CREDIT}")

function(kestrav_manual output)
    configure_file(${KESTRAV_DOCUMENTS}/kestrav.1.in ${output} @ONLY)
endfunction()

function(kestrav_manual_text page output prompt)
    find_program(KESTRAV_GROFF groff)
    if(NOT KESTRAV_GROFF)
        message(FATAL_ERROR "This build's release files hold the manual as text, which groff "
            "makes, and groff was not found: install it (apt-get install groff-base).")
    endif()
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DGROFF=${KESTRAV_GROFF} -DPAGE=${page} -DOUTPUT=${output}
            -DPROMPT=${prompt} -P ${KESTRAV_DOCUMENTS}/manual.cmake
        DEPENDS ${page} ${KESTRAV_DOCUMENTS}/manual.cmake
        COMMENT "Rendering the manual page as text"
        VERBATIM)
endfunction()
