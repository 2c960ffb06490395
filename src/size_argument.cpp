#include "size_argument.h"

#include <algorithm>
#include <cstddef>

namespace kestrav {

namespace {

// Past this magnitude every number is refused, so reading stops growing it here.
constexpr std::int64_t SATURATED_MAGNITUDE = std::int64_t{SIZE_LIMIT_BYTES} + 1;

constexpr std::int64_t DECIMAL_BASE = 10;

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

std::int64_t leading_number(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && is_white_space(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::int64_t magnitude = 0;
    for (; at < text.size() && is_digit(text[at]); ++at) {
        magnitude = std::min(magnitude * DECIMAL_BASE + (text[at] - '0'), SATURATED_MAGNITUDE);
    }
    return negative ? -magnitude : magnitude;
}

SizeResult parse_size_argument(std::string_view text) {
    const std::int64_t bytes = leading_number(text) * size_multiplier(text);
    if (bytes < 0 || bytes > SIZE_LIMIT_BYTES) {
        return {false, 0};
    }
    return {true, static_cast<ByteCount>(bytes)};
}

} // namespace kestrav
