// The program's entry on DOS, whose text is in code page 437.

#include "entry.h"

// The program's name, the first of its arguments, with which the start-up's refusals, which
// come before main, begin, as its other messages do.
extern "C" {
char dos_program_name[] = KESTRAV_PROGRAM_NAME; // NOLINT(modernize-avoid-c-arrays): a C symbol
}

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
    return kestrav::run(argc, argv, kestrav::write_square_in_code_page_437);
}
