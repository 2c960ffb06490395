# The release files of a Unix build, each declared here with what it holds: a static build's
# release tarball, one folder named like the file, with the program, its manual page, the Linux
# guide as README, the licence and the changelog (the release component), and its RPM package; a
# Debian build's Debian package. Each package holds what an install puts in place, with the
# documents as its kind of distribution keeps them: Debian the licence in its copyright file
# alone (the debian component) and the changelog compressed, an RPM distribution the licence in
# a folder of licences and the changelog as it stands (the rpm component). A file is named by
# the machine's row of the table of machines (CMakeLists.txt). Each package's program must be for
# the machine its row names (its elf column), and static, as its row links it, where the package
# says it runs on any system.

# The program, linked statically, runs on any system of its machine, which the tarball serves.
if(KESTRAV_STATIC)
    kestrav_install(TARGETS kestrav RUNTIME DESTINATION . COMPONENT release EXCLUDE_FROM_ALL)
    kestrav_install(FILES ${doc}/kestrav.1 ${PROJECT_SOURCE_DIR}/LICENSE
        ${PROJECT_SOURCE_DIR}/CHANGELOG DESTINATION . COMPONENT release EXCLUDE_FROM_ALL)
    kestrav_install(FILES ${doc}/guides/linux.txt DESTINATION . RENAME README COMPONENT release
        EXCLUDE_FROM_ALL)
    set(tarball ${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${machine_tarball})
    string(TOLOWER "${tarball}" tarball)
    kestrav_release_file(${tarball}.tar.gz TGZ COMPONENTS release AFTER documents
        MEMBERS {folder}/kestrav {folder}/kestrav.1 {folder}/README {folder}/LICENSE
            {folder}/CHANGELOG
        PROGRAM {folder}/kestrav elf ${machine_elf} ${machine_linked}
        TEXTS {folder}/README {folder}/LICENSE {folder}/CHANGELOG)
endif()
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
# The Debian package of the ordinary, dynamically linked program, made by Debian's own tools
# from these settings of CPack's (cmake/pack_deb.cmake). A cross-built one is for the target's
# architecture, and dpkg-shlibdeps takes its dependencies from the target's own libraries, which
# tools/target_libraries.sh fetches, not from the cross toolchain's copies, whose packages exist
# only on building machines; a cross build that is not given them makes no Debian package.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
if(CMAKE_CROSSCOMPILING AND KESTRAV_DEBIAN_ARCH)
    set(KESTRAV_TARGET_LIBRARIES "" CACHE STRING
        "The folders of the target's own libraries, as tools/target_libraries.sh prints them")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${KESTRAV_DEBIAN_ARCH})
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${KESTRAV_TARGET_LIBRARIES})
endif()
if(KESTRAV_DISTRIBUTION AND NOT KESTRAV_STATIC AND machine_debian
    AND (NOT CMAKE_CROSSCOMPILING OR KESTRAV_TARGET_LIBRARIES))
    include(${PROJECT_SOURCE_DIR}/cmake/find_need.cmake)
    set(tools "")
    foreach(tool dpkg-deb dpkg-gencontrol dpkg-shlibdeps touch)
        string(TOUPPER "${tool}" variable)
        string(REPLACE "-" "_" variable "${variable}")
        kestrav_require(KESTRAV_${variable} ${tool}
            "The Debian package is made by Debian's tools")
        list(APPEND tools ${variable} ${KESTRAV_${variable}})
    endforeach()
    kestrav_install(FILES ${doc}/copyright DESTINATION ${doc_dir} COMPONENT debian
        EXCLUDE_FROM_ALL)
    kestrav_release_file(${PROJECT_NAME}_${PROJECT_VERSION}_${machine_debian}.deb DEB
        COMPONENTS Unspecified changelog debian AFTER documents
        SET ${tools}
        MEMBERS usr/bin/kestrav usr/share/doc/kestrav/README.md
            usr/share/doc/kestrav/changelog.gz usr/share/doc/kestrav/copyright
            usr/share/man/man1/kestrav.1.gz
        PROGRAM usr/bin/kestrav elf ${machine_elf})
endif()
# The RPM package, for any RPM distribution: it is made of the static program, which needs no
# library of the system, and is named by the machine's RPM architecture. Its changelog is the
# changelog's, as RPM writes one (documents.cmake), and every file it holds has the time
# SOURCE_DATE_EPOCH gives, so that the same sources make the same bytes.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
string(SUBSTRING "${PROJECT_DESCRIPTION}" 0 1 first)
string(SUBSTRING "${PROJECT_DESCRIPTION}" 1 -1 rest)
string(TOUPPER "${first}" first)
set(CPACK_RPM_PACKAGE_SUMMARY "${first}${rest}")
string(REPLACE "\n.\n" "\n\n" CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_RELEASE 1)
# The static program needs nothing of the system, not even the dynamic loader's features that
# rpm would find in a position-independent one's dynamic section.
set(CPACK_RPM_PACKAGE_AUTOREQPROV no)
set(CPACK_RPM_PACKAGE_LICENSE ${KESTRAV_LICENCE})
set(CPACK_RPM_PACKAGE_VENDOR "${KESTRAV_CREDIT_NAME}")
# rpmbuild follows the project's own template, which CPack fills in (platform/unix/
# rpm-package.in): no group, no prefix to relocate to. The licence is marked as the licence, in
# the folder of licences, which an install without documentation keeps.
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_USER_BINARY_SPECFILE ${PROJECT_SOURCE_DIR}/platform/unix/rpm-package.in)
set(CPACK_RPM_USER_FILELIST "%license /usr/share/licenses/${PROJECT_NAME}/LICENSE")
# A cross toolchain names the machine's RPM architecture, or "-" where it gets no package.
if(NOT DEFINED KESTRAV_RPM_ARCH)
    set(KESTRAV_RPM_ARCH ${CMAKE_SYSTEM_PROCESSOR})
endif()
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${KESTRAV_RPM_ARCH})
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/doc/changelog.rpm)
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1
    /usr/share/licenses)
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${KESTRAV_CREDIT}
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _binary_payload w9.xzdio
%define _build_id_links none")
if(KESTRAV_STATIC AND KESTRAV_DISTRIBUTION AND NOT KESTRAV_RPM_ARCH STREQUAL "-")
    kestrav_install(FILES ${doc}/changelog DESTINATION ${doc_dir} COMPONENT rpm EXCLUDE_FROM_ALL)
    kestrav_install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/${PROJECT_NAME} COMPONENT rpm
        EXCLUDE_FROM_ALL)
    kestrav_release_file(
        ${PROJECT_NAME}-${PROJECT_VERSION}-${CPACK_RPM_PACKAGE_RELEASE}.${KESTRAV_RPM_ARCH}.rpm RPM
        COMPONENTS Unspecified rpm AFTER documents
        INPUTS ${CPACK_RPM_USER_BINARY_SPECFILE} ${CPACK_RPM_CHANGELOG_FILE}
        MEMBERS usr/bin/kestrav usr/share/doc/kestrav/README.md usr/share/doc/kestrav/changelog
            usr/share/licenses/kestrav/LICENSE usr/share/man/man1/kestrav.1.gz
        PROGRAM usr/bin/kestrav elf ${machine_elf} ${machine_linked})
endif()
kestrav_pack(ON)
