// run: the usage text, the refusal message or the report, and the status of each.
#include "entry.h"

#include "size_argument.h"
#include "sizes.h"
#include "transfer_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// The build names the version and the credit, as "name <address>".
#if !defined(KESTRAV_VERSION) || !defined(KESTRAV_CREDIT)
#error "KESTRAV_VERSION and KESTRAV_CREDIT must be defined by the build"
#endif

namespace kestrav {

namespace {

// The usage text stands on either side of the banner's square, and is written with one line
// feed after it.
constexpr const char *USAGE_BEFORE_SQUARE = "\nKESTRAV v" KESTRAV_VERSION " ";
constexpr const char *USAGE_AFTER_SQUARE = " by " KESTRAV_CREDIT "\n"
                                           "  Usage:  " KESTRAV_PROGRAM_NAME " [bytes]\n"
                                           "\n"
                                           "Appending 'K' or 'M' after the number specifies\n"
                                           "Kilobytes or Megabytes, respectively.";

// Standard output is buffered, so a write may fail at any point up to this flush; the
// stream's error flag keeps a failure until it is asked. failure is the errno value of a write
// that failed outside the stream, or 0.
int check_output(int status, int failure, WriteFailureCause failure_cause) {
    const bool flushed = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    if (flushed && failure == 0) {
        return status;
    }
    const int reason = failure_cause(failure != 0 ? failure : errno);
    std::fprintf(stderr, KESTRAV_PROGRAM_NAME ": write error: %s\n",
                 reason != 0 ? std::strerror(reason) : "unknown error");
    return EXIT_WRITE_FAILED;
}

int write_outcome(int argc, const char *const *argv, SquareWriter write_square, int &failure) {
    if (argc < 2) {
        failure = print_usage(write_square);
        return EXIT_USAGE;
    }
    const SizeResult size = parse_size_argument(argv[1]);
    if (!size.accepted) {
        // Negative sizes get this message too.
        std::printf("\nError: cannot calculate values > %ldMB\n"
                    "(exactly what are you trying to download?)\n",
                    static_cast<long>(SIZE_LIMIT_MB));
        return EXIT_TOO_LARGE;
    }
    print_report(size.bytes);
    return EXIT_OK;
}

} // namespace

int write_square_as_text() {
    std::fputs("\xE2\x96\xA0", stdout); // U+25A0 in UTF-8
    return 0;
}

int write_square_in_code_page_437() {
    std::fputs("\xFE", stdout);
    return 0;
}

int print_usage(SquareWriter write_square) {
    std::fputs(USAGE_BEFORE_SQUARE, stdout);
    const int failure = write_square();
    std::puts(USAGE_AFTER_SQUARE);
    return failure;
}

int cause_as_reported(int reported) {
    return reported;
}

int run(int argc, const char *const *argv, SquareWriter write_square,
        WriteFailureCause failure_cause) {
    int failure = 0;
    const int status = write_outcome(argc, argv, write_square, failure);
    return check_output(status, failure, failure_cause);
}

} // namespace kestrav
