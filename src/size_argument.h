// The size argument: its text read as a count of bytes, and whether that lies within the limit.
#ifndef KESTRAV_SIZE_ARGUMENT_H
#define KESTRAV_SIZE_ARGUMENT_H

#include "sizes.h"

#include <cstdint>
#include <string_view>

namespace kestrav {

// The verdict on one size argument; bytes is meaningful only when accepted, and then
// lies from 0 to SIZE_LIMIT_BYTES.
struct SizeResult {
    bool accepted;
    ByteCount bytes;
};

// The multiplier that the text's last character selects: 1024 for 'K' or 'k',
// 1048576 for 'M' or 'm' (ASCII letters only), 1 for anything else or an empty text.
std::int32_t size_multiplier(std::string_view text);

// The signed decimal number at the start of the text, after leading white space and at
// most one sign; 0 where no digit follows at once. A magnitude above SIZE_LIMIT_BYTES
// saturates at SIZE_LIMIT_BYTES + 1, so no length of digits can wrap it.
std::int32_t leading_number(std::string_view text);

// The leading number times the multiplier, accepted exactly when it lies from 0 to
// SIZE_LIMIT_BYTES. Writes nothing.
SizeResult parse_size_argument(std::string_view text);

} // namespace kestrav

#endif
