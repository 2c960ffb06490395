// Unit tests of the DOS start-up's split of the command tail into arguments.
#include "command_tail.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The arguments a command tail splits into, with the room for them that the start-up has.
std::vector<std::string> split(std::string tail) {
    const std::size_t length = tail.size();
    tail.push_back('\r'); // the room for one more character, as in the program segment prefix
    std::array<char *, dos::MOST_TAIL_ARGUMENTS> arguments{};
    const std::size_t count =
        dos::split_command_tail(tail.data(), length, arguments.data(), arguments.size());
    return {arguments.begin(), arguments.begin() + static_cast<std::ptrdiff_t>(count)};
}

using Words = std::vector<std::string>;

TEST(CommandTail, BlanksPartTheArguments) {
    EXPECT_EQ(split(""), Words{});
    EXPECT_EQ(split(" \t "), Words{});
    EXPECT_EQ(split(" 1M"), Words{"1M"});
    EXPECT_EQ(split("1M"), Words{"1M"});
    EXPECT_EQ(split(" 2M extra"), (Words{"2M", "extra"}));
    EXPECT_EQ(split("\t2M \t extra  "), (Words{"2M", "extra"}));
}

TEST(CommandTail, QuotesKeepBlanksAndAreDropped) {
    EXPECT_EQ(split(" \"\""), Words{""});
    EXPECT_EQ(split(" \"\" x"), (Words{"", "x"}));
    EXPECT_EQ(split(" x \"\""), (Words{"x", ""}));
    EXPECT_EQ(split(" \"5K \""), Words{"5K "});
    EXPECT_EQ(split(" \"a\tb\"c d"), (Words{"a\tbc", "d"}));
    EXPECT_EQ(split(" 1\"\"M"), Words{"1M"});
    EXPECT_EQ(split(" \"unclosed quote"), Words{"unclosed quote"});
}

// DOS hands over at most 126 characters, so the longest list is 63 one-letter arguments, each
// after a blank, and the start-up has room for all of them; a shorter list is cut where the
// caller's room ends.
TEST(CommandTail, FillsAtMostTheRoomGiven) {
    EXPECT_EQ(dos::COMMAND_TAIL_CAPACITY, 126U);
    std::string tail;
    for (int word = 0; word < 63; ++word) {
        tail += " x";
    }
    EXPECT_EQ(split(tail), Words(63, "x"));

    std::string tail_copy = " a b c\r";
    std::array<char *, 2> two{};
    EXPECT_EQ(dos::split_command_tail(tail_copy.data(), 6, two.data(), two.size()), 2U);
    EXPECT_STREQ(two[0], "a");
    EXPECT_STREQ(two[1], "b");
}

} // namespace
