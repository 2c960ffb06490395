# The build of the release files, as Debian builds its packages; only the presets that make them
# ask for it, and it needs Debian's dpkg-buildflags and an objcopy, which a user's build never
# does.
#
# The flags Debian builds its packages with at their fullest hardening, from dpkg-buildflags:
# fortified functions, the strong stack protector, position-independent code, and read-only
# relocations bound at start-up (-z now), which lintian asks of every package. Source paths are
# mapped relative to the source tree, as in a package build.
include(${PROJECT_SOURCE_DIR}/cmake/find_need.cmake)
set(why "KESTRAV_DISTRIBUTION builds the release files as Debian builds its packages (the release \
preset builds kestrav without it)")
kestrav_require(KESTRAV_DPKG_BUILDFLAGS dpkg-buildflags "${why}")
if(NOT CMAKE_OBJCOPY)
    kestrav_require(CMAKE_OBJCOPY objcopy "${why}")
endif()
# A cross toolchain names the Debian architecture it builds for.
set(architecture "")
if(KESTRAV_DEBIAN_ARCH)
    set(architecture DEB_HOST_ARCH=${KESTRAV_DEBIAN_ARCH})
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${architecture} DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${KESTRAV_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE ${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
separate_arguments(compile_flags UNIX_COMMAND "${CPPFLAGS} ${CXXFLAGS}")
separate_arguments(link_flags UNIX_COMMAND "${LDFLAGS}")
# The build type's optimisation level stands, as it did when these flags came before its own.
list(FILTER compile_flags EXCLUDE REGEX "^-O")

# The program's own sources are compiled with the flags, through this target; nothing else is,
# neither GoogleTest nor the tests' helpers. dpkg-buildflags leaves the source path's map out
# where the path holds a blank, which its flags cannot quote; a compile option can, so the
# build's paths stay out of the program wherever it lies.
target_compile_options(kestrav_distribution INTERFACE ${compile_flags}
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")

# The program is linked with the flags, and its .comment section, which says only which compiler
# made it, goes.
set_property(GLOBAL PROPERTY KESTRAV_DISTRIBUTION_LINK_FLAGS ${link_flags})
function(kestrav_as_distributed target)
    get_property(link_flags GLOBAL PROPERTY KESTRAV_DISTRIBUTION_LINK_FLAGS)
    target_link_options(${target} PRIVATE ${link_flags})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:${target}>)
endfunction()
