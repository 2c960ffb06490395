# Checks that the README's download table names the files of every machine of the table of
# Linux machines: its static tarball, its Debian package where it gets one, and its RPM package
# where it gets one. A package is named by its file, or, for the machines that share a row, in
# that row, which names each architecture.
#   cmake -DREADME=README.md -DVERSION=... -P check_downloads.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/linux-machines.cmake)
file(READ "${README}" readme)
set(missing "")
kestrav_linux_machines(machines tarball)
foreach(machine IN LISTS machines)
    set(file "`kestrav-${VERSION}-linux-${machine}.tar.gz`")
    string(FIND "${readme}" "${file}" at)
    if(at EQUAL -1)
        list(APPEND missing "${file}")
    endif()
endforeach()
# names(KIND ARCHITECTURE FILE ROW): the README names the package by its file or in its row.
function(names kind architecture file row)
    string(FIND "${readme}" "`${file}`" at)
    if(at EQUAL -1 AND NOT readme MATCHES "${row}[^|]*${architecture}[,| ]")
        set(missing ${missing} "the ${architecture} ${kind} package" PARENT_SCOPE)
    endif()
endfunction()
kestrav_linux_machines(debs debian HAVING deb)
foreach(architecture IN LISTS debs)
    names(Debian ${architecture} "kestrav_${VERSION}_${architecture}.deb"
        "\\| Debian 12 and its kin on ")
endforeach()
kestrav_linux_machines(rpms rpm HAVING rpm)
foreach(architecture IN LISTS rpms)
    names(RPM ${architecture} "kestrav-${VERSION}-1.${architecture}.rpm"
        "\\| Fedora, RHEL 8 and later, openSUSE and their kin, on ")
endforeach()
if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "the README's download table does not name ${missing}")
endif()
list(LENGTH machines count)
message(STATUS "the README names the downloads of all ${count} machines of the table")
