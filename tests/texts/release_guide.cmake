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
