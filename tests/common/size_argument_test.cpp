// Unit tests of the size argument: its number, its unit letter and its limit.
#include "size_argument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kestrav::ByteCount;
using kestrav::parse_size_argument;
using kestrav::SIZE_LIMIT_BYTES;

// One row of a table: an argument and the result it must give. Where accepted is false, bytes is a
// filler 0 that is not compared.
struct Verdict {
    std::string text;
    bool accepted;
    ByteCount bytes;
};

// The EXPECT checks let the loop go on after a mismatch, so one run shows each failing row, named
// by its trace.
void expect_verdicts(const std::vector<Verdict> &cases) {
    for (const Verdict &expected : cases) {
        SCOPED_TRACE("argument \"" + expected.text + "\"");
        const kestrav::SizeResult result = parse_size_argument(expected.text);
        EXPECT_EQ(result.accepted, expected.accepted);
        if (expected.accepted) {
            EXPECT_EQ(result.bytes, expected.bytes);
        }
    }
}

// Written out here instead of taken from sizes.h, so a changed multiplier there makes the unit
// tests fail.
constexpr ByteCount KB = 1024;
constexpr ByteCount MB = 1024 * 1024;

TEST(SizeArgument, LastCharacterSelectsTheUnit) {
    // The number and the unit are read independently: "10KB" ends in 'B', so it stays 10, while
    // "5KM" gives 5 x 1048576, its 'K' ignored.
    expect_verdicts({
        {"100", true, 100},
        {"100k", true, 100 * KB},
        {"100K", true, 100 * KB},
        {"2M", true, 2 * MB},
        {"2m", true, 2 * MB},
        {"10KB", true, 10},
        {"5KM", true, 5 * MB},
        {"5K ", true, 5},
        {"7\xE2\x84\xAA", true, 7}, // the Kelvin sign folds to 'k' only outside ASCII
        {"7\xC3\x8B", true, 7},
    });
}

TEST(SizeArgument, LeadingNumberStopsAtTheFirstNonDigit) {
    // The unit still applies after the number stops early: "1.5M" is 1 x 1048576.
    expect_verdicts({
        {"1.5M", true, MB},
        {"12abc", true, 12},
        {"0x10", true, 0},
        {" \t\n\v\f\r42", true, 42},
        {"+7", true, 7},
        {"- 7", true, 0},
        {"+-7", true, 0},
        {"+", true, 0},
        {"-0", true, 0},
        {"-0M", true, 0},
    });
}

TEST(SizeArgument, TextWithoutANumberIsZeroBytes) {
    expect_verdicts({{"", true, 0}, {"K", true, 0}, {"abc", true, 0}, {" M", true, 0}});
}

TEST(SizeArgument, LimitIsInclusiveInEveryUnit) {
    // 2000 x 1048576 and 2048000 x 1024 both make 2097152000; the refused rows are one unit beyond
    // it.
    expect_verdicts({
        {"0", true, 0},
        {"2000M", true, SIZE_LIMIT_BYTES},
        {"2048000K", true, SIZE_LIMIT_BYTES},
        {"2097152000", true, SIZE_LIMIT_BYTES},
        {"0002097152000", true, SIZE_LIMIT_BYTES},
        {"2097152001", false, 0},
        {"2048001K", false, 0},
        {"2001M", false, 0},
    });
}

TEST(SizeArgument, NegativeSizesAreRefused) {
    expect_verdicts({{"-1", false, 0}, {"-3M", false, 0}, {"-5", false, 0}});
}

// Each of these equals a small accepted value once reduced modulo 2^32 or 2^64.
TEST(SizeArgument, ValuesThatWouldWrapAreRefused) {
    // "4096M" is 2^32, which would wrap to 0, and "4294967396" is 2^32 + 100, which would wrap to
    // 100.
    expect_verdicts({
        {"4096M", false, 0},
        {"4194304K", false, 0},
        {"4294967296", false, 0},
        {"4294967396", false, 0},
        {"-4294967296", false, 0},
        {"-4294967196", false, 0},
        {"18446744073709551616", false, 0},
        {"18446744073709551716", false, 0},
        {"17592186044416M", false, 0},
        {"99999999999", false, 0},
    });
}

TEST(SizeArgument, LengthOfTheDigitRunDoesNotMatter) {
    const std::string nines(100000, '9');
    const std::string zeros(100000, '0');
    // Leading zeros add nothing to the magnitude, so saturation must depend on the value reached,
    // not on how many digits were read.
    expect_verdicts({
        {nines, false, 0},
        {"-" + nines, false, 0},
        {nines + "K", false, 0},
        {zeros + "5", true, 5},
        {zeros + "2000M", true, SIZE_LIMIT_BYTES},
        {zeros + "2001M", false, 0},
        {"-" + zeros, true, 0},
    });
}

} // namespace
