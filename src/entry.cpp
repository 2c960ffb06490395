// run: the usage text, the refusal message or the report, and the status of each.
#include "entry.h"

#include "size_argument.h"
#include "sizes.h"
#include "transfer_report.h"

#include <cstring>

// The build names the version and the credit, as "name <address>".
#if !defined(KESTRAV_VERSION) || !defined(KESTRAV_CREDIT)
#error "KESTRAV_VERSION and KESTRAV_CREDIT must be defined by the build"
#endif

namespace kestrav {

namespace {

// Appends the text of the outcome for the argument list, and returns its status.
int build_outcome(Text &text, int argc, const char *const *argv, const char *square) {
    if (argc < 2) {
        print_usage(text, square);
        return EXIT_USAGE;
    }
    const SizeResult size = parse_size_argument(argv[1]);
    if (!size.accepted) {
        // Negative sizes get this message too.
        append(text, "\nError: cannot calculate values > ");
        append_decimal(text, SIZE_LIMIT_MB);
        append(text, "MB\n(exactly what are you trying to download?)\n");
        return EXIT_TOO_LARGE;
    }
    print_report(text, size.bytes);
    return EXIT_OK;
}

} // namespace

void print_usage(Text &text, const char *square) {
    append(text, "\nKESTRAV v" KESTRAV_VERSION " ");
    append(text, square);
    append(text, " by " KESTRAV_CREDIT "\n"
                 "  Usage:  " KESTRAV_PROGRAM_NAME " [bytes]\n"
                 "\n"
                 "Appending 'K' or 'M' after the number specifies\n"
                 "Kilobytes or Megabytes, respectively.\n");
}

int run(int argc, const char *const *argv, TextWriter write, const char *square) {
    Text text;
    const int status = build_outcome(text, argc, argv, square);
    const int failure = write(STANDARD_OUTPUT, text.bytes.data(), text.length);
    if (failure == 0) {
        return status;
    }
    // In the lost text's place, its reason goes to standard error; where even that cannot be
    // written, the status alone tells.
    text.length = 0;
    append(text, KESTRAV_PROGRAM_NAME ": write error: ");
    append(text, std::strerror(failure));
    append(text, "\n");
    write(STANDARD_ERROR, text.bytes.data(), text.length);
    return EXIT_WRITE_FAILED;
}

} // namespace kestrav
