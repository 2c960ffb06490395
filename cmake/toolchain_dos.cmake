# Cross-builds a real-mode DOS .COM program with the host's own g++: -m16 makes 16-bit code
# that uses 386 instructions through size prefixes, compiled freestanding against the DOS
# layer's own headers and the compiler's freestanding ones alone, and g++ has GNU ld link it
# into the flat image of the tiny model with nothing from the C or C++ libraries or libgcc, so
# that a symbol nothing defines fails the link. What the build runs (the tests) runs in DOSBox.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
set(KESTRAV_PLATFORM dos)

set(CMAKE_CXX_COMPILER g++)
set(CMAKE_CXX_FLAGS_INIT
    "-m16 -march=i386 -ffreestanding -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables \
-fno-pic -fno-stack-protector -mpreferred-stack-boundary=2 -ffunction-sections -fdata-sections \
-nostdinc")
# stddef.h, stdint.h and stdarg.h come from the compiler's own folder, which -nostdinc leaves out.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=include
    OUTPUT_VARIABLE KESTRAV_COMPILER_HEADERS OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES
    ${CMAKE_CURRENT_LIST_DIR}/../platform/dos/libc/include ${KESTRAV_COMPILER_HEADERS})
set(CMAKE_CXX_LINK_EXECUTABLE "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> -nostdlib \
-no-pie -static -Wl,--build-id=none <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
# The compiler checks cannot link a program: only the platform layer makes one whole.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

find_program(KESTRAV_DOSBOX dosbox)
if(KESTRAV_DOSBOX)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/dos/run_in_dosbox.sh
        ${KESTRAV_DOSBOX})
endif()
set(KESTRAV_EMULATOR_NEED dosbox)
