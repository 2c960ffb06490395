// errno and the words for its values, which are DOS error codes.

#include "dos.h"

#include <cerrno>
#include <cstring>

namespace {

int error_number;

} // namespace

extern "C" {

int *__errno_location() noexcept {
    return &error_number;
}

// The text is the library's own; as in C, the caller must not change it.
char *strerror(int code) noexcept {
    const char *text = "unknown error";
    switch (code) {
    case dos::ERROR_ACCESS_DENIED:
        text = "access denied";
        break;
    case dos::ERROR_INVALID_HANDLE:
        text = "invalid handle";
        break;
    case dos::ERROR_DISK_FULL:
        text = "disk full";
        break;
    default:
        break;
    }
    return const_cast<char *>(text);
}

} // extern "C"
