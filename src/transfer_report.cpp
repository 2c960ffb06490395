// The transfer-time report: each speed's time, as hours, minutes and seconds, and its text.
#include "transfer_report.h"

#include <cstdio>

namespace kestrav {

namespace {

constexpr TransferSeconds SECONDS_PER_MINUTE = 60;
constexpr TransferSeconds MINUTES_PER_HOUR = 60;

} // namespace

TransferSeconds transfer_seconds(ByteCount bytes, LineSpeed speed) {
    // Ten times the largest accepted size needs more than 32 bits. Taking the whole speeds
    // out first keeps every step within 32 bits, and is exact: with bytes = q x speed + r,
    // 10 x bytes / speed rounded down is 10 x q + (10 x r / speed rounded down).
    const ByteCount whole_speeds = bytes / speed;
    const ByteCount rest = bytes % speed;
    return BITS_PER_BYTE * whole_speeds + BITS_PER_BYTE * rest / speed;
}

void print_row(LineSpeed speed, ByteCount bytes) {
    const TransferSeconds t = transfer_seconds(bytes, speed);
    const TransferSeconds minutes = t / SECONDS_PER_MINUTE;
    std::printf("  %8ld   %6ld%8ld%8ld\n", static_cast<long>(speed),
                static_cast<long>(minutes / MINUTES_PER_HOUR),
                static_cast<long>(minutes % MINUTES_PER_HOUR),
                static_cast<long>(t % SECONDS_PER_MINUTE));
}

void print_report(ByteCount bytes) {
    std::printf("\n  Total bytes:  %ld\n  Speed (bps)  %6s%8s%8s\n", static_cast<long>(bytes),
                "Hours", "Minutes", "Seconds");
    for (const LineSpeed speed : LINE_SPEEDS) {
        print_row(speed, bytes);
    }
}

} // namespace kestrav
