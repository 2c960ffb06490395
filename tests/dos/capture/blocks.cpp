// The memory CAPTURE.COM leaves the program and fences off above it, and what DOS itself leaves
// in it.
#include "capture.h"

namespace capture {

// Leaves DOS two free blocks, kept apart by a paragraph that the runner holds: a small one
// first, where the copy of the environment goes, as DOS takes the first block that fits it, and
// then one of the paragraphs asked, which a .COM program is given whole, as the largest. They
// are carved from one block, below the fence, so that no other free memory comes between or
// joins them; the fence holds the rest of the free memory, above them.
Fence leave_free_block(std::uint16_t paragraphs) {
    const std::int32_t environment =
        allocate(static_cast<std::uint16_t>(ENVIRONMENT_PARAGRAPHS + 3 + paragraphs));
    const std::uint16_t rest = largest_free_block();
    const std::int32_t fence = environment < 0 ? -1 : allocate(rest);
    bool carved =
        fence >= 0 && resize(static_cast<std::uint16_t>(environment), ENVIRONMENT_PARAGRAPHS);
    const std::int32_t wall = carved ? allocate(static_cast<std::uint16_t>(paragraphs + 2)) : -1;
    carved = wall == environment + ENVIRONMENT_PARAGRAPHS + 1 &&
             resize(static_cast<std::uint16_t>(wall), 1) &&
             release(static_cast<std::uint16_t>(environment));
    if (!carved) {
        return {-1, -1, 0};
    }
    return {wall + 2, fence, rest < SEGMENT_PARAGRAPHS ? rest : SEGMENT_PARAGRAPHS};
}

// A .COM program's stack starts at the top of its 64 KB segment whatever its block's size, and
// DOS leaves there the far address it enters the program by (offset 0x100 of the program's
// segment) and a zero word, the return to the start of its program segment prefix. Those six
// bytes are DOS's, not the program's: this is where they stand, for a program whose segment
// starts in the block, or an empty span where they are not there (the program changed them).
Span written_by_dos(std::uint16_t block) {
    for (std::uint32_t program = block; program < std::uint32_t{block} + SEGMENT_PARAGRAPHS;
         ++program) {
        const std::uint32_t first = (program + SEGMENT_PARAGRAPHS) * 16 - 6;
        const std::uint8_t left[6] = {
            0x00, 0x01, static_cast<std::uint8_t>(program), static_cast<std::uint8_t>(program >> 8),
            0x00, 0x00};
        bool found = true;
        for (std::uint32_t at = 0; at < 6 && found; ++at) {
            found = read_far(static_cast<std::uint16_t>((first + at) / 16),
                             static_cast<std::uint16_t>((first + at) % 16)) == left[at];
        }
        if (found) {
            return {first, first + 6};
        }
    }
    return {0, 0};
}

} // namespace capture
