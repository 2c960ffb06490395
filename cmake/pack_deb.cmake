# Makes a Debian package as Debian's own tools make one, for pack_release_file.cmake to include:
#   kestrav_pack_deb(DEB WORK)
# In the folder WORK it installs the COMPONENTS below /usr of the package's tree, their programs
# stripped; takes the package's dependencies from dpkg-shlibdeps and its control file from
# dpkg-gencontrol, which counts its Installed-Size from the tree as Debian counts it, whatever
# the file system; adds the md5sums; dates every entry SOURCE_DATE_EPOCH; and builds the package
# with dpkg-deb, every entry root's. The package's fields are the build's CPack settings
# (CPackConfig.cmake), as CPack's own generators read them: the maintainer
# (CPACK_PACKAGE_CONTACT), the section, the summary and the description, whose paragraphs a "."
# parts, and for a cross build the target's architecture and the folders of its own libraries
# (CPACK_DEBIAN_PACKAGE_ARCHITECTURE, CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS). The
# declaration names the tools: DPKG_DEB, DPKG_GENCONTROL, DPKG_SHLIBDEPS and TOUCH.
function(kestrav_pack_deb deb work)
    include(${BUILD}/CPackConfig.cmake)
    # The package's tree lies where Debian's tools look for it, in debian/ beside its control.
    set(tree ${work}/debian/${PROJECT})
    file(MAKE_DIRECTORY ${tree}/DEBIAN)
    foreach(component IN LISTS COMPONENTS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${tree} ${CMAKE_COMMAND} --install ${BUILD}
                --prefix /usr --component ${component} --strip
            OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    endforeach()

    string(REPLACE "\n" "\n " description " ${CPACK_PACKAGE_DESCRIPTION}")
    file(WRITE ${work}/debian/control "Source: ${PROJECT}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Section: ${CPACK_DEBIAN_PACKAGE_SECTION}
Priority: optional

Package: ${PROJECT}
Architecture: any
Depends: \${shlibs:Depends}
Description: ${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
${description}
")
    set(host "")
    set(libraries "")
    if(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
        set(host DEB_HOST_ARCH=${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
        foreach(folder IN LISTS CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS)
            list(APPEND libraries -l${folder})
        endforeach()
    endif()
    file(GLOB_RECURSE programs RELATIVE ${work} ${tree}/usr/bin/*)
    list(TRANSFORM programs PREPEND -e)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${host} ${DPKG_SHLIBDEPS}
            -T${work}/debian/substvars ${libraries} ${programs}
        WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${host} ${DPKG_GENCONTROL} -p${PROJECT}
            -c${work}/debian/control -l${SOURCE}/CHANGELOG -T${work}/debian/substvars
            -f${work}/debian/files -P${tree}
        WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)

    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/usr/*)
    list(SORT files)
    set(sums "")
    foreach(file IN LISTS files)
        file(MD5 ${tree}/${file} sum)
        string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${sums}")

    # Every entry as the package holds it, whatever the umask and the times of what was
    # installed: dpkg-deb only brings later times down to SOURCE_DATE_EPOCH.
    file(GLOB_RECURSE entries LIST_DIRECTORIES true ${tree}/*)
    file(CHMOD ${tree} ${tree}/DEBIAN PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
        GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    file(CHMOD ${tree}/DEBIAN/control ${tree}/DEBIAN/md5sums PERMISSIONS OWNER_READ OWNER_WRITE
        GROUP_READ WORLD_READ)
    execute_process(COMMAND ${TOUCH} -h -d @${SOURCE_DATE_EPOCH} ${tree} ${entries}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH}
            ${DPKG_DEB} --root-owner-group -Zgzip --build ${tree} ${deb}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()
