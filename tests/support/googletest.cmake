# GoogleTest for the unit tests: as the system has it, or built with the tests from its sources
# in KESTRAV_GOOGLETEST_SOURCES, as a build for another C++ library needs; a cross build for
# Linux builds it for its target from the sources Debian's googletest package ships. The other
# cross builds have none, and run only the end-to-end tests.
set(KESTRAV_GOOGLETEST_SOURCES "" CACHE PATH
    "GoogleTest's sources, to build it with the tests instead of linking the system's")
if(NOT KESTRAV_GOOGLETEST_SOURCES AND CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    find_path(KESTRAV_DEBIAN_GOOGLETEST googletest/CMakeLists.txt PATHS /usr/src/googletest
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(KESTRAV_GOOGLETEST_SOURCES ${KESTRAV_DEBIAN_GOOGLETEST})
endif()
if(KESTRAV_GOOGLETEST_SOURCES)
    if(NOT EXISTS ${KESTRAV_GOOGLETEST_SOURCES}/CMakeLists.txt
        OR NOT EXISTS ${KESTRAV_GOOGLETEST_SOURCES}/googletest/include/gtest/gtest.h)
        message(FATAL_ERROR "KESTRAV_GOOGLETEST_SOURCES is ${KESTRAV_GOOGLETEST_SOURCES}, which "
            "does not hold GoogleTest's sources: it must name the folder with GoogleTest's own "
            "CMakeLists.txt and googletest/include/gtest/gtest.h, as /usr/src/googletest of "
            "Debian's googletest package does, or be left unset to use the system's GoogleTest.")
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "Build GoogleMock with GoogleTest")
    set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest with the program")
    add_subdirectory(${KESTRAV_GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL SYSTEM)
    # Nothing measures GoogleTest's own speed, and it compiles fastest unoptimised.
    target_compile_options(gtest PRIVATE -O0)
elseif(NOT CMAKE_CROSSCOMPILING)
    find_package(GTest)
    if(NOT GTest_FOUND)
        include(${PROJECT_SOURCE_DIR}/cmake/find_need.cmake)
        kestrav_packages_of(named gtest)
        message(FATAL_ERROR "The tests need GoogleTest, which was not found. Install it: "
            "${named}; or give its sources as -DKESTRAV_GOOGLETEST_SOURCES=PATH. The release "
            "preset (cmake --preset release) builds kestrav without it.")
    endif()
endif()
