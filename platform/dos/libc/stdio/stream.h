// The C library's streams: a buffer before a DOS handle, and its error flag.
#ifndef KESTRAV_DOS_STREAM_H
#define KESTRAV_DOS_STREAM_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

inline constexpr std::uint16_t STREAM_BUFFER_SIZE = 512;

// A text stream on a DOS file handle: what it holds back, in a buffer of STREAM_BUFFER_SIZE
// bytes, and whether a write to DOS failed.
struct FILE {
    std::uint16_t handle;
    bool failed;
    std::uint16_t used;
    char *buffer;
};

namespace dos {

// Puts one character, a line feed as carriage return and line feed; a full buffer is written
// out first.
void put(FILE &stream, char c);

// Writes out what the buffer holds. A failed or short write sets the error flag and errno, a
// DOS error code (ERROR_DISK_FULL for a short write); returns false where this write failed.
bool drain(FILE &stream);

// What a C library call on the stream returns: count, the characters it wrote, or EOF where a
// write failed during the call. Standard error holds nothing back past the call.
int finish(FILE &stream, bool failed_before, std::size_t count);

} // namespace dos

#endif
