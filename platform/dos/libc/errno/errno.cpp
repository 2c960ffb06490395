// errno: the DOS error code of the last call that failed.

#include <cerrno>

extern "C" {

int dos_error_number;

} // extern "C"
