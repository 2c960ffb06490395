// The string functions the program's headers call on.

#include <cstddef>
#include <cstring>

extern "C" std::size_t strlen(const char *text) noexcept {
    std::size_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    return length;
}
