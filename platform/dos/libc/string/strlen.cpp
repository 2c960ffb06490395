// strlen, which a view of a C string calls on.

#include <cstddef>
#include <cstring>

extern "C" std::size_t strlen(const char *text) {
    std::size_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    return length;
}
