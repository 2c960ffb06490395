#include "transfer_report.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using kestrav::ByteCount;
using kestrav::LINE_SPEEDS;
using kestrav::LineSpeed;
using kestrav::transfer_seconds;
using kestrav::TransferSeconds;

constexpr TransferSeconds hms(TransferSeconds hours, TransferSeconds minutes,
                              TransferSeconds seconds) {
    return (hours * 60 + minutes) * 60 + seconds;
}

struct Row {
    LineSpeed speed;
    TransferSeconds seconds;
};

TEST(TransferSeconds, OneMegabyteAtEverySpeedInRowOrder) {
    const std::array<Row, LINE_SPEEDS.size()> rows = {{
        {300, hms(9, 42, 32)},
        {2400, hms(1, 12, 49)},
        {9600, hms(0, 18, 12)},
        {14400, hms(0, 12, 8)},
        {28800, hms(0, 6, 4)},
        {33600, hms(0, 5, 12)},
        {40000, hms(0, 4, 22)},
        {44000, hms(0, 3, 58)},
        {56000, hms(0, 3, 7)},
        {64000, hms(0, 2, 43)},
        {128000, hms(0, 1, 21)},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].speed);
        EXPECT_EQ(LINE_SPEEDS[i], rows[i].speed);
        EXPECT_EQ(transfer_seconds(1048576, rows[i].speed), rows[i].seconds);
    }
}

TEST(TransferSeconds, SmallSizesRoundDown) {
    for (const LineSpeed speed : LINE_SPEEDS) {
        SCOPED_TRACE(speed);
        EXPECT_EQ(transfer_seconds(0, speed), 0);
        EXPECT_EQ(transfer_seconds(1, speed), 0);
    }
    EXPECT_EQ(transfer_seconds(29, 300), 0);
    EXPECT_EQ(transfer_seconds(30, 300), 1);
    EXPECT_EQ(transfer_seconds(12800, 128000), 1);
    EXPECT_EQ(transfer_seconds(12799, 128000), 0);
}

// Ten times the limit needs more than 32 bits on the way to the quotient.
TEST(TransferSeconds, LargestSizeIsExact) {
    EXPECT_EQ(transfer_seconds(kestrav::SIZE_LIMIT_BYTES, 128000), hms(45, 30, 40));
    EXPECT_EQ(transfer_seconds(kestrav::SIZE_LIMIT_BYTES, 300), hms(19418, 4, 26));
}

// The time is computed within 32 bits, in two parts; it must equal 10 x bytes / speed rounded
// down, taken here in 64 bits, where the parts meet: at each multiple of a speed and on either
// side of it, at the limit, and at the largest multiple below the limit.
TEST(TransferSeconds, EqualsTheQuotientOfTenTimesTheBytes) {
    for (const LineSpeed speed : LINE_SPEEDS) {
        const ByteCount top = kestrav::SIZE_LIMIT_BYTES - kestrav::SIZE_LIMIT_BYTES % speed;
        for (const ByteCount multiple : {speed, 7 * speed, 1000 * speed, top}) {
            for (const ByteCount bytes : {multiple - 1, multiple, multiple + 1}) {
                SCOPED_TRACE(testing::Message() << bytes << " bytes at " << speed);
                const auto expected =
                    static_cast<TransferSeconds>(std::int64_t{bytes} * 10 / speed);
                EXPECT_EQ(transfer_seconds(bytes, speed), expected);
            }
        }
        SCOPED_TRACE(speed);
        EXPECT_EQ(transfer_seconds(kestrav::SIZE_LIMIT_BYTES, speed),
                  std::int64_t{kestrav::SIZE_LIMIT_BYTES} * 10 / speed);
    }
}

} // namespace
