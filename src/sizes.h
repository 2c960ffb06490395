// The sizes the program reads and reports, and the limit of what it accepts.
#ifndef KESTRAV_SIZES_H
#define KESTRAV_SIZES_H

#include <cstdint>

namespace kestrav {

// Sizes, like every other figure, are read and written in decimal.
inline constexpr std::int32_t DECIMAL_BASE = 10;

// A size in bytes. An accepted size lies from 0 to SIZE_LIMIT_BYTES inclusive.
using ByteCount = std::int32_t;

// The unit letters' multipliers: a kilobyte is 1024 bytes, a megabyte 1024 kilobytes.
inline constexpr ByteCount BYTES_PER_KILOBYTE = 1024;
inline constexpr ByteCount BYTES_PER_MEGABYTE = 1024 * BYTES_PER_KILOBYTE;

// The largest size the program computes, in megabytes (as the refusal message names it)
// and in bytes (as the size rule applies it).
inline constexpr std::int32_t SIZE_LIMIT_MB = 2000;
inline constexpr ByteCount SIZE_LIMIT_BYTES = SIZE_LIMIT_MB * BYTES_PER_MEGABYTE;

} // namespace kestrav

#endif
