# The tarball and the Debian package of what the install rules install.
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_CONTACT "${KESTRAV_CREDIT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The extended description, in lines that an 80-column terminal shows whole.
set(CPACK_PACKAGE_DESCRIPTION
    "kestrav prints the size of a file, given in bytes or with a unit letter in
kilobytes or megabytes, and a table of the time its download takes at eleven
line speeds from 300 to 128000 bits per second, each as hours, minutes and
seconds. Every byte counts as ten bits on the line, and the times are exact to
the second.
.
Sizes from 0 to 2000 megabytes are accepted; anything else is refused with a
message. The command has no options and reads nothing but its one argument.")
set(CPACK_STRIP_FILES ON)
# Every folder a package holds is rwxr-xr-x, as every install makes it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross-built package is labelled with the target's architecture, and dpkg-shlibdeps takes its
# dependencies from the target's own libraries, which tools/target_libraries.sh fetches, not from
# the cross toolchain's copies, whose packages exist only on building machines. Without them a
# cross build makes only the tarball.
if(CMAKE_CROSSCOMPILING AND KESTRAV_DEBIAN_ARCH)
    set(KESTRAV_TARGET_LIBRARIES "" CACHE STRING
        "The folders of the target's own shared libraries, as tools/target_libraries.sh prints them")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${KESTRAV_DEBIAN_ARCH})
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${KESTRAV_TARGET_LIBRARIES})
    if(NOT KESTRAV_TARGET_LIBRARIES)
        set(CPACK_GENERATOR TGZ)
    endif()
endif()
# The Debian package takes the copyright file in place of the LICENSE (package_contents.cmake).
set(CPACK_KESTRAV_BUILD_DIR ${PROJECT_BINARY_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_contents.cmake)
include(CPack)
