# The plain guides that the release files carry in place of the README, one for each platform,
# made by the platform's own build: each is guides/NAME.txt.in beside this file, configured with
# the version, the oldest Node.js that runs the WebAssembly program, and the size rule and the
# status table, which each guide that spells them out takes from one text each.
#   kestrav_guide(NAME OUTPUT)
set(KESTRAV_GUIDES ${CMAKE_CURRENT_LIST_DIR}/guides)
function(kestrav_guide name output)
    foreach(text size-rule statuses)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
            ${KESTRAV_GUIDES}/${text}.txt)
        file(READ ${KESTRAV_GUIDES}/${text}.txt ${text})
        string(REGEX REPLACE "\n$" "" ${text} "${${text}}")
    endforeach()
    set(KESTRAV_SIZE_RULE "${size-rule}")
    set(KESTRAV_STATUS_TABLE "${statuses}")
    configure_file(${KESTRAV_GUIDES}/${name}.txt.in ${output} @ONLY)
endfunction()
