// What the parts of CAPTURE.COM share: the DOS services it calls, the memory it fences off
// around the program's block, and the block it runs the program with.
#ifndef KESTRAV_CAPTURE_H
#define KESTRAV_CAPTURE_H

#include <cstddef>
#include <cstdint>

namespace capture {

inline constexpr std::uint16_t STANDARD_OUTPUT = 1;
inline constexpr std::uint16_t STANDARD_ERROR = 2;
inline constexpr std::uint16_t SEGMENT_PARAGRAPHS = 0x1000;
// Room for the copy of the environment, and less than any block a program is loaded in.
inline constexpr std::uint16_t ENVIRONMENT_PARAGRAPHS = 64;

// Calls INT 21h with the given registers and ES; returns AX, or -1 where DOS set the carry.
// Where bx_out is given, it receives BX as DOS left it.
std::int32_t call_dos(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, const void *dx,
                      std::uint16_t es = 0, std::uint16_t *bx_out = nullptr);

// Files and handles (functions 3Ch, 3Dh, 40h, 46h and 4202h), and the end (4Ch).
std::int32_t create_file(const char *name);
std::int32_t open_file(const char *name, std::uint16_t mode);
bool write_file(std::int32_t handle, const char *data, std::uint16_t count);
void write_text(std::int32_t handle, const char *text);
[[noreturn]] void exit_with(std::uint8_t status);
// Opens a file for writing and moves to its end.
std::int32_t open_for_appending(const char *name);
// Makes target a second name for the file behind handle.
bool duplicate_onto(std::int32_t handle, std::uint16_t target);

// Memory (functions 48h, 49h and 4Ah), in paragraphs of 16 bytes, and bytes anywhere in it.
std::uint16_t own_segment();
std::int32_t allocate(std::uint16_t paragraphs);
std::uint16_t largest_free_block();
bool release(std::uint16_t segment);
bool resize(std::uint16_t segment, std::uint16_t paragraphs);
// Sets paragraphs of memory from segment on to value, a segment at a time.
void fill(std::uint16_t segment, std::uint32_t paragraphs, std::uint8_t value);
std::uint8_t read_far(std::uint16_t segment, std::uint16_t offset);

// A run of bytes by linear address, from first up to but not including end.
struct Span {
    std::uint32_t first, end;
};

// How many of the bytes in the paragraphs from segment on differ from value, leaving out those
// of the span skipped.
std::uint32_t count_changed(std::uint16_t segment, std::uint16_t paragraphs, std::uint8_t value,
                            Span skipped);

// The block left free for the program, and the memory above it that the runner holds: its first
// segment and how many paragraphs of it the program could reach, at most a segment's worth.
// Each segment is -1 where the memory could not be had.
struct Fence {
    std::int32_t block;
    std::int32_t segment;
    std::uint16_t paragraphs;
};

// Leaves DOS a free block of the paragraphs asked for the program, and fences off the memory
// above it (blocks.cpp).
Fence leave_free_block(std::uint16_t paragraphs);

// Where DOS leaves its six bytes at the top of the stack of a program loaded in the block, or
// an empty span where they are not there.
Span written_by_dos(std::uint16_t block);

// The block that function 4B00h loads and runs a program with: the environment (0 for a copy
// of this one's), the command tail and two file control blocks, each as offset and segment.
struct __attribute__((packed)) ExecBlock {
    std::uint16_t environment;
    std::uint16_t tail_offset, tail_segment;
    std::uint16_t first_fcb_offset, first_fcb_segment;
    std::uint16_t second_fcb_offset, second_fcb_segment;
};

inline std::uint16_t offset_of(const void *data) {
    return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(data));
}

} // namespace capture

// Loads and runs a program with its registers as a careless parent leaves them (exec.cpp);
// returns 0, or -1 where it could not be run.
extern "C" std::int32_t dos_exec(const char *program, capture::ExecBlock *block);

#endif
