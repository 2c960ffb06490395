# Text as DOS and Windows hold it: each line feed a carriage return and a line feed, and the
# banner's square, U+25A0, code page 437's byte 0xFE. Included, it defines
# kestrav_as_dos_text(VARIABLE), which converts a variable's text, and kestrav_dos_text(FROM TO),
# a build rule that makes the file TO; run as a script, it converts one file (as the build's
# rule does, and the tests do with what they expect of a DOS program):
#   cmake -DFROM=PATH -DTO=PATH -P dos_text.cmake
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
