// strlen, which printing text calls on: fputs, and printf for %s.

#include <cstddef>
#include <cstring>

extern "C" std::size_t strlen(const char *text) {
    std::size_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    return length;
}
