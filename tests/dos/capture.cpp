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

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::uint16_t STANDARD_OUTPUT = 1;
constexpr std::uint16_t STANDARD_ERROR = 2;

constexpr std::size_t TAIL_CAPACITY = 126;
constexpr std::uint8_t FREE_MEMORY_BYTE = 0xFF;
constexpr std::uint16_t SEGMENT_PARAGRAPHS = 0x1000;
// Room for the copy of the environment, and less than any block a program is loaded in.
constexpr std::uint16_t ENVIRONMENT_PARAGRAPHS = 64;

// The program segment prefix and the command tail in it.
extern "C" unsigned char dos_program_segment_prefix[];
constexpr std::size_t TAIL_LENGTH_AT = 0x80;
constexpr std::size_t TAIL_TEXT_AT = 0x81;

// Calls INT 21h with the given registers and ES; returns AX, or -1 where DOS set the carry.
// Where bx_out is given, it receives BX as DOS left it.
std::int32_t call_dos(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, const void *dx,
                      std::uint16_t es = 0, std::uint16_t *bx_out = nullptr) {
    bool failed = false;
    asm volatile("pushw %%es\n\t"
                 "testw %w[es], %w[es]\n\t"
                 "jz 1f\n\t"
                 "movw %w[es], %%es\n"
                 "1:\tint $0x21\n\t"
                 "popw %%es"
                 : "+a"(ax), "+b"(bx), "+c"(cx), "=@ccc"(failed)
                 : "d"(dx), [es] "r"(es)
                 : "memory");
    if (bx_out != nullptr) {
        *bx_out = bx;
    }
    return failed ? -1 : ax;
}

std::int32_t create_file(const char *name) {
    return call_dos(0x3C00, 0, 0, name);
}

std::int32_t open_file(const char *name, std::uint16_t mode) {
    return call_dos(static_cast<std::uint16_t>(0x3D00 | mode), 0, 0, name);
}

bool write_file(std::int32_t handle, const char *data, std::uint16_t count) {
    return handle >= 0 &&
           call_dos(0x4000, static_cast<std::uint16_t>(handle), count, data) == count;
}

void write_text(std::int32_t handle, const char *text) {
    std::uint16_t count = 0;
    while (text[count] != '\0') {
        ++count;
    }
    write_file(handle, text, count);
}

[[noreturn]] void exit_with(std::uint8_t status) {
    asm volatile("int $0x21" : : "a"(std::uint16_t{0x4C00} | status));
    __builtin_unreachable();
}

