// Unit tests of run: which text each argument list writes, and the status it ends with.
#include "entry.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

using kestrav::run;
using kestrav::SquareWriter;
using kestrav::WriteFailureCause;

int square_written() {
    return 0;
}

int square_lost() {
    return EIO;
}

int square_refused() {
    return EINVAL;
}

int invalid_is_a_broken_pipe(int reported) {
    return reported == EINVAL ? EPIPE : reported;
}

std::string write_error(int reason) {
    return std::string("kestrav: write error: ") + std::strerror(reason) + "\n";
}

// A write of the banner's square that fails outside the stream fails the usage text, however
// well standard output took the rest; the platform's entry may name the cause.
TEST(Run, AFailedSquareFailsTheUsageText) {
    struct Case {
        SquareWriter write_square;
        WriteFailureCause cause;
        int status;
        std::string stderr_text;
    };
    const Case cases[] = {
        {square_written, kestrav::cause_as_reported, kestrav::EXIT_USAGE, ""},
        {square_lost, kestrav::cause_as_reported, kestrav::EXIT_WRITE_FAILED, write_error(EIO)},
        {square_refused, invalid_is_a_broken_pipe, kestrav::EXIT_WRITE_FAILED, write_error(EPIPE)},
    };
    const char *const argv[] = {"kestrav", nullptr};
    for (const Case &c : cases) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = run(1, argv, c.write_square, c.cause);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderr_text);
        EXPECT_EQ(status, c.status);
        EXPECT_NE(out.find("  Usage:  kestrav [bytes]\n"), std::string::npos) << out;
    }
}

} // namespace
