// The split of the DOS command tail into the program's arguments.
#include "command_tail.h"

namespace dos {

// Dropping the quotes never lengthens the text, so each argument is written over the
// characters it was read from, and its NUL over the blank or the end that closed it.
std::size_t split_command_tail(char *text, std::size_t length, char **arguments,
                               std::size_t capacity) {
    std::size_t count = 0;
    std::size_t read = 0;
    std::size_t written = 0;
    while (count < capacity) {
        while (read < length && is_tail_blank(text[read])) {
            ++read;
        }
        if (read >= length) {
            break;
        }
        arguments[count++] = text + written;
        bool quoted = false;
        for (; read < length && (quoted || !is_tail_blank(text[read])); ++read) {
            if (text[read] == '"') {
                quoted = !quoted;
            } else {
                text[written++] = text[read];
            }
        }
        text[written++] = '\0';
        ++read; // past the blank that closed it, or past the end
    }
    return count;
}

} // namespace dos
