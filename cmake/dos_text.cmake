# Texts as DOS text, each line feed a carriage return and a line feed, as the DOS and Windows
# release files hold them. Included, it defines kestrav_dos_text(FROM TO), a build rule that
# makes TO; run as a script, it makes one:
#   cmake -DFROM=PATH -DTO=PATH -P dos_text.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    file(READ "${FROM}" text)
    string(REPLACE "\n" "\r\n" text "${text}")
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
