// printf, fprintf, fputs and puts, on the streams of stream.cpp.

#include "stream.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

constexpr int DECIMAL_BASE = 10;

// Each of these returns how many characters it wrote, counting a line feed as one.
std::size_t put_padded(FILE &stream, const char *text, std::size_t length, std::size_t width) {
    // The blanks go in front, so the text stands at the right of its field; a text longer than
    // width is written whole.
    std::size_t count = 0;
    // Adding on the right keeps this correct for a text longer than width, where width - length
    // would wrap round to a huge unsigned count.
    for (; width > length + count; ++count) {
        dos::put(stream, ' ');
    }
    for (std::size_t at = 0; at < length; ++at) {
        dos::put(stream, text[at]);
    }
    return count + length;
}

std::size_t put_long(FILE &stream, long value, std::size_t width) {
    // With a 4-byte long this is 13 bytes, and the longest value, -2147483648, takes 11. No NUL is
    // stored, as the length is passed on.
    char digits[1 + 3 * sizeof value]; // a sign, and under three digits a byte
    char *const end = digits + sizeof digits;
    char *first = end;
    // The negation is done in unsigned arithmetic because the lowest long has no positive
    // counterpart, and negating it as a long would overflow.
    unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    // Digits come out lowest first, so they are stored backwards from end. Testing after the first
    // round gives zero its one digit.
    do {
        *--first = static_cast<char>('0' + magnitude % DECIMAL_BASE);
        magnitude /= DECIMAL_BASE;
    } while (magnitude != 0);
    // The sign joins the digits before the padding and so counts towards width: -5 in a width of 4
    // is two blanks, then "-5".
    if (value < 0) {
        *--first = '-';
    }
    return put_padded(stream, first, static_cast<std::size_t>(end - first), width);
}

// va_arg takes each argument from the list, which a pointer to const would not let it do.
std::size_t put_formatted(FILE &stream, const char *format,
                          std::va_list arguments) { // NOLINT(readability-non-const-parameter)
    std::size_t count = 0;
    while (*format != '\0') {
        const char *const conversion = format;
        if (*format++ != '%') {
            dos::put(stream, *conversion);
            ++count;
            continue;
        }
        // The digits build up from the left: "%12ld" gives 1, then 1 * 10 + 2 = 12. Without digits
        // the width stays 0, which pads nothing.
        std::size_t width = 0;
        for (; *format >= '0' && *format <= '9'; ++format) {
            width = width * DECIMAL_BASE + static_cast<std::size_t>(*format - '0');
        }
        if (format[0] == 'l' && format[1] == 'd') {
            count += put_long(stream, va_arg(arguments, long), width);
            format += 2;
        } else if (format[0] == 's') {
            const char *text = va_arg(arguments, const char *);
            count += put_padded(stream, text, std::strlen(text), width);
            format += 1;
        } else {
            // For any other conversion, the '%' and its width digits are written as they stand and
            // no argument is taken. format stays on the character after them, which the next round
            // handles: "%5x" comes out as "%5x".
            count +=
                put_padded(stream, conversion, static_cast<std::size_t>(format - conversion), 0);
        }
    }
    return count;
}

int print(FILE &stream, const char *format, std::va_list arguments) {
    // The flag is read before anything is written, so that finish can tell a failure in this call
    // from an older one.
    const bool failed_before = stream.failed;
    return dos::finish(stream, failed_before, put_formatted(stream, format, arguments));
}

} // namespace

extern "C" {

int fprintf(FILE *stream, const char *format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int result = print(*stream, format, arguments);
    va_end(arguments);
    return result;
}

int printf(const char *format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int result = print(*stdout, format, arguments);
    va_end(arguments);
    return result;
}

int fputs(const char *text, FILE *stream) {
    const bool failed_before = stream->failed;
    return dos::finish(*stream, failed_before, put_padded(*stream, text, std::strlen(text), 0));
}

int puts(const char *text) {
    FILE &stream = *stdout;
    const bool failed_before = stream.failed;
    const std::size_t count = put_padded(stream, text, std::strlen(text), 0);
    // put sends two bytes here, but the line feed counts as one character in the result.
    dos::put(stream, '\n');
    return dos::finish(stream, failed_before, count + 1);
}

} // extern "C"
