// The portable entry: hands the process's arguments to run and ends with its status.
#include "entry.h"

int main(int argc, char *argv[]) {
    return kestrav::run(argc, argv);
}
