// The program's entry and outcome: run, which the platform's entry calls, and its statuses.
#ifndef KESTRAV_ENTRY_H
#define KESTRAV_ENTRY_H

#include "text.h"

#include <cstddef>

// The program's name, as its texts and its messages begin with it, is the build's: a string
// literal, KESTRAV_PROGRAM_NAME, so that it joins the texts it stands in.
#ifndef KESTRAV_PROGRAM_NAME
#error "KESTRAV_PROGRAM_NAME must be defined by the build"
#endif

namespace kestrav {

// The process's exit statuses: a report, the usage text, a refused size, a failed write to
// standard output (whichever text was being written), and a machine that cannot run the
// program at all (a start-up that checks the processor or the memory refuses before run).
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_USAGE = 1;
inline constexpr int EXIT_TOO_LARGE = 2;
inline constexpr int EXIT_WRITE_FAILED = 3;
inline constexpr int EXIT_CANNOT_RUN = 4;

// The standard streams, by their numbers on every platform.
inline constexpr int STANDARD_OUTPUT = 1;
inline constexpr int STANDARD_ERROR = 2;

// The platform's one write of a text, of at most TEXT_CAPACITY bytes, to a standard stream, as
// the platform's text streams hold it; returns 0 where all of it was written, and otherwise the
// errno value that says why not.
using TextWriter = int (*)(int stream, const char *bytes, std::size_t length);

// The banner's small filled square, U+25A0, as UTF-8 has it, and as code page 437 does.
inline constexpr const char *SQUARE_IN_UTF8 = "\xE2\x96\xA0";
inline constexpr const char *SQUARE_IN_CODE_PAGE_437 = "\xFE";

// Appends the usage text to text, with the banner's square as given.
void print_usage(Text &text, const char *square);

// Runs the command on the process's argument list (argv[0] is the program's name): builds the
// text of its outcome, with the banner's square as given, hands it to write, and returns the
// exit status. Where the text is not written whole, the reason goes to standard error, and the
// status is EXIT_WRITE_FAILED.
int run(int argc, const char *const *argv, TextWriter write, const char *square = SQUARE_IN_UTF8);

} // namespace kestrav

#endif
