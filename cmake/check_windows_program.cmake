# Checks a Windows program as a release file holds it: its PE header's machine and the processor
# its embedded manifest names must be those EXPECTED gives, as MACHINE-PROCESSOR (the machine as
# four hexadecimal digits, such as 8664-amd64 or 014c-x86), and it must be stripped, its COFF
# header counting no symbols:
#   cmake -DPROGRAM=PATH -DEXPECTED=FACTS -P check_windows_program.cmake
cmake_minimum_required(VERSION 3.25)

# Sets VARIABLE to the little-endian number of BYTES bytes at OFFSET, in hexadecimal.
function(number variable offset bytes)
    file(READ ${PROGRAM} hex OFFSET ${offset} LIMIT ${bytes} HEX)
    string(REGEX MATCHALL ".." pairs "${hex}")
    list(REVERSE pairs)
    list(JOIN pairs "" hex)
    set(${variable} ${hex} PARENT_SCOPE)
endfunction()

file(READ ${PROGRAM} magic LIMIT 2 HEX)
number(header 60 4)
math(EXPR header "0x${header}")
file(READ ${PROGRAM} signature OFFSET ${header} LIMIT 4 HEX)
if(NOT magic STREQUAL "4d5a" OR NOT signature STREQUAL "50450000")
    message(FATAL_ERROR "${PROGRAM} is no PE program")
endif()
math(EXPR at "${header} + 4")
number(machine ${at} 2)
math(EXPR at "${at} + 12")
number(symbols ${at} 4)
file(STRINGS ${PROGRAM} processors REGEX "processorArchitecture=\"[^\"]*\"")
string(REGEX MATCHALL "processorArchitecture=\"[^\"]*\"" processors "${processors}")
list(TRANSFORM processors REPLACE "^.*=\"(.*)\"$" "\\1")
list(JOIN processors "," processors)
if(NOT "${machine}-${processors}" STREQUAL EXPECTED)
    message(FATAL_ERROR "${PROGRAM} is for ${machine}-${processors}, not ${EXPECTED} (the PE "
        "machine, then the processor its manifest names)")
endif()
if(NOT symbols STREQUAL "00000000")
    message(FATAL_ERROR "${PROGRAM} is not stripped: it keeps 0x${symbols} symbols")
endif()
message(STATUS "${PROGRAM}: for ${machine}-${processors}")
