// Feeds every input to parse_size_argument and checks its verdict against a second
// reading of the same text, made the slow and obvious way: the digits are compared with
// the limit as text, and a value is formed only once it is known to fit.
#include "size_argument.h"
#include "sizes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using kestrav::ByteCount;
using kestrav::SizeResult;

std::int64_t unit_of(const std::string &text) {
    const char last = text.empty() ? '\0' : text.back();
    if (last == 'K' || last == 'k') {
        return 1024;
    }
    if (last == 'M' || last == 'm') {
        return 1024 * 1024;
    }
    return 1;
}

SizeResult expected_verdict(const std::string &text) {
    const std::string white_space = " \t\n\v\f\r";
    std::size_t at = std::min(text.find_first_not_of(white_space), text.size());
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::string digits;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        digits += text[at++];
    }
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) {
        return {true, 0};
    }
    if (negative) {
        return {false, 0};
    }
    // The limit is a whole number of kilobytes and of megabytes, so counting whole units
    // loses nothing.
    const std::int64_t unit = unit_of(text);
    const std::string most_units = std::to_string(kestrav::SIZE_LIMIT_BYTES / unit);
    if (digits.size() > most_units.size() ||
        (digits.size() == most_units.size() && digits > most_units)) {
        return {false, 0};
    }
    return {true, static_cast<ByteCount>(std::stoll(digits) * unit)};
}

void fail(const std::string &text, const char *what) {
    std::fprintf(stderr, "size argument \"%s\": %s\n", text.c_str(), what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // A command-line argument ends at its first NUL byte.
    std::string text(reinterpret_cast<const char *>(data), size);
    text = text.substr(0, text.find('\0'));

    const SizeResult actual = kestrav::parse_size_argument(text);
    const SizeResult expected = expected_verdict(text);
    if (actual.accepted != expected.accepted) {
        fail(text, actual.accepted ? "accepted, should be refused" : "refused, should be accepted");
    }
    if (actual.accepted && actual.bytes != expected.bytes) {
        fail(text, "accepted with the wrong byte count");
    }
    if (actual.accepted && (actual.bytes < 0 || actual.bytes > kestrav::SIZE_LIMIT_BYTES)) {
        fail(text, "accepted a byte count outside the limit");
    }
    return 0;
}
