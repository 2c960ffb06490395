# Removes what the last `cmake --install` of a build put, as the build's install_manifest.txt
# lists it, and the project's own folders that are then empty; the manifest stays, so that a
# second removal finds nothing left to remove:
#   cmake -DMANIFEST=BUILD/install_manifest.txt -DPROJECT=kestrav -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to remove: ${MANIFEST} does not exist, as this build has not "
        "been installed.")
endif()
file(STRINGS "${MANIFEST}" installed)
foreach(file IN LISTS installed)
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
        message(STATUS "Removing ${file}")
        file(REMOVE "${file}")
        get_filename_component(folder "${file}" DIRECTORY)
        get_filename_component(name "${folder}" NAME)
        file(GLOB left "${folder}/*")
        if(name STREQUAL PROJECT AND NOT left)
            file(REMOVE_RECURSE "${folder}")
        endif()
    endif()
endforeach()
