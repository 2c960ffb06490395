# A Debian package's Installed-Size as dpkg-gencontrol counts it, from what the package holds
# alone: each regular file and symbolic link its size in KiB, rounded up, and every other entry,
# each folder among them, 1 KiB. CPack counts a folder by the size its file system reports for
# it, which differs from one file system to another; this sets the package's field anew and
# builds it again with dpkg-deb, which keeps its entries root's and clamps their times to
# SOURCE_DATE_EPOCH, in the scratch folder WORK, for release.cmake to include:
#   kestrav_deb_installed_size(DEB DPKG_DEB WORK)
function(kestrav_deb_installed_size deb dpkg_deb work)
    set(tree ${work}/tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND ${dpkg_deb} --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
    list(FILTER entries EXCLUDE REGEX "^DEBIAN(/|$)")
    # The package's top folder counts too.
    set(kibibytes 1)
    foreach(entry IN LISTS entries)
        set(path ${tree}/${entry})
        if(IS_SYMLINK ${path})
            file(READ_SYMLINK ${path} target)
            string(LENGTH "${target}" bytes)
        elseif(IS_DIRECTORY ${path})
            math(EXPR kibibytes "${kibibytes} + 1")
            continue()
        else()
            file(SIZE ${path} bytes)
        endif()
        math(EXPR kibibytes "${kibibytes} + (${bytes} + 1023) / 1024")
    endforeach()
    file(READ ${tree}/DEBIAN/control control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kibibytes}\n" control
        "${control}")
    file(WRITE ${tree}/DEBIAN/control "${control}")
    execute_process(COMMAND ${dpkg_deb} --root-owner-group -Zgzip --build ${tree} ${deb}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endfunction()
