# A platform's release file, as its release target made it, as a user meets it: its guide and
# the commands it shows, which run under the platform's emulator and write what the native
# program writes (check_release_guide.sh): kestrav_release_guide(NAME FILE ENDS PROMPT GUIDE
# RUN runner... [NEEDS need...]), with the fixtures and environment of the platform's tests. A
# native build's own program is the native one.
function(kestrav_release_guide name file ends prompt guide)
    cmake_parse_arguments(PARSE_ARGV 5 guide "" "" "RUN;NEEDS")
    set(native $<TARGET_FILE:kestrav>)
    set(fixtures ${end_to_end_fixture})
    if(CMAKE_CROSSCOMPILING)
        kestrav_native_program()
        set(native ${native_kestrav})
        list(APPEND fixtures native_program)
    endif()
    set(needs tar)
    if(file MATCHES "\\.zip$")
        set(needs unzip)
    endif()
    kestrav_test(${name} NEEDS ${needs} ${guide_NEEDS}
        COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_release_guide.sh ${file} ${native}
            ${ends} ${prompt} ${guide} -- ${guide_RUN})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${fixtures}")
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${end_to_end_environment})
endfunction()

# The manual as a DOS or Windows release file holds it, rendered as text, shows its examples
# after the platform's PROMPT, as the native program writes them (check_examples.sh):
#   kestrav_manual_examples(PROMPT)
function(kestrav_manual_examples prompt)
    set(native $<TARGET_FILE:kestrav>)
    if(CMAKE_CROSSCOMPILING)
        kestrav_native_program()
        set(native ${native_kestrav})
    endif()
    add_test(NAME manual_examples COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_examples.sh
        ${native} --prompt ${prompt} ${PROJECT_BINARY_DIR}/doc/KESTRAV.TXT)
    if(CMAKE_CROSSCOMPILING)
        set_tests_properties(manual_examples PROPERTIES FIXTURES_REQUIRED native_program)
    endif()
endfunction()
