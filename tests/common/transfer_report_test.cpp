// Unit tests of the transfer-time report: its times and its text.
#include "transfer_report.h"

#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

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

// The report's rows as a user reads them: the speed, then hours, minutes and seconds.
using Row = std::array<std::int32_t, 4>;

std::vector<Row> report_rows(ByteCount bytes) {
    kestrav::Text text{};
    kestrav::print_report(text, bytes);
    std::istringstream lines(std::string(text.bytes.data(), text.length));
    std::vector<Row> rows;
    for (std::string line; std::getline(lines, line);) {
        Row row{};
        if (std::sscanf(line.c_str(), "%" SCNd32 " %" SCNd32 " %" SCNd32 " %" SCNd32, &row[0],
                        &row[1], &row[2], &row[3]) == 4) {
            rows.push_back(row);
        }
    }
    return rows;
}

TEST(Report, OneMegabyteAtElevenSpeedsInOrder) {
    const std::vector<Row> expected = {
        {300, 9, 42, 32}, {2400, 1, 12, 49}, {9600, 0, 18, 12},  {14400, 0, 12, 8},
        {28800, 0, 6, 4}, {33600, 0, 5, 12}, {40000, 0, 4, 22},  {44000, 0, 3, 58},
        {56000, 0, 3, 7}, {64000, 0, 2, 43}, {128000, 0, 1, 21},
    };
    EXPECT_EQ(report_rows(1048576), expected);
    for (const Row &row : expected) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(transfer_seconds(1048576, row[0]), hms(row[1], row[2], row[3]));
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
