// The program's entry and outcome: run, which the platform's entry calls, and its statuses.
#ifndef KESTRAV_ENTRY_H
#define KESTRAV_ENTRY_H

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

// Writes the banner's small filled square to standard output as the platform shows it; returns
// 0, or the errno value of a write that failed outside the stream (the stream's own error flag
// keeps a failure in it).
using SquareWriter = int (*)();

// The square as text in the stream, U+25A0 in UTF-8. Returns 0.
int write_square_as_text();

// The square as text in the stream for a platform whose text is in code page 437: the byte
// 0xFE. Returns 0.
int write_square_in_code_page_437();

// Writes the usage text to standard output, its square through write_square; returns what
// write_square returned.
int print_usage(SquareWriter write_square);

// The errno value that says why a write to standard output failed, from the one reported; a
// platform's entry may know the cause better than its C library tells it.
using WriteFailureCause = int (*)(int reported);

// The cause as reported.
int cause_as_reported(int reported);

// Runs the command on the process's argument list (argv[0] is the program's name), writing the
// banner's square through write_square, and returns the exit status. Only a failed write puts
// anything on standard error: its cause, as failure_cause names it.
int run(int argc, const char *const *argv, SquareWriter write_square = write_square_as_text,
        WriteFailureCause failure_cause = cause_as_reported);

} // namespace kestrav

#endif
