// The process's start and end. DOS loads the image at offset 0x100 of a segment whose first
// 256 bytes are the program segment prefix, with CS, DS, ES and SS all naming that segment and
// the stack at the top of the 64 KB segment, however small the memory block it gave the program.
// It leaves the direction flag, the upper halves of the registers and the BSS as they happen to
// be, and it runs the image on any x86, the 8086 and the 286 included.

#include "command_tail.h"
#include "dos.h"

#include <cstdint>

// DOS before 3.0 does not tell a program its own name: the program names itself, as the first
// of its arguments and in the start-up's refusals, with dos_program_name.
extern "C" char dos_program_name[]; // NOLINT(modernize-avoid-c-arrays): a C symbol

namespace {

// Where the program segment prefix names the segment just past the program's memory block.
constexpr std::uint16_t BLOCK_END_AT = 2;

// A segment holds 4096 paragraphs of 16 bytes.
constexpr std::uint16_t SEGMENT_PARAGRAPHS = 0x1000;

} // namespace

// What the start-up's assembly reads and calls, which the compiler cannot see there: each is
// marked used, so that an optimisation of the whole program keeps it as it stands.
extern "C" {

[[gnu::used]] int dos_argc;
[[gnu::used]] char *dos_argv[1 + dos::MOST_TAIL_ARGUMENTS + 1];

[[gnu::used]] void dos_read_arguments() {
    char *tail = reinterpret_cast<char *>(dos::dos_program_segment_prefix + dos::TAIL_TEXT_AT);
    const std::size_t stated = dos::dos_program_segment_prefix[dos::TAIL_LENGTH_AT];
    std::size_t length = 0;
    while (length < stated && length < dos::COMMAND_TAIL_CAPACITY &&
           tail[length] != dos::TAIL_END) {
        ++length;
    }
    dos_argv[0] = dos_program_name;
    dos_argc = static_cast<int>(
        1 + dos::split_command_tail(tail, length, dos_argv + 1, dos::MOST_TAIL_ARGUMENTS));
}

// The image's first instruction. Up to the 386 check it runs on any x86, so it is assembled for
// the 8086, which makes any later instruction there an error. It moves the stack to the top of
// the program's own block (or of the segment, where the block is larger), refuses to run on a
// processor before the 386 or in a block that cannot hold the image, the BSS and the stack
// reserve (dos_needed_paragraphs, from the linker script), with a line on standard error that
// begins with the program's name (dos_program_name, of dos_program_name_length characters) and
// the program's status dos_cannot_run_status, and then starts the program proper, which ends
// with main's status (function 4Ch).
// Compiled functions return with a 32-bit ret, so each is called with a 32-bit call and its
// arguments pushed as 32-bit values.
[[gnu::naked, gnu::section(".text.start")]] void _start() {
    asm(R"(
    .code16
    .arch i8086
    movw %c[block_end_at], %%dx
    movw %%cs, %%ax
    subw %%ax, %%dx
    cmpw %[segment_paragraphs], %%dx
    jb 1f
    movw %[segment_paragraphs], %%dx
1:  movw %%dx, %%ax
    movb $4, %%cl
    shlw %%cl, %%ax
    movw %%ax, %%sp

    # FLAGS bits 12 to 15 always read as set on an 8086 and as clear on a 286 in real mode.
    pushf
    popw %%bx
    movw %%bx, %%ax
    andw $0x0fff, %%ax
    pushw %%ax
    popf
    pushf
    popw %%ax
    andw $0xf000, %%ax
    cmpw $0xf000, %%ax
    je 2f
    movw %%bx, %%ax
    orw $0x7000, %%ax
    pushw %%ax
    popf
    pushf
    popw %%ax
    pushw %%bx
    popf
    testw $0x7000, %%ax
    jz 2f

    cmpw $dos_needed_paragraphs, %%dx
    jae 4f
    movw $dos_no_memory_text, %%si
    movw $dos_no_memory_length, %%di
    jmp 3f
2:  movw $dos_too_old_text, %%si
    movw $dos_too_old_length, %%di
3:  movw $dos_program_name, %%dx
    movw $dos_program_name_length, %%cx
    call 5f
    movw %%si, %%dx
    movw %%di, %%cx
    call 5f
    movw $0x4C00 + dos_cannot_run_status, %%ax
    int $0x21
5:  movw $0x4000, %%ax
    movw %[standard_error], %%bx
    int $0x21
    ret

dos_too_old_text:
    .ascii ": needs an 80386 or later\r\n"
    dos_too_old_length = . - dos_too_old_text
dos_no_memory_text:
    .ascii ": not enough memory\r\n"
    dos_no_memory_length = . - dos_no_memory_text

4:  .arch i386
    .code16gcc
    cld
    movzwl %%sp, %%esp
    movl $__bss_start, %%edi
    movl $__bss_end, %%ecx
    subl %%edi, %%ecx
    xorl %%eax, %%eax
    rep stosb
    calll dos_read_arguments
    pushl $dos_argv
    pushl dos_argc
    calll main
    movb $0x4C, %%ah
    int $0x21
    )"
        :
        : [block_end_at] "i"(BLOCK_END_AT), [segment_paragraphs] "i"(SEGMENT_PARAGRAPHS),
          [standard_error] "i"(dos::STANDARD_ERROR));
}

} // extern "C"
