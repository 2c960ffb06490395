# The changelog, read by one rule for every text and every release file that needs it. Its newest
# entry is the release: its version must be the project's, and its trailer line's date and time
# are the release's. Sets
#   KESTRAV_RELEASE_DATE       the release's date, YYYY-MM-DD, which every dated text names
#   KESTRAV_SOURCE_DATE_EPOCH  every time stamp of the release files: SOURCE_DATE_EPOCH where the
#                              environment sets it, and otherwise the release's time, in seconds
#                              since 1970, as Debian's tools take it from their changelog
#   KESTRAV_RPM_CHANGELOG      the same entries as an RPM package's changelog: each entry's
#                              heading "* Day Mon DD YYYY maintainer - version-release", and its
#                              items as "- " lines, newest first
#   KESTRAV_RELEASE_NOTES      the newest entry as it stands, which the texts' checks read; the
#                              older ones are history, and stay as they were written
#   KESTRAV_MAINTAINER         the newest entry's maintainer, as "name <address>"
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG)
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG changelog_lines)
list(GET changelog_lines 0 newest)
if(NOT newest MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR
        "The changelog's newest entry is not for version ${PROJECT_VERSION}: ${newest}")
endif()

# Sets VARIABLE to the seconds since 1970 of a civil date and time in UTC.
function(kestrav_epoch variable year month day hours minutes seconds)
    # Days since 1970-03-01 counted in years that begin in March, so that February comes last.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + \
(153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
    math(EXPR epoch "${days} * 86400 + ${hours} * 3600 + ${minutes} * 60 + ${seconds}")
    set(${variable} ${epoch} PARENT_SCOPE)
endfunction()

set(KESTRAV_RELEASE_DATE "")
set(KESTRAV_RPM_CHANGELOG "")
# The newest entry: all up to the end of the first trailer line.
file(READ ${PROJECT_SOURCE_DIR}/CHANGELOG KESTRAV_RELEASE_NOTES)
string(FIND "${KESTRAV_RELEASE_NOTES}" "\n -- " trailer_at)
if(trailer_at GREATER -1)
    math(EXPR trailer_at "${trailer_at} + 1")
    string(SUBSTRING "${KESTRAV_RELEASE_NOTES}" ${trailer_at} -1 rest)
    string(FIND "${rest}" "\n" end)
    if(end GREATER -1)
        math(EXPR end "${trailer_at} + ${end} + 1")
        string(SUBSTRING "${KESTRAV_RELEASE_NOTES}" 0 ${end} KESTRAV_RELEASE_NOTES)
    endif()
endif()
set(items "")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(trailer "^ -- (.*>)  ([A-Z][a-z][a-z]), 0?([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) \
([0-9][0-9]:[0-9][0-9]:[0-9][0-9]) ([-+][0-9][0-9][0-9][0-9])$")
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^${PROJECT_NAME} \\(([^)]+)\\) ")
        set(version ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  \\* (.*)$")
        string(APPEND items "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    (.*)$")
        string(APPEND items "  ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^ -- " AND NOT line MATCHES "${trailer}")
        message(FATAL_ERROR "The changelog has a trailer line without its date and time, "
            "\" -- NAME <ADDRESS>  Day, DD Mon YYYY HH:MM:SS +HHMM\": ${line}")
    elseif(line MATCHES "${trailer}")
        string(APPEND KESTRAV_RPM_CHANGELOG "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} "
            "${CMAKE_MATCH_3} ${CMAKE_MATCH_5} ${CMAKE_MATCH_1} - ${version}-1\n${items}\n")
        set(items "")
        if(NOT KESTRAV_RELEASE_DATE)
            set(KESTRAV_MAINTAINER "${CMAKE_MATCH_1}")
            set(year ${CMAKE_MATCH_5})
            set(day ${CMAKE_MATCH_3})
            list(FIND months ${CMAKE_MATCH_4} month)
            math(EXPR month "${month} + 1")
            # HH:MM:SS and +HHMM, without the leading zeros that would read as octal.
            string(SUBSTRING "${CMAKE_MATCH_7}" 0 1 sign)
            string(REGEX MATCHALL "[0-9][0-9]" fields "${CMAKE_MATCH_6}${CMAKE_MATCH_7}")
            list(TRANSFORM fields REPLACE "^0([0-9])$" "\\1")
            list(POP_FRONT fields hours minutes seconds offset_hours offset_minutes)
            kestrav_epoch(KESTRAV_RELEASE_EPOCH ${year} ${month} ${day} ${hours} ${minutes}
                ${seconds})
            # The time is local to the offset: UTC is that much earlier where it is ahead.
            math(EXPR KESTRAV_RELEASE_EPOCH "${KESTRAV_RELEASE_EPOCH} \
- (${sign}1) * (${offset_hours} * 3600 + ${offset_minutes} * 60)")
            string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
            string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
            set(KESTRAV_RELEASE_DATE ${year}-${month}-${day})
        endif()
    endif()
endforeach()
if(NOT KESTRAV_RELEASE_DATE)
    message(FATAL_ERROR "The changelog's newest entry has no trailer line with its date and time, "
        "\" -- NAME <ADDRESS>  Day, DD Mon YYYY HH:MM:SS +HHMM\"")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\", not a number of "
            "seconds")
    endif()
    set(KESTRAV_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
    set(from "the environment")
else()
    set(KESTRAV_SOURCE_DATE_EPOCH ${KESTRAV_RELEASE_EPOCH})
    set(from "the changelog's newest entry")
endif()
message(STATUS "Time stamps: ${KESTRAV_SOURCE_DATE_EPOCH} (SOURCE_DATE_EPOCH), from ${from}")
