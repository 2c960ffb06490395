// The size argument: the leading number, the unit letter's multiplier and the limit.
#include "size_argument.h"

#include <cstddef>

namespace kestrav {

namespace {

// Past this magnitude every number is refused, so reading stops growing it here, where it
// still fits in 32 bits.
constexpr std::int32_t SATURATED_MAGNITUDE = SIZE_LIMIT_BYTES + 1;

// The limit is a whole number of each unit, which the size rule below relies on.
static_assert(SIZE_LIMIT_BYTES % BYTES_PER_MEGABYTE == 0 &&
              BYTES_PER_MEGABYTE % BYTES_PER_KILOBYTE == 0);

bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::int32_t size_multiplier(std::string_view text) {
    if (text.empty()) {
        return 1;
    }
    switch (text.back()) {
    case 'K':
    case 'k':
        return BYTES_PER_KILOBYTE;
    case 'M':
    case 'm':
        return BYTES_PER_MEGABYTE;
    default:
        return 1;
    }
}

std::int32_t leading_number(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && is_white_space(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::int32_t magnitude = 0;
    for (; at < text.size() && is_digit(text[at]); ++at) {
        // The digit is added only where the sum stays at or below the saturated magnitude.
        const std::int32_t digit = text[at] - '0';
        magnitude = magnitude > (SATURATED_MAGNITUDE - digit) / DECIMAL_BASE
                        ? SATURATED_MAGNITUDE
                        : magnitude * DECIMAL_BASE + digit;
    }
    return negative ? -magnitude : magnitude;
}

SizeResult parse_size_argument(std::string_view text) {
    const std::int32_t number = leading_number(text);
    const std::int32_t multiplier = size_multiplier(text);
    // The limit being a whole number of units, a number within the limit's count of units makes
    // a product within the limit, and no larger number does.
    if (number < 0 || number > SIZE_LIMIT_BYTES / multiplier) {
        return {false, 0};
    }
    return {true, number * multiplier};
}

} // namespace kestrav
