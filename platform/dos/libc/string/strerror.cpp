// The words for errno's values, which are DOS error codes.

#include "dos.h"

#include <cstring>

extern "C" char *strerror(int code) {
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
