#ifndef KESTRAV_ENTRY_H
#define KESTRAV_ENTRY_H

namespace kestrav {

// The process's exit statuses: a report, the usage text, a refused size, a failed write to
// standard output (whichever text was being written), and a machine that cannot run the
// program at all (a start-up that checks the processor or the memory refuses before run).
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_USAGE = 1;
inline constexpr int EXIT_TOO_LARGE = 2;
inline constexpr int EXIT_WRITE_FAILED = 3;
inline constexpr int EXIT_CANNOT_RUN = 4;

// Writes the usage text to standard output.
void print_usage();

// Runs the command on the process's argument list (argv[0] is the program's name) and
// returns the exit status. Only a failed write puts anything on standard error.
int run(int argc, const char *const *argv);

} // namespace kestrav

#endif
