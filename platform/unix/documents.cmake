# The documents of a Unix build, in doc/ of the build, and those an install puts beside the
# program: the manual page, the README, the changelog and the licence. Made here too, for the
# packages (packages.cmake): the Debian copyright file, the changelog as an RPM package's, and
# the Linux tarball's guide.
include(${PROJECT_SOURCE_DIR}/cmake/make_manual.cmake)
set(doc ${PROJECT_BINARY_DIR}/doc)
kestrav_manual(${doc}/kestrav.1)
configure_file(${PROJECT_SOURCE_DIR}/CHANGELOG ${doc}/changelog COPYONLY)
file(CONFIGURE OUTPUT ${doc}/changelog.rpm CONTENT "${KESTRAV_RPM_CHANGELOG}" @ONLY)
kestrav_guide(linux ${doc}/guides/linux.txt)
# The Debian copyright file holds the licence's copyright line and text, in the format of
# Debian's copyright files: the text indented by one space, an empty line as " .".
string(REPLACE "\n\n" "\n.\n" KESTRAV_LICENCE_TEXT " ${KESTRAV_LICENCE_BODY}")
string(REPLACE "\n" "\n " KESTRAV_LICENCE_TEXT "${KESTRAV_LICENCE_TEXT}")
configure_file(${PROJECT_SOURCE_DIR}/doc/copyright.in ${doc}/copyright @ONLY)

# The manual page and the changelog are installed compressed, as gzip -9 -n makes them.
include(${PROJECT_SOURCE_DIR}/cmake/find_need.cmake)
kestrav_require(KESTRAV_GZIP gzip
    "An install puts the manual page and the changelog in place compressed")
foreach(document kestrav.1 changelog)
    add_custom_command(OUTPUT ${doc}/${document}.gz
        COMMAND ${KESTRAV_GZIP} -9 -n -k -f ${document}
        DEPENDS ${doc}/${document}
        WORKING_DIRECTORY ${doc}
        COMMENT "Compressing ${document}")
endforeach()
add_custom_target(documents ALL
    DEPENDS ${doc}/kestrav.1.gz ${doc}/changelog.gz)

# What an install puts beside the program; the licence as LICENSE, where Debian keeps it in the
# copyright file and an RPM distribution in a folder of licences (packages.cmake).
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
kestrav_install(FILES ${doc}/kestrav.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
kestrav_install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${doc_dir})
kestrav_install(FILES ${doc}/changelog.gz DESTINATION ${doc_dir} COMPONENT changelog)
kestrav_install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${doc_dir} COMPONENT licence)
