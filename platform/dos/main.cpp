// The program's entry on DOS, whose text is in code page 437.

#include "entry.h"

int main(int argc, char *argv[]) {
    // The start-up refuses a machine that cannot run the program before main, and ends with the
    // status that the program names here, as the absolute symbol dos_cannot_run_status. This is
    // an assembler directive alone, and adds no instruction.
    asm(".globl dos_cannot_run_status\n\t"
        ".set dos_cannot_run_status, %c[status]"
        :
        : [status] "i"(kestrav::EXIT_CANNOT_RUN));
    return kestrav::run(argc, argv, kestrav::write_square_in_code_page_437);
}
