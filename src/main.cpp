/*
 * Hands the command line to kestrav::run and returns its status.
 */
#include "entry.h"

int main(int argc, char *argv[]) {
    return kestrav::run(argc, argv);
}
