// Unit tests of run: which text each argument list writes, in how many writes, and the status
// it ends with, where the writes succeed and where they fail.
#include "entry.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

using kestrav::run;

// What the writer was handed, each write a text of its stream's, and the reason it gives for
// standard output's writes (0: they succeed).
std::vector<std::string> written[3];
int output_failure = 0;

int capture(int stream, const char *bytes, std::size_t length) {
    written[stream].emplace_back(bytes, length);
    return stream == kestrav::STANDARD_OUTPUT ? output_failure : 0;
}

struct Outcome {
    std::vector<const char *> arguments;
    int status;
    std::string begins; // what standard output's text begins with
};

const Outcome OUTCOMES[] = {
    {{}, kestrav::EXIT_USAGE, "\nKESTRAV v"},
    {{""}, kestrav::EXIT_OK, "\n  Total bytes:  0\n"},
    {{"2M", "extra"}, kestrav::EXIT_OK, "\n  Total bytes:  2097152\n"},
    {{"2001M"}, kestrav::EXIT_TOO_LARGE, "\nError: cannot calculate values > 2000MB\n"},
    {{"-5"}, kestrav::EXIT_TOO_LARGE, "\nError: cannot calculate values > 2000MB\n"},
};

int run_with(const Outcome &outcome, int failure) {
    for (std::vector<std::string> &texts : written) {
        texts.clear();
    }
    output_failure = failure;
    std::vector<const char *> argv = {"kestrav"};
    argv.insert(argv.end(), outcome.arguments.begin(), outcome.arguments.end());
    argv.push_back(nullptr);
    return run(static_cast<int>(argv.size() - 1), argv.data(), capture);
}

TEST(Run, EachOutcomeIsOneWriteToStandardOutput) {
    for (const Outcome &outcome : OUTCOMES) {
        SCOPED_TRACE(outcome.begins);
        EXPECT_EQ(run_with(outcome, 0), outcome.status);
        ASSERT_EQ(written[kestrav::STANDARD_OUTPUT].size(), 1U);
        EXPECT_EQ(written[kestrav::STANDARD_OUTPUT][0].rfind(outcome.begins, 0), 0U);
        EXPECT_TRUE(written[kestrav::STANDARD_ERROR].empty());
    }
}

// Whichever text is lost, the reason the platform gives goes to standard error, in one write.
TEST(Run, AFailedWriteIsReportedWithItsReason) {
    for (const Outcome &outcome : OUTCOMES) {
        SCOPED_TRACE(outcome.begins);
        EXPECT_EQ(run_with(outcome, EPIPE), kestrav::EXIT_WRITE_FAILED);
        const std::vector<std::string> expected = {std::string("kestrav: write error: ") +
                                                   std::strerror(EPIPE) + "\n"};
        EXPECT_EQ(written[kestrav::STANDARD_ERROR], expected);
    }
}

TEST(Run, TheBannersSquareIsThePlatforms) {
    const char *const argv[] = {"kestrav", nullptr};
    for (const char *square : {kestrav::SQUARE_IN_UTF8, kestrav::SQUARE_IN_CODE_PAGE_437}) {
        written[kestrav::STANDARD_OUTPUT].clear();
        output_failure = 0;
        EXPECT_EQ(run(1, argv, capture, square), kestrav::EXIT_USAGE);
        ASSERT_EQ(written[kestrav::STANDARD_OUTPUT].size(), 1U);
        const std::string banner = " " + std::string(square) + " by ";
        EXPECT_NE(written[kestrav::STANDARD_OUTPUT][0].find(banner), std::string::npos);
    }
}

} // namespace
