# Lists the tests that were skipped for want of a tool, with what each lacked and how to get it,
# from the files that needs.sh left in FOLDER, one a test.
#   cmake -DFOLDER=... -P skipped.cmake
file(GLOB notes LIST_DIRECTORIES false "${FOLDER}/*")
if(notes)
    list(SORT notes)
    set(lines "")
    foreach(note IN LISTS notes)
        get_filename_component(test "${note}" NAME)
        file(READ "${note}" reason)
        string(STRIP "${reason}" reason)
        string(APPEND lines "\n  ${test}: ${reason}")
    endforeach()
    list(LENGTH notes count)
    # On standard output, which CTest shows.
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${count} skipped for want of a tool:${lines}")
endif()
