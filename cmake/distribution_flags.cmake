# The flags Debian builds its packages with, from dpkg-buildflags: fortified functions, the
# strong stack protector and read-only relocations. Immediate binding stays off, as it is by
# default: it would resolve at start-up every symbol the program might call, for nothing this
# program needs. Source paths are mapped relative to the source tree, as in a package build.
find_program(KESTRAV_DPKG_BUILDFLAGS dpkg-buildflags)
if(KESTRAV_DPKG_BUILDFLAGS)
    # A cross toolchain names the Debian architecture it builds for.
    set(architecture "")
    if(KESTRAV_DEBIAN_ARCH)
        set(architecture DEB_HOST_ARCH=${KESTRAV_DEBIAN_ARCH})
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env ${architecture} ${KESTRAV_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE ${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    string(APPEND CMAKE_CXX_FLAGS " ${CPPFLAGS} ${CXXFLAGS}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${LDFLAGS}")
    # dpkg-buildflags leaves the map out where the path holds a blank, which its flags cannot
    # quote; a compile option can, so the build's paths stay out of the program wherever it lies.
    add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
else()
    message(WARNING "dpkg-buildflags is missing (Debian's dpkg-dev package): building without "
        "the distribution's hardening flags.")
endif()