// Opens a file for writing and moves to its end (function 4202h, 0 bytes from the end).
std::int32_t open_for_appending(const char *name) {
    const std::int32_t handle = open_file(name, 1);
    if (handle < 0 || call_dos(0x4202, static_cast<std::uint16_t>(handle), 0, nullptr) < 0) {
        return -1;
    }
    return handle;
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

// Memory blocks (functions 48h, 49h and 4Ah), in paragraphs of 16 bytes.
std::int32_t allocate(std::uint16_t paragraphs) {
    return call_dos(0x4800, paragraphs, 0, nullptr);
}

std::uint16_t largest_free_block() {
    std::uint16_t largest = 0;
    call_dos(0x4800, 0xFFFF, 0, nullptr, 0, &largest);
    return largest;
}

bool release(std::uint16_t segment) {
    return call_dos(0x4900, 0, 0, nullptr, segment) >= 0;
}

bool resize(std::uint16_t segment, std::uint16_t paragraphs) {
    return call_dos(0x4A00, paragraphs, 0, nullptr, segment) >= 0;
}

// Sets paragraphs of memory from segment on to value, a segment at a time.
void fill(std::uint16_t segment, std::uint32_t paragraphs, std::uint8_t value) {
    while (paragraphs != 0) {
        const std::uint32_t part =
            paragraphs < SEGMENT_PARAGRAPHS / 2 ? paragraphs : SEGMENT_PARAGRAPHS / 2;
        std::uint32_t count = part * 16;
        std::uint32_t offset = 0;
        asm volatile("pushw %%es\n\tmovw %w[segment], %%es\n\trep stosb\n\tpopw %%es"
                     : "+c"(count), "+D"(offset)
                     : [segment] "r"(segment), "a"(value)
                     : "memory");
        segment = static_cast<std::uint16_t>(segment + part);
        paragraphs -= part;
    }
}

std::uint8_t read_far(std::uint16_t segment, std::uint16_t offset) {
    std::uint8_t byte = 0;
    asm volatile("pushw %%es\n\tmovw %w[segment], %%es\n\tmovb %%es:(%w[offset]), %[byte]\n\t"
                 "popw %%es"
                 : [byte] "=q"(byte)
                 : [segment] "r"(segment), [offset] "b"(offset));
    return byte;
}

// A run of bytes by linear address, from first up to but not including end.
struct Span {
    std::uint32_t first, end;
};

// How many of the bytes in the paragraphs from segment on differ from value, leaving out those
// of the span skipped.
std::uint32_t count_changed(std::uint16_t segment, std::uint16_t paragraphs, std::uint8_t value,
                            Span skipped) {
    std::uint32_t changed = 0;
    for (std::uint32_t at = 0; at < std::uint32_t{paragraphs} * 16; ++at) {
        const std::uint32_t linear = std::uint32_t{segment} * 16 + at;
        if ((linear < skipped.first || linear >= skipped.end) &&
            read_far(static_cast<std::uint16_t>(segment + at / 16),
                     static_cast<std::uint16_t>(at % 16)) != value) {
            ++changed;
        }
    }
    return changed;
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

// The block left free for the program, and the memory above it that the runner holds: its first
// segment and how many paragraphs of it the program could reach, at most a segment's worth.
// Each segment is -1 where the memory could not be had.
struct Fence {
    std::int32_t block;
    std::int32_t segment;
    std::uint16_t paragraphs;
};

// Leaves DOS two free blocks, kept apart by a paragraph that the runner holds: a small one
// first, where the copy of the environment goes, as DOS takes the first block that fits it, and
// then one of the paragraphs asked, which a .COM program is given whole, as the largest. They
// are carved from one block, below the fence, so that no other free memory comes between or
// joins them; the fence holds the rest of the free memory, above them.
Fence leave_free_block(std::uint16_t paragraphs) {
    const std::int32_t environment =
        allocate(static_cast<std::uint16_t>(ENVIRONMENT_PARAGRAPHS + 3 + paragraphs));
    const std::uint16_t rest = largest_free_block();
    const std::int32_t fence = environment < 0 ? -1 : allocate(rest);
    bool carved =
        fence >= 0 && resize(static_cast<std::uint16_t>(environment), ENVIRONMENT_PARAGRAPHS);
    const std::int32_t wall = carved ? allocate(static_cast<std::uint16_t>(paragraphs + 2)) : -1;
    carved = wall == environment + ENVIRONMENT_PARAGRAPHS + 1 &&
             resize(static_cast<std::uint16_t>(wall), 1) &&
             release(static_cast<std::uint16_t>(environment));
    if (!carved) {
        return {-1, -1, 0};
    }
    return {wall + 2, fence, rest < SEGMENT_PARAGRAPHS ? rest : SEGMENT_PARAGRAPHS};
}

// A .COM program's stack starts at the top of its 64 KB segment whatever its block's size, and
// DOS leaves there the far address it enters the program by (offset 0x100 of the program's
// segment) and a zero word, the return to the start of its program segment prefix. Those six
// bytes are DOS's, not the program's: this is where they stand, for a program whose segment
// starts in the block, or an empty span where they are not there (the program changed them).
Span written_by_dos(std::uint16_t block) {
    for (std::uint32_t program = block; program < std::uint32_t{block} + SEGMENT_PARAGRAPHS;
         ++program) {
        const std::uint32_t first = (program + SEGMENT_PARAGRAPHS) * 16 - 6;
        const std::uint8_t left[6] = {
            0x00, 0x01, static_cast<std::uint8_t>(program), static_cast<std::uint8_t>(program >> 8),
            0x00, 0x00};
        bool found = true;
        for (std::uint32_t at = 0; at < 6 && found; ++at) {
            found = read_far(static_cast<std::uint16_t>((first + at) / 16),
                             static_cast<std::uint16_t>((first + at) % 16)) == left[at];
        }
        if (found) {
            return {first, first + 6};
        }
    }
    return {0, 0};
}

// The status file's text where the run tells nothing about the program.
[[noreturn]] void void_run(std::int32_t status_handle, const char *reason) {
    write_text(status_handle, "capture: ");
    write_text(status_handle, reason);
    exit_with(1);
}

} // namespace

// Loads and runs a program, with the direction flag set, the upper halves of EAX, EBX, ECX,
// EDX, ESI, EDI, EBP and ESP set to 5A5Ah and FS and GS to 5A5Ah, and comes back with the
// registers restored that the program may have changed; returns 0, or -1 where it could not be
// run. Once ESP's upper half is set, only what uses SP alone (INT 21h) touches the stack.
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
    pushw %fs
    pushw %gs
    movl 28(%esp), %edx
    movl 32(%esp), %ebx
    movw %ds, %ax
    movw %ax, %es
    movl %esp, %cs:exec_saved_esp
    movw $0x5A5A, %ax
    movw %ax, %fs
    movw %ax, %gs
    movl $0x5A5A0000, %eax
    movzwl %bx, %ebx
    orl %eax, %ebx
    movzwl %dx, %edx
    orl %eax, %edx
    movl %eax, %ecx
    movl %eax, %esi
    movl %eax, %edi
    movl %eax, %ebp
    movzwl %sp, %esp
    orl %eax, %esp
    movw $0x4B00, %ax
    std
    int $0x21
    cld
    movw %cs, %bx
    movw %bx, %ss
    movl %cs:exec_saved_esp, %esp
    sbbl %eax, %eax
    popw %gs
    popw %fs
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
