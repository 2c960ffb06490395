// The transfer-time report: each speed's time, as hours, minutes and seconds, and its text.
#include "transfer_report.h"

#include <cstddef>

namespace kestrav {

namespace {

constexpr TransferSeconds SECONDS_PER_MINUTE = 60;
constexpr TransferSeconds MINUTES_PER_HOUR = 60;

// The columns' widths: the speed's, then the hours', the minutes' and the seconds'.
constexpr std::size_t SPEED_WIDTH = 8;
constexpr std::size_t HOURS_WIDTH = 6;
constexpr std::size_t MINUTES_WIDTH = 8;
constexpr std::size_t SECONDS_WIDTH = 8;

} // namespace

TransferSeconds transfer_seconds(ByteCount bytes, LineSpeed speed) {
    // Ten times the largest accepted size needs more than 32 bits. Taking the whole speeds
    // out first keeps every step within 32 bits, and is exact: with bytes = q x speed + r,
    // 10 x bytes / speed rounded down is 10 x q + (10 x r / speed rounded down).
    const ByteCount whole_speeds = bytes / speed;
    const ByteCount rest = bytes % speed;
    return BITS_PER_BYTE * whole_speeds + BITS_PER_BYTE * rest / speed;
}

void print_row(Text &text, LineSpeed speed, ByteCount bytes) {
    const TransferSeconds t = transfer_seconds(bytes, speed);
    const TransferSeconds minutes = t / SECONDS_PER_MINUTE;
    append(text, "  ");
    append_decimal(text, speed, SPEED_WIDTH);
    append(text, "   ");
    append_decimal(text, minutes / MINUTES_PER_HOUR, HOURS_WIDTH);
    append_decimal(text, minutes % MINUTES_PER_HOUR, MINUTES_WIDTH);
    append_decimal(text, t % SECONDS_PER_MINUTE, SECONDS_WIDTH);
    append(text, "\n");
}

void print_report(Text &text, ByteCount bytes) {
    append(text, "\n  Total bytes:  ");
    append_decimal(text, bytes);
    // The titles right-aligned in the widths of their columns.
    append(text, "\n  Speed (bps)   Hours Minutes Seconds\n");
    for (const LineSpeed speed : LINE_SPEEDS) {
        print_row(text, speed, bytes);
    }
}

} // namespace kestrav
