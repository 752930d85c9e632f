/*
 * Checks that lenientInt skips leading spaces, reads an optional sign and digits up to the first
 * other character, gives 0 when no digits come, and clamps to INT_MIN or INT_MAX.
 */
#include "platform/NumberText.h"
#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(NumberText, ReadsLenientlyAndKeepsEveryIntShown) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"  42", 42},
        {"+12x", 12},
        {"-7 8", -7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN}, // an interval of 2^31 ms is shown this way
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lenientInt(QString::fromLatin1(c.text)), c.value) << c.text;
    // Every int written by QString::number, the extremes included, must read back unchanged.
    for (const int v : {INT_MIN, -1, 0, 1, INT_MAX})
        EXPECT_EQ(lenientInt(QString::number(v)), v);
}

} // namespace
