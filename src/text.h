// The program's texts, built in memory by its own formatter, so that each is handed whole to
// the platform and leaves in one write.
#ifndef KESTRAV_TEXT_H
#define KESTRAV_TEXT_H

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrav {

// The longest text the program writes, the report for the largest size, is under 480 bytes.
inline constexpr std::size_t TEXT_CAPACITY = 512;

// A text being built: its first length bytes. What would not fit is left out.
struct Text {
    std::array<char, TEXT_CAPACITY> bytes;
    std::size_t length = 0;
};

// Appends the piece, a C string, as it stands.
void append(Text &text, const char *piece);

// Appends the value in decimal, with a '-' where it is negative, right-aligned in width
// columns, padded with spaces before it.
void append_decimal(Text &text, std::int32_t value, std::size_t width = 0);

} // namespace kestrav

#endif
