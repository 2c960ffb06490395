# The Windows program writes DOS text, and runs under Wine.
set(dos_text ON)

# Wine keeps its state in a prefix of the build's own, made before the first test so that making
# it writes nothing into a test's standard error, and runs with the settings of wine.env. Every
# end-to-end test runs with this environment and after this fixture, where they are set.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/wine.env wine_settings REGEX "^[A-Z_]+=")
set(end_to_end_environment "WINEPREFIX=${CMAKE_CURRENT_BINARY_DIR}/wine-prefix"
    ${wine_settings})
set(end_to_end_fixture wine_prefix)
# Where a case fails, a second run says what Wine met: its errors and warnings.
set(end_to_end_diagnosis "WINEDEBUG=err+all,warn+all")
# Wine's server for the prefix runs from the first test to the last, which ends it and waits
# for it (start_wine.sh says why).
get_filename_component(wine_folder ${CMAKE_CROSSCOMPILING_EMULATOR} DIRECTORY)
find_program(KESTRAV_WINESERVER wineserver HINTS ${wine_folder} REQUIRED)
add_test(NAME wine_prefix COMMAND ${CMAKE_CURRENT_LIST_DIR}/start_wine.sh ${KESTRAV_WINESERVER}
    ${CMAKE_CROSSCOMPILING_EMULATOR})
add_test(NAME wine_server_ended
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/end_wine.sh ${KESTRAV_WINESERVER})
set_tests_properties(wine_prefix PROPERTIES
    FIXTURES_SETUP wine_prefix ENVIRONMENT "${end_to_end_environment}")
set_tests_properties(wine_server_ended PROPERTIES
    FIXTURES_CLEANUP wine_prefix ENVIRONMENT "${end_to_end_environment}")
