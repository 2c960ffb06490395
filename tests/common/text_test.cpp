// Unit tests of the program's formatter, against the C library's printf, which formatted the
// texts before it.
#include "text.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using kestrav::Text;

std::string text_of(const Text &text) {
    return {text.bytes.data(), text.length};
}

TEST(Text, DecimalsAsPrintfWritesThem) {
    const std::int32_t values[] = {0,     1,      -1,     9,          10,        19418,
                                   -4294, 128000, 999999, 2097152000, INT32_MAX, INT32_MIN};
    for (const std::int32_t value : values) {
        for (const int width : {0, 1, 6, 8, 12}) {
            SCOPED_TRACE(testing::Message() << value << " in " << width << " columns");
            Text text{};
            kestrav::append_decimal(text, value, static_cast<std::size_t>(width));
            char expected[32];
            std::snprintf(expected, sizeof expected, "%*" PRId32, width, value);
            EXPECT_EQ(text_of(text), expected);
        }
    }
}

// A text keeps what fits, and no more.
TEST(Text, WhatDoesNotFitIsLeftOut) {
    Text text{};
    const std::string long_piece(kestrav::TEXT_CAPACITY - 2, 'x');
    kestrav::append(text, long_piece.c_str());
    kestrav::append_decimal(text, 12345);
    EXPECT_EQ(text_of(text), long_piece + "12");
}

} // namespace
