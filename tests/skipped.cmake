# Lists the tests that were skipped for want of a tool, from the files that needs.sh left in
# FOLDER, one a test: each distinct reason once (what was lacked, and how to get it), with the
# tests it skipped.
#   cmake -DFOLDER=... -P skipped.cmake
file(GLOB notes LIST_DIRECTORIES false "${FOLDER}/*")
if(notes)
    list(SORT notes)
    # A reason holds semicolons, so it is kept by a key of its own.
    set(keys "")
    foreach(note IN LISTS notes)
        get_filename_component(test "${note}" NAME)
        file(READ "${note}" reason)
        string(STRIP "${reason}" reason)
        string(MD5 key "${reason}")
        if(NOT DEFINED reason_${key})
            list(APPEND keys ${key})
            set(reason_${key} "${reason}")
        endif()
        list(APPEND tests_${key} ${test})
    endforeach()
    set(lines "")
    foreach(key IN LISTS keys)
        list(JOIN tests_${key} ", " tests)
        string(APPEND lines "\n  ${reason_${key}}\n    skipped: ${tests}")
    endforeach()
    list(LENGTH notes count)
    # On standard output, which CTest shows.
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${count} skipped for want of a tool:${lines}")
endif()
