// CAPTURE.COM: runs a DOS program as an unkind but lawful DOS would, and catches what it did.
// Its command tail is
//
//     OUTPUT ERROR STATUS PROGRAM TAIL [/M:PARAGRAPHS]
//
// OUTPUT is a file to create for standard output; or /A:NAME to append to the existing file
// NAME, as >> does; or /R:NAME to give the program a handle on the existing file NAME that is
// open for reading only (so every write is refused); or /C to start it with standard output
// closed. ERROR is a file to create for standard error. STATUS is a file to create for the
// program's exit status in decimal, or for a line that says why the run tells nothing. TAIL is
// a file whose bytes, at most 126, are the program's whole command tail, as a shell passes it.
//
// The program starts as a careless parent would leave it, as DOS does not promise otherwise:
// with the direction flag set, the upper halves of the eight general registers set, FS and GS
// holding what they happen to, and every byte of free memory set to 0xFF. With /M:PARAGRAPHS,
// DOS loads it in a block of exactly that many paragraphs of 16 bytes (the copy of the
// environment goes to a small free block below it), and the memory above that block belongs to
// this runner; a program that writes into it voids the run.
//
// This runner knows DOS from DOS's own documents, not from the program's headers: the handles
// it catches are the ones every DOS program is given.
#include "capture.h"

#include <cstddef>
#include <cstdint>

using namespace capture;

namespace {

constexpr std::size_t TAIL_CAPACITY = 126;
constexpr std::uint8_t FREE_MEMORY_BYTE = 0xFF;

// The program segment prefix and the command tail in it.
extern "C" unsigned char dos_program_segment_prefix[];
constexpr std::size_t TAIL_LENGTH_AT = 0x80;
constexpr std::size_t TAIL_TEXT_AT = 0x81;

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// The NAME of the switch /LETTER:NAME, or nullptr where word is not that switch.
const char *switch_name(const char *word, char letter) {
    return word[0] == '/' && word[1] == letter && word[2] == ':' ? word + 3 : nullptr;
}

// The next word of text, ended by a NUL written over the blank after it; text moves past it.
char *next_word(char *&text, const char *end) {
    while (text < end && is_blank(*text)) {
        ++text;
    }
    char *const word = text;
    while (text < end && !is_blank(*text)) {
        ++text;
    }
    if (text < end) {
        *text++ = '\0';
    }
    return word;
}

std::uint16_t decimal(const char *text) {
    std::uint16_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = static_cast<std::uint16_t>(value * 10 + (*text - '0'));
    }
    return value;
}

// Its length, its text and the carriage return that ends it; one byte more shows a tail file
// that is too long.
char program_tail[1 + TAIL_CAPACITY + 2];

// Reads the tail file into program_tail; false where it cannot be read or is too long.
bool read_tail(const char *name) {
    const std::int32_t handle = open_file(name, 0);
    if (handle < 0) {
        return false;
    }
    const std::int32_t length =
        call_dos(0x3F00, static_cast<std::uint16_t>(handle), TAIL_CAPACITY + 1, program_tail + 1);
    if (length < 0 || length > static_cast<std::int32_t>(TAIL_CAPACITY)) {
        return false;
    }
    program_tail[0] = static_cast<char>(length);
    program_tail[1 + length] = '\r';
    return true;
}

// The status file's text where the run tells nothing about the program.
[[noreturn]] void void_run(std::int32_t status_handle, const char *reason) {
    write_text(status_handle, "capture: ");
    write_text(status_handle, reason);
    exit_with(1);
}

} // namespace

extern "C" [[noreturn]] void capture_main() {
    auto *text = reinterpret_cast<char *>(dos_program_segment_prefix + TAIL_TEXT_AT);
    char *const end = text + dos_program_segment_prefix[TAIL_LENGTH_AT];
    *end = '\0'; // over the carriage return, to end the last word
    const char *const output = next_word(text, end);
    const char *const error = next_word(text, end);
    const char *const status_file = next_word(text, end);
    const char *const program = next_word(text, end);
    const char *const tail_file = next_word(text, end);
    const char *const memory = switch_name(next_word(text, end), 'M');

    // The status file is made first: a closed standard output would give it handle 1.
    const std::int32_t status = create_file(status_file);
    if (status < 0 || !read_tail(tail_file)) {
        void_run(status, "cannot read the tail file\r\n");
    }
    bool ready = resize(own_segment(), SEGMENT_PARAGRAPHS) &&
                 duplicate_onto(create_file(error), STANDARD_ERROR);
    if (output[0] == '/' && output[1] == 'C') {
        ready = ready && call_dos(0x3E00, STANDARD_OUTPUT, 0, nullptr) >= 0;
    } else if (const char *appended = switch_name(output, 'A')) {
        ready = ready && duplicate_onto(open_for_appending(appended), STANDARD_OUTPUT);
    } else if (const char *read_only = switch_name(output, 'R')) {
        ready = ready && duplicate_onto(open_file(read_only, 0), STANDARD_OUTPUT);
    } else {
        ready = ready && duplicate_onto(create_file(output), STANDARD_OUTPUT);
    }

    Fence fence = {-1, -1, 0};
    if (ready && memory != nullptr) {
        fence = leave_free_block(decimal(memory));
        ready = fence.segment >= 0;
    }
    const std::uint16_t free_paragraphs = largest_free_block();
    const std::int32_t free_block = ready ? allocate(free_paragraphs) : -1;
    if (free_block < 0 || !release(static_cast<std::uint16_t>(free_block))) {
        void_run(status, "cannot prepare the memory\r\n");
    }
    fill(static_cast<std::uint16_t>(free_block), free_paragraphs, FREE_MEMORY_BYTE);
    fill(static_cast<std::uint16_t>(fence.segment), fence.paragraphs, FREE_MEMORY_BYTE);

    const std::uint16_t segment = own_segment();
    ExecBlock block = {0, offset_of(program_tail), segment, 0x5C, segment, 0x6C, segment};
    if (dos_exec(program, &block) != 0) {
        void_run(status, "cannot run the program\r\n");
    }
    if (fence.segment >= 0 &&
        count_changed(static_cast<std::uint16_t>(fence.segment), fence.paragraphs, FREE_MEMORY_BYTE,
                      written_by_dos(static_cast<std::uint16_t>(fence.block))) != 0) {
        void_run(status, "the program wrote into the memory above its block\r\n");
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
    write_file(status, digits + 3 - count, count);
    exit_with(0);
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
