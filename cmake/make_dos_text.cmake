# Text as DOS and Windows hold it: each line feed a carriage return and a line feed, and the
# banner's square, U+25A0, code page 437's byte 0xFE. Included, it defines
# kestrav_as_dos_text(VARIABLE), which converts a variable's text, and kestrav_dos_text(FROM TO),
# a build rule that makes the file TO; run as a script, it converts one file (as the build's
# rule does, and the tests do with what they expect of a DOS program):
#   cmake -DFROM=PATH -DTO=PATH -P make_dos_text.cmake
function(kestrav_as_dos_text variable)
    string(ASCII 226 150 160 utf8_square)
    string(ASCII 254 cp437_square)
    string(REPLACE "${utf8_square}" "${cp437_square}" text "${${variable}}")
    string(REPLACE "\n" "\r\n" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    file(READ "${FROM}" text)
    kestrav_as_dos_text(text)
    file(WRITE "${TO}" "${text}")
    return()
endif()

set(KESTRAV_DOS_TEXT ${CMAKE_CURRENT_LIST_FILE})
function(kestrav_dos_text from to)
    add_custom_command(OUTPUT ${to}
        COMMAND ${CMAKE_COMMAND} -DFROM=${from} -DTO=${to} -P ${KESTRAV_DOS_TEXT}
        DEPENDS ${from} ${KESTRAV_DOS_TEXT}
        VERBATIM)
endfunction()

# The texts of a DOS or Windows release file, in DOS text, in doc/ of the build, which the
# release_texts target makes: the platform's guide (doc/guides/GUIDE.txt.in) as README.TXT, the
# manual as KESTRAV.TXT, its examples with the DOS prompt, the licence as LICENSE.TXT, and each
# further text given, a template of doc/ configured and its name. Sets VARIABLE to their paths,
# in that order.
#   kestrav_dos_release_texts(VARIABLE GUIDE [TEMPLATE NAME]...)
function(kestrav_dos_release_texts variable guide)
    include(${PROJECT_SOURCE_DIR}/cmake/make_guides.cmake)
    include(${PROJECT_SOURCE_DIR}/cmake/make_manual.cmake)
    set(doc ${PROJECT_BINARY_DIR}/doc)
    kestrav_guide(${guide} ${PROJECT_BINARY_DIR}/guides/${guide}.txt)
    kestrav_manual(${doc}/kestrav.1)
    kestrav_manual_text(${doc}/kestrav.1 ${doc}/kestrav.txt "C:\\e>")
    set(pairs ${PROJECT_BINARY_DIR}/guides/${guide}.txt README.TXT ${doc}/kestrav.txt KESTRAV.TXT
        ${PROJECT_SOURCE_DIR}/LICENSE LICENSE.TXT)
    set(further ${ARGN})
    while(further)
        list(POP_FRONT further template name)
        get_filename_component(configured ${template} NAME_WLE)
        configure_file(${PROJECT_SOURCE_DIR}/doc/${template} ${doc}/${configured} @ONLY)
        list(APPEND pairs ${doc}/${configured} ${name})
    endwhile()
    set(texts "")
    while(pairs)
        list(POP_FRONT pairs from to)
        kestrav_dos_text(${from} ${doc}/${to})
        list(APPEND texts ${doc}/${to})
    endwhile()
    add_custom_target(release_texts ALL DEPENDS ${texts})
    set(${variable} ${texts} PARENT_SCOPE)
endfunction()
