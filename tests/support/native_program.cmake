# A cross build's tests that compare what the program writes with what it writes where it is
# built natively take the native program from the native_program fixture, which builds it from
# the same sources with the host's compiler, in native/ of this build: native_kestrav.
set(native_kestrav ${CMAKE_BINARY_DIR}/native/kestrav)
# The fixture is made once in a build, from whichever folder asks for it first.
function(kestrav_native_program)
    get_property(made GLOBAL PROPERTY KESTRAV_NATIVE_PROGRAM)
    if(NOT made)
        add_test(NAME native_program COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_native.sh
            ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/native)
        set_tests_properties(native_program PROPERTIES FIXTURES_SETUP native_program)
        set_property(GLOBAL PROPERTY KESTRAV_NATIVE_PROGRAM ON)
    endif()
endfunction()
