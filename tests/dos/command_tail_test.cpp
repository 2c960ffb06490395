#include "command_tail.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The arguments a command tail splits into.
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

// The longest tail of one-letter arguments fills the capacity exactly; a shorter list is
// cut where the caller's room ends.
TEST(CommandTail, FillsAtMostTheRoomGiven) {
    std::string tail;
    while (tail.size() + 2 <= dos::COMMAND_TAIL_CAPACITY) {
        tail += " x";
    }
    EXPECT_EQ(split(tail).size(), dos::MOST_TAIL_ARGUMENTS);

    std::string tail_copy = " a b c\r";
    std::array<char *, 2> two{};
    EXPECT_EQ(dos::split_command_tail(tail_copy.data(), 6, two.data(), two.size()), 2U);
    EXPECT_STREQ(two[0], "a");
    EXPECT_STREQ(two[1], "b");
}

} // namespace
