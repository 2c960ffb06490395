// The program's formatter: pieces of text as they stand, and numbers in decimal.
#include "text.h"

#include "sizes.h"

namespace kestrav {

namespace {

// Room for a sign, the ten digits of the largest magnitude, 2^31, and the NUL after them.
constexpr std::size_t DECIMAL_ROOM = 12;

} // namespace

void append(Text &text, const char *piece) {
    for (; *piece != '\0' && text.length < TEXT_CAPACITY; ++piece) {
        text.bytes[text.length++] = *piece;
    }
}

void append_decimal(Text &text, std::int32_t value, std::size_t width) {
    constexpr auto BASE = static_cast<std::uint32_t>(DECIMAL_BASE);
    std::array<char, DECIMAL_ROOM> digits;
    std::size_t first = digits.size() - 1;
    digits[first] = '\0';
    // The magnitude in unsigned arithmetic, which holds that of the most negative value too.
    std::uint32_t magnitude =
        value < 0 ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
        digits[--first] = static_cast<char>('0' + magnitude % BASE);
        magnitude /= BASE;
    } while (magnitude != 0);
    if (value < 0) {
        digits[--first] = '-';
    }
    for (std::size_t column = digits.size() - 1 - first; column < width; ++column) {
        append(text, " ");
    }
    append(text, digits.data() + first);
}

} // namespace kestrav
