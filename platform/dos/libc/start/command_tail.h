// The DOS command tail, split into the program's arguments.
#ifndef KESTRAV_COMMAND_TAIL_H
#define KESTRAV_COMMAND_TAIL_H

#include <cstddef>

namespace dos {

// A command tail holds at most 126 characters (and the carriage return that ends it), and
// so at most 63 arguments.
inline constexpr std::size_t COMMAND_TAIL_CAPACITY = 126;
inline constexpr std::size_t MOST_TAIL_ARGUMENTS = (COMMAND_TAIL_CAPACITY + 1) / 2;

// The blanks that part the arguments: space and tab.
inline bool is_tail_blank(char c) {
    return c == ' ' || c == '\t';
}

// Splits the length characters of a command tail into arguments, in place, and points
// arguments[0], arguments[1] and on at them; the text needs room for one character more.
// Spaces and tabs part the arguments; a double-quoted run keeps its spaces and tabs, the
// quotes themselves are dropped, and "" is an empty argument. Returns how many it found,
// at most capacity.
std::size_t split_command_tail(char *text, std::size_t length, char **arguments,
                               std::size_t capacity);

} // namespace dos

#endif
