// The DOS services CAPTURE.COM calls, through INT 21h, and the bytes it reads and sets anywhere
// in memory.
#include "capture.h"

namespace capture {

std::int32_t call_dos(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, const void *dx,
                      std::uint16_t es, std::uint16_t *bx_out) {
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

} // namespace capture
