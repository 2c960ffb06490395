// The transfer-time report: the line speeds, and the report for a size.
#ifndef KESTRAV_TRANSFER_REPORT_H
#define KESTRAV_TRANSFER_REPORT_H

#include "sizes.h"
#include "text.h"

#include <array>
#include <cstdint>

namespace kestrav {

// A line speed in bits per second, and a transfer time in whole seconds.
using LineSpeed = std::int32_t;
using TransferSeconds = std::int32_t;

// Every byte takes ten bits on the line.
inline constexpr std::int32_t BITS_PER_BYTE = 10;

// The speeds of the report's rows, in the order they are written.
inline constexpr std::array<LineSpeed, 11> LINE_SPEEDS = {300,   2400,  9600,  14400, 28800, 33600,
                                                          40000, 44000, 56000, 64000, 128000};

// The whole seconds that an accepted byte count takes at a speed of LINE_SPEEDS:
// 10 x bytes divided by the speed, rounded down.
TransferSeconds transfer_seconds(ByteCount bytes, LineSpeed speed);

// Appends to text the row for one speed: the speed, then the transfer time as hours, minutes
// and seconds.
void print_row(Text &text, LineSpeed speed, ByteCount bytes);

// Appends to text the header with the accepted byte count, then a row for each of LINE_SPEEDS
// in order.
void print_report(Text &text, ByteCount bytes);

} // namespace kestrav

#endif
