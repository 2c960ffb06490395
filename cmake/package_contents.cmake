# Read by CPack for each package it makes. Debian keeps a package's licence in its copyright
# file alone, so the Debian package installs the copyright component in place of the licence;
# an RPM distribution keeps licences in a folder of their own and documents as they stand, so
# the RPM package installs the licence there and the changelog uncompressed, in place of the
# others' (the rpm component). The tarball is the release's folder alone (the release
# component).
set(project "${CPACK_KESTRAV_BUILD_DIR};kestrav")
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_INSTALL_CMAKE_PROJECTS "${project};Unspecified;/" "${project};changelog;/"
        "${project};debian;/")
elseif(CPACK_GENERATOR STREQUAL "TGZ")
    set(CPACK_INSTALL_CMAKE_PROJECTS "${project};release;/")
elseif(CPACK_GENERATOR STREQUAL "RPM")
    set(CPACK_INSTALL_CMAKE_PROJECTS "${project};Unspecified;/" "${project};rpm;/")
endif()
