// The program's entry on DOS, whose text is in code page 437, each line ended by a carriage
// return and a line feed.

#include "dos.h"
#include "entry.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The program's name, the first of its arguments, with which the start-up's refusals, which
// come before main, begin, as its other messages do.
extern "C" {
char dos_program_name[] = KESTRAV_PROGRAM_NAME; // NOLINT(modernize-avoid-c-arrays): a C symbol
}

namespace {

// Writes the text as DOS text in one call; DOS's error codes are the C library's errno values.
int write_as_dos_text(int stream, const char *bytes, std::size_t length) {
    std::array<char, 2 * kestrav::TEXT_CAPACITY> text;
    std::uint16_t count = 0;
    for (std::size_t at = 0; at < length; ++at) {
        if (bytes[at] == '\n') {
            text[count++] = '\r';
        }
        text[count++] = bytes[at];
    }
    const dos::WriteResult result =
        dos::write(static_cast<std::uint16_t>(stream), text.data(), count);
    if (result.error != 0) {
        return result.error;
    }
    return result.written == count ? 0 : dos::ERROR_DISK_FULL;
}

} // namespace

int main(int argc, char *argv[]) { // NOLINT(modernize-avoid-c-arrays): C's array of strings
    // The start-up refuses a machine that cannot run the program before main, and ends with the
    // status that the program names here, as the absolute symbol dos_cannot_run_status, after
    // the name's dos_program_name_length characters. These are assembler directives alone, and
    // add no instruction.
    asm(".globl dos_cannot_run_status\n\t"
        ".set dos_cannot_run_status, %c[status]\n\t"
        ".globl dos_program_name_length\n\t"
        ".set dos_program_name_length, %c[length]"
        :
        : [status] "i"(kestrav::EXIT_CANNOT_RUN), [length] "i"(sizeof KESTRAV_PROGRAM_NAME - 1));
    return kestrav::run(argc, argv, write_as_dos_text, kestrav::SQUARE_IN_CODE_PAGE_437);
}
