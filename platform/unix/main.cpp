// The program's entry on a Unix: hands the process's arguments to run, writes each text with
// write(2), and ends with run's status. A pipe whose reader has gone raises SIGPIPE, which ends
// the program as it ends other commands, unless the caller ignores it.
#include "entry.h"

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace {

// Writes on where a write took part of the text, or was interrupted before it wrote any.
int write_whole(int stream, const char *bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(stream, bytes, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        if (written == 0) {
            return EIO; // no byte taken, and no reason given
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    return kestrav::run(argc, argv, write_whole);
}
