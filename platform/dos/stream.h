#ifndef KESTRAV_STREAM_H
#define KESTRAV_STREAM_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace dos {

inline constexpr std::uint16_t STREAM_BUFFER_SIZE = 512;

// A text stream on a DOS file handle: standard output (handle 1) or standard error (handle 2).
// The FILE that the C headers declare comes first, so that the stream's FILE pointer leads
// back to it.
struct Stream {
    FILE file;
    bool failed;
    std::uint16_t used;
    char buffer[STREAM_BUFFER_SIZE];
};

Stream &stream_of(FILE *file);

// Puts one character, a line feed as carriage return and line feed; a full buffer is written
// out first.
void put(Stream &stream, char c);

// Writes out what the buffer holds. A failed or short write sets the error flag and errno, a
// DOS error code (ERROR_DISK_FULL for a short write); returns false where this write failed.
bool drain(Stream &stream);

// What a C library call on the stream returns: count, the characters it wrote, or EOF where a
// write failed during the call. Standard error holds nothing back past the call.
int finish(Stream &stream, bool failed_before, std::size_t count);

} // namespace dos

#endif
