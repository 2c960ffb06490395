# The one reader of linux_machines.txt. Included, it defines kestrav_linux_machines; run as a
# script, it prints one column on standard output, its values parted by blanks on one line, for
# the shell scripts:
#   cmake -DCOLUMN=NAME [-DWHERE=NAME=VALUE] -P cmake/read_linux_machines.cmake
set(KESTRAV_MACHINE_COLUMNS debian triple processor qemu compiler static deb rpm tarball elf)
set(KESTRAV_MACHINES_TABLE ${CMAKE_CURRENT_LIST_DIR}/linux_machines.txt)

# Sets out_variable to the list of one column's values, in the table's order, of the rows whose
# column WHERE names (as NAME=VALUE, where given) holds that value.
function(kestrav_linux_machines out_variable column)
    cmake_parse_arguments(PARSE_ARGV 2 machines "" "WHERE" "")
    string(REGEX REPLACE "=.*$" "" where_column "${machines_WHERE}")
    string(REGEX REPLACE "^[^=]*=" "" where_value "${machines_WHERE}")
    list(FIND KESTRAV_MACHINE_COLUMNS ${column} at)
    list(FIND KESTRAV_MACHINE_COLUMNS "${where_column}" where_at)
    if(at EQUAL -1 OR (machines_WHERE AND where_at EQUAL -1))
        message(FATAL_ERROR "linux_machines.txt has the columns ${KESTRAV_MACHINE_COLUMNS}")
    endif()
    file(STRINGS ${KESTRAV_MACHINES_TABLE} rows REGEX "^[^#]")
    set(values "")
    foreach(row IN LISTS rows)
        separate_arguments(row UNIX_COMMAND "${row}")
        list(GET row ${at} value)
        if(machines_WHERE)
            list(GET row ${where_at} where)
            if(NOT where STREQUAL where_value)
                continue()
            endif()
        endif()
        list(APPEND values ${value})
    endforeach()
    set(${out_variable} ${values} PARENT_SCOPE)
endfunction()

# Sets PREFIX_COLUMN for every column of the row of one Debian architecture, or nothing where
# the table has none.
function(kestrav_linux_machine architecture prefix)
    kestrav_linux_machines(names debian)
    list(FIND names "${architecture}" row)
    if(row EQUAL -1)
        return()
    endif()
    foreach(column IN LISTS KESTRAV_MACHINE_COLUMNS)
        kestrav_linux_machines(values ${column})
        list(GET values ${row} value)
        set(${prefix}_${column} ${value} PARENT_SCOPE)
    endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    kestrav_linux_machines(values "${COLUMN}" WHERE "${WHERE}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${values})
endif()
