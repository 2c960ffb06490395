// The program's entry on DOS, whose text is in code page 437.

#include "entry.h"

int main(int argc, char *argv[]) {
    return kestrav::run(argc, argv, kestrav::write_square_in_code_page_437);
}
