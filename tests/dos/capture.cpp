// CAPTURE.COM: runs a DOS program with its standard output and standard error in files, and
// writes its exit status, in decimal, to a third file. Its command tail is
//
//     OUTPUT ERROR STATUS PROGRAM [TAIL]
//
// where OUTPUT is a file to create; or /A:NAME to append to the existing file NAME, as >>
// does; or /R:NAME to give the program a handle on the existing file NAME that is open for
// reading only (so every write is refused); or /C to start the program with standard output
// closed. Everything after PROGRAM is the program's own command
// tail, passed on unchanged. The status file is left empty where the program could not be run.

#include "command_tail.h"
#include "dos.h"

#include <cstddef>
#include <cstdint>

namespace {

using dos::dos_program_segment_prefix;
using dos::is_tail_blank;
using dos::STANDARD_ERROR;
using dos::STANDARD_OUTPUT;

constexpr std::uint16_t SEGMENT_PARAGRAPHS = 0x1000;

// Each returns the value in AX, or -1 where DOS set the carry flag.
std::int32_t call_dos(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, const void *dx) {
    bool failed = false;
    asm volatile("int $0x21" : "+a"(ax), "+b"(bx), "+c"(cx), "=@ccc"(failed) : "d"(dx) : "memory");
    return failed ? -1 : ax;
}

std::int32_t create_file(const char *name) {
    return call_dos(0x3C00, 0, 0, name);
}

std::int32_t open_for_reading(const char *name) {
    return call_dos(0x3D00, 0, 0, name);
}

// Opens a file for writing and moves to its end (function 4202h, 0 bytes from the end in
// CX:DX).
std::int32_t open_for_appending(const char *name) {
    const std::int32_t handle = call_dos(0x3D01, 0, 0, name);
    if (handle < 0 || call_dos(0x4202, static_cast<std::uint16_t>(handle), 0, nullptr) < 0) {
        return -1;
    }
    return handle;
}

bool close_handle(std::uint16_t handle) {
    return call_dos(0x3E00, handle, 0, nullptr) >= 0;
}

// Makes target a second name for the file behind handle (function 46h).
bool duplicate_onto(std::int32_t handle, std::uint16_t target) {
    return handle >= 0 &&
           call_dos(0x4600, static_cast<std::uint16_t>(handle), target, nullptr) >= 0;
}

std::uint16_t own_segment() {
    std::uint16_t segment = 0;
    asm("movw %%cs, %0" : "=r"(segment));
    return segment;
}

// Gives back the memory past this program's segment, so that the program can be loaded.
bool shrink_to_own_segment() {
    bool failed = false;
    std::uint16_t ax = 0x4A00;
    asm volatile("movw %%cs, %%dx\n\tmovw %%dx, %%es\n\tint $0x21"
                 : "+a"(ax), "=@ccc"(failed)
                 : "b"(SEGMENT_PARAGRAPHS)
                 : "dx", "memory");
    return !failed;
}

// The block that function 4B00h loads and runs a program with: the environment (0 for a copy
// of this one's), the command tail and two file control blocks, each as offset and segment.
struct __attribute__((packed)) ExecBlock {
    std::uint16_t environment;
    std::uint16_t tail_offset, tail_segment;
    std::uint16_t first_fcb_offset, first_fcb_segment;
    std::uint16_t second_fcb_offset, second_fcb_segment;
};

std::uint16_t offset_of(const void *data) {
    return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(data));
}

// The NAME of the switch /LETTER:NAME, or nullptr where word is not that switch.
const char *switch_name(const char *word, char letter) {
    return word[0] == '/' && word[1] == letter && word[2] == ':' ? word + 3 : nullptr;
}

// The next word of text, ended by a NUL written over the blank after it; text moves past it.
char *next_word(char *&text, const char *end) {
    while (text < end && is_tail_blank(*text)) {
        ++text;
    }
    char *const word = text;
    while (text < end && !is_tail_blank(*text)) {
        ++text;
    }
    if (text < end) {
        *text++ = '\0';
    }
    return word;
}

// Its length, its text and the carriage return that ends it.
char program_tail[1 + dos::COMMAND_TAIL_CAPACITY + 1];

} // namespace

// Loads and runs a program, which may leave every register but CS:IP changed; returns 0, or
// -1 where it could not be run.
extern "C" std::int32_t dos_exec(const char *program, ExecBlock *block);
asm(R"(
    .text
dos_exec:
    pushl %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    pushw %ds
    pushw %es
    movl 24(%esp), %edx
    movl 28(%esp), %ebx
    movw %ds, %ax
    movw %ax, %es
    movl %esp, %cs:exec_saved_esp
    movw $0x4B00, %ax
    int $0x21
    movw %cs, %bx
    movw %bx, %ss
    movl %cs:exec_saved_esp, %esp
    sbbl %eax, %eax
    popw %es
    popw %ds
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    retl
    .lcomm exec_saved_esp, 4
)");

extern "C" [[noreturn]] void capture_main() {
    auto *text = reinterpret_cast<char *>(dos_program_segment_prefix + dos::TAIL_TEXT_AT);
    char *const end = text + dos_program_segment_prefix[dos::TAIL_LENGTH_AT];
    *end = '\0'; // over the carriage return, to end the last word
    const char *const output = next_word(text, end);
    const char *const error = next_word(text, end);
    const char *const status_file = next_word(text, end);
    const char *const program = next_word(text, end);

    // The program's tail: a blank and the rest of this one's, as a shell passes it, or nothing.
    while (text < end && is_tail_blank(*text)) {
        ++text;
    }
    std::size_t length = 0;
    if (text < end) {
        program_tail[1 + length++] = ' ';
        while (text < end && length < dos::COMMAND_TAIL_CAPACITY) {
            program_tail[1 + length++] = *text++;
        }
    }
    program_tail[0] = static_cast<char>(length);
    program_tail[1 + length] = dos::TAIL_END;

    // The status file is made first: a closed standard output would give it handle 1.
    const std::int32_t status_handle = create_file(status_file);
    bool ready = status_handle >= 0 && shrink_to_own_segment() &&
                 duplicate_onto(create_file(error), STANDARD_ERROR);
    if (output[0] == '/' && output[1] == 'C') {
        ready = ready && close_handle(STANDARD_OUTPUT);
    } else if (const char *appended = switch_name(output, 'A')) {
        ready = ready && duplicate_onto(open_for_appending(appended), STANDARD_OUTPUT);
    } else if (const char *read_only = switch_name(output, 'R')) {
        ready = ready && duplicate_onto(open_for_reading(read_only), STANDARD_OUTPUT);
    } else {
        ready = ready && duplicate_onto(create_file(output), STANDARD_OUTPUT);
    }
    const std::uint16_t segment = own_segment();
    ExecBlock block = {0, offset_of(program_tail), segment, 0x5C, segment, 0x6C, segment};
    if (!ready || dos_exec(program, &block) != 0) {
        dos::exit(1);
    }

    // The low byte of the program's return code is its exit status.
    char digits[3];
    std::uint16_t count = 0;
    for (auto rest = static_cast<std::uint8_t>(call_dos(0x4D00, 0, 0, nullptr));; rest /= 10) {
        digits[2 - count++] = static_cast<char>('0' + rest % 10);
        if (rest < 10) {
            break;
        }
    }
    dos::write(static_cast<std::uint16_t>(status_handle), digits + 3 - count, count);
    dos::exit(0);
}

asm(R"(
    .section .text.start, "ax"
    .globl _start
_start:
    cld
    movzwl %sp, %esp
    calll capture_main
    .previous
)");
