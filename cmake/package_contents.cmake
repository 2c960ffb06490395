# Read by CPack for each package it makes. Debian keeps a package's licence in its copyright
# file alone, so the Debian package installs the copyright component in place of the licence.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_INSTALL_CMAKE_PROJECTS
        "${CPACK_KESTRAV_BUILD_DIR};kestrav;Unspecified;/"
        "${CPACK_KESTRAV_BUILD_DIR};kestrav;debian;/")
endif()
