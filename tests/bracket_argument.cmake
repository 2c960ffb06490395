# Appends to the variable var a blank and text written as a bracket argument, which keeps an
# empty text and a semicolon in it and takes every character literally, for a command that
# cmake_language(EVAL) runs.
function(append_bracket_argument var text)
    set(level "=")
    string(FIND "${text}" "]${level}]" found)
    while(NOT found EQUAL -1)
        string(APPEND level "=")
        string(FIND "${text}" "]${level}]" found)
    endwhile()
    set(${var} "${${var}} [${level}[${text}]${level}]" PARENT_SCOPE)
endfunction()
