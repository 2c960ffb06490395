// The process's start and end. DOS loads the image at offset 0x100 of a segment whose first
// 256 bytes are the program segment prefix, with CS, DS, ES and SS all naming that segment,
// and leaves the direction flag, the upper halves of the registers and the BSS unset.

#include "command_tail.h"
#include "dos.h"

#include <cstdint>
#include <cstdio>

namespace {
// DOS before 3.0 does not tell a program its own name; this is the name it is run by.
char program_name[] = "KESTRAV";
} // namespace

extern "C" {

int dos_argc;
char *dos_argv[1 + dos::MOST_TAIL_ARGUMENTS + 1];

void dos_read_arguments() {
    char *tail = reinterpret_cast<char *>(dos::dos_program_segment_prefix + dos::TAIL_TEXT_AT);
    const std::size_t stated = dos::dos_program_segment_prefix[dos::TAIL_LENGTH_AT];
    std::size_t length = 0;
    while (length < stated && length < dos::COMMAND_TAIL_CAPACITY &&
           tail[length] != dos::TAIL_END) {
        ++length;
    }
    dos_argv[0] = program_name;
    dos_argc = static_cast<int>(
        1 + dos::split_command_tail(tail, length, dos_argv + 1, dos::MOST_TAIL_ARGUMENTS));
}

// Standard output and standard error go out before the process ends, as at the end of main.
[[noreturn]] void dos_exit(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    dos::exit(static_cast<std::uint8_t>(status));
}

} // extern "C"

// The image's first instruction. Functions compiled for 16-bit code return with a 32-bit
// ret, so each is called with a 32-bit call and its arguments pushed as 32-bit values.
asm(R"(
    .section .text.start, "ax"
    .globl _start
_start:
    cld
    movzwl %sp, %esp
    movl $__bss_start, %edi
    movl $__bss_end, %ecx
    subl %edi, %ecx
    xorl %eax, %eax
    rep stosb
    calll dos_read_arguments
    pushl $dos_argv
    pushl dos_argc
    calll main
    pushl %eax
    calll dos_exit
    .previous
)");
