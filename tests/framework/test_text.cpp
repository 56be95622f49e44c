/*
 * Checks three text conversions. fw::Val reads the leading decimal number of a string and gives 0
 * when no number starts it. fw::Str writes doubles with at most seven significant digits and no
 * trailing zeros, and writes int32 values with every digit. fw::ToInt32 truncates toward zero and
 * clamps to the int32 range. The only state the tests share is the process locale: the locale test
 * changes it, and LocaleGuard sets it back to "C".
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "framework/text.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct ValCase {
    const char* text;
    double expected;
};

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheLeadingNumber)
{
    const ValCase& c = GetParam();
    // Doubles are compared exactly, so each expected value must be the same double the parser
    // yields, as with "0.1" and 0.1. The streamed text names the input that failed.
    EXPECT_EQ(fw::Val(c.text), c.expected) << '"' << c.text << '"';
}

// Reading stops at the first character that cannot extend the number. "7e" and "7e-" leave the
// bare exponent marker unread and give 7, and "12.34.56" stops at the second dot and gives 12.34.
INSTANTIATE_TEST_SUITE_P(Numbers, ValTest,
                         ::testing::Values(ValCase{"600", 600}, ValCase{".6", 0.6}, ValCase{" 2", 2},
                                           ValCase{"\t 3", 3}, ValCase{"1.5abc", 1.5}, ValCase{"-2.7", -2.7},
                                           ValCase{"+4", 4}, ValCase{"-.5", -0.5}, ValCase{"1e3", 1000},
                                           ValCase{"2.5E-1", 0.25}, ValCase{"1e+2x", 100}, ValCase{"7e", 7},
                                           ValCase{"7e-", 7}, ValCase{"12.34.56", 12.34}, ValCase{"3.", 3},
                                           ValCase{"0.1", 0.1}, ValCase{"1321.6", 1321.6}));

// "1,5" gives 1 because the comma ends the number. Hex forms, inf and nan names, a lone dot or
// sign, and a sign followed by a space all give 0, as does text that starts with a letter.
INSTANTIATE_TEST_SUITE_P(NotNumbers, ValTest,
                         ::testing::Values(ValCase{"1,5", 1}, ValCase{"0x10", 0}, ValCase{"0x1p3", 0},
                                           ValCase{"", 0}, ValCase{"abc", 0}, ValCase{"inf", 0},
                                           ValCase{"-inf", 0}, ValCase{"Infinity", 0}, ValCase{"nan", 0},
                                           ValCase{"NAN(1)", 0}, ValCase{".", 0}, ValCase{"-", 0},
                                           ValCase{"- 2", 0}, ValCase{"e5", 0}, ValCase{"x12", 0}));

// Restores the C locale however the test ends.
struct LocaleGuard {
    // Runs when the test skips or an assertion returns early, so later tests never inherit a comma
    // locale.
    ~LocaleGuard() { std::setlocale(LC_ALL, "C"); }
};

TEST(ValLocaleTest, DecimalCommaLocaleChangesNothing)
{
    LocaleGuard guard;
    // Locale names differ between systems, so several spellings are tried in order.
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                "nl_NL.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8"};
    bool found = false;
    for (const char* name : candidates) {
        // setlocale returns null when the locale is not installed. The decimal_point check keeps
        // only a locale that really uses a comma.
        if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            found = true;
            break;
        }
    }
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    // Under the comma locale Val must still treat the dot as the decimal point and stop at the
    // comma, and Str must still write a dot.
    EXPECT_EQ(fw::Val("1.5"), 1.5);
    EXPECT_EQ(fw::Val("1,5"), 1);
    EXPECT_EQ(fw::Val("-2.7e1"), -27);
    EXPECT_EQ(fw::Str(1321.6000000000001), "1321.6");
    EXPECT_EQ(fw::Str(0.2), "0.2");
}

TEST(StrTest, DoublesShowAtMostSevenDigitsWithoutTrailingZeros)
{
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {1321.6000000000001, "1321.6"},
        {24.599999999999998, "24.6"},
        {175.0, "175"},
        {0.2, "0.2"},
        {52.5, "52.5"},
        {-41.0, "-41"},
        {0.0, "0"},
        {3.14159265358979, "3.141593"},
        {1234567.0, "1234567"},
        {-0.000125, "-0.000125"},
    };
    // Seven significant digits decide the rounding. For example, 3.14159265358979 rounds to
    // 3.141593, while 1321.6000000000001 rounds to 1321.600 and its zeros are dropped, giving
    // 1321.6.
    for (const auto& c : cases)
        EXPECT_EQ(fw::Str(c.value), c.expected) << c.value;
}

TEST(StrTest, Int32ShowsEveryDigit)
{
    EXPECT_EQ(fw::Str(int32_t{0}), "0");
    EXPECT_EQ(fw::Str(int32_t{175}), "175");
    EXPECT_EQ(fw::Str(int32_t{-41}), "-41");
    EXPECT_EQ(fw::Str(kMax), "2147483647");
    // kMin has no positive counterpart in int32, so writing it checks that the sign and digits are
    // not produced by negating the value.
    EXPECT_EQ(fw::Str(kMin), "-2147483648");
    // A whole number reads the same through either overload.
    EXPECT_EQ(fw::Str(int32_t{1234567}), fw::Str(1234567.0));
}

// Both bounds, approached from inside and outside, must clamp. 2147483647.9 truncates to kMax and
// 2147483646.5 to 2147483646, while -0.5 truncates to 0. NaN of either sign gives 0, and
// infinities clamp to the nearer bound.
TEST(ToInt32Test, TruncatesTowardZeroAndSaturates)
{
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {2.7, 2},
        {-2.7, -2},
        {445.99, 445},
        {-0.5, 0},
        {0.0, 0},
        {kNaN, 0},
        {-kNaN, 0},
        {kInf, kMax},
        {-kInf, kMin},
        {1e300, kMax},
        {-1e300, kMin},
        {2147483647.0, kMax},
        {2147483647.9, kMax},
        {2147483648.0, kMax},
        {2147483646.5, 2147483646},
        {-2147483648.0, kMin},
        {-2147483648.9, kMin},
        {-2147483649.0, kMin},
        {-2147483647.5, -2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fw::ToInt32(c.value), c.expected) << c.value;
}

}  // namespace
