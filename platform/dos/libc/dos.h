// The DOS services the C library and its start-up call, through INT 21h.
#ifndef KESTRAV_DOS_H
#define KESTRAV_DOS_H

#include <cstddef>
#include <cstdint>

// The DOS services the layer stands on, called through INT 21h from the tiny model: every
// pointer is an offset into the one segment that holds the program's code, data and stack.
namespace dos {

// The program segment prefix, the first 256 bytes of the program's segment (the linker script
// places it). The command tail stands in it: its length, then its text, ended by a carriage
// return.
extern "C" unsigned char dos_program_segment_prefix[];
inline constexpr std::size_t TAIL_LENGTH_AT = 0x80;
inline constexpr std::size_t TAIL_TEXT_AT = 0x81;
inline constexpr char TAIL_END = '\r';

// The handles every program starts with.
inline constexpr std::uint16_t STANDARD_OUTPUT = 1;
inline constexpr std::uint16_t STANDARD_ERROR = 2;

// The DOS error codes the layer reports: its errno values, and those of the program's writes.
inline constexpr int ERROR_ACCESS_DENIED = 0x05;
inline constexpr int ERROR_INVALID_HANDLE = 0x06;
inline constexpr int ERROR_DISK_FULL = 0x27;

// The outcome of one write: the bytes written, and the DOS error code (0 when none).
struct WriteResult {
    std::uint16_t written;
    int error;
};

// Writes count bytes from data to a file handle (function 40h): the write call of the C
// library. A full disk writes fewer bytes than asked without an error code.
inline WriteResult write(std::uint16_t handle, const char *data, std::uint16_t count) {
    std::uint16_t ax = 0x4000;
    bool failed = false;
    asm volatile("int $0x21"
                 : "+a"(ax), "=@ccc"(failed)
                 : "b"(handle), "c"(count), "d"(data)
                 : "memory");
    if (failed) {
        return {0, ax};
    }
    return {ax, 0};
}

} // namespace dos

#endif
