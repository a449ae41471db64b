#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "tests/support/CommaLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(Numbers, ValReadsUpToTheFirstOtherCharacter) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},    {"abc", 0},     {"   42", 42}, {"  -12.5abc", -12.5},
        {"+7", 7},  {"1.2.3", 1.2}, {".5", 0.5},   {"-.25", -0.25},
        {"1,5", 1}, {"- 5", 0},     {"-", 0},      {".", 0},
        {"1e5", 1}, {"007", 7},     {"12 34", 12}, {"1234567.89", 1234567.89},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(rt::Val(c.text), c.value);
    }
}

TEST(Numbers, RoundIsHalfAwayFromZeroInDecimal) {
    struct Case {
        double n;
        int dec;
        double r;
    } cases[] = {
        {0.285, 2, 0.29},    {-0.285, 2, -0.29}, {1.005, 2, 1.01},   {2.675, 2, 2.68},
        {2.5, 0, 3},         {-2.5, 0, -3},      {0.5, 0, 1},        {0.49999, 0, 0},
        {1234.5, -2, 1200},  {1250, -2, 1300},   {-1250, -2, -1300}, {0.0001, 2, 0},
        {0.1 + 0.2, 1, 0.3}, {9.995, 2, 10},     {0, 3, 0},          {123456.789, 1, 123456.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " at " + std::to_string(c.dec));
        EXPECT_DOUBLE_EQ(rt::Round(c.n, c.dec), c.r);
    }
}

TEST(Numbers, StrAndStrZero) {
    struct Case {
        double n;
        int len, dec;
        const char* str;
        const char* zero;
    } cases[] = {
        {3.14159, 6, 2, "  3.14", "003.14"},
        {-5, 3, 0, " -5", "-05"},
        {5, 3, 0, "  5", "005"},
        {0.5, 3, 0, "  1", "001"},
        {0.285, 5, 2, " 0.29", "00.29"},
        {1000, 3, 0, "***", "***"},
        {-100, 3, 0, "***", "***"},
        {-0.001, 5, 2, " 0.00", "00.00"}, // rounds to zero: no sign
        {42, 10, 0, "        42", "0000000042"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n));
        EXPECT_EQ(rt::Str(c.n, c.len, c.dec), c.str);
        EXPECT_EQ(rt::StrZero(c.n, c.len, c.dec), c.zero);
    }
    EXPECT_EQ(rt::Str(42), "        42");
    EXPECT_EQ(rt::Str(std::numeric_limits<double>::quiet_NaN(), 4, 0), "****");
}

TEST(Numbers, TransformPictures) {
    const std::string twenty2 = "99999999999999999.99"; // seventeen 9, ".", two 9
    struct Case {
        double n;
        std::string picture;
        std::string out;
    } cases[] = {
        {0.285, "9.99", "0.29"},
        {1.005, "9.99", "1.01"},
        {2.5, "9", "3"},
        {-2.5, "99", "-3"},
        {0, "999", "  0"},
        {0, "999.99", "  0.00"},
        {-0.001, "99.99", " 0.00"}, // rounds to zero: no sign
        {1234567, "999,999,999", "  1,234,567"},
        {123, "999,999", "    123"},
        {-123.45, "999,999.99", "   -123.45"},
        {-1234.5, "999,999.99", " -1,234.50"},
        {999999, "999,999", "999,999"},
        {0.29, ".99", ".29"},
        {-0.29, "9.99", "-.29"},
        {-0.29, "99.99", "-0.29"},
        {12.3, "99.9 EUR", "12.3 EUR"},
        {0.006, twenty2, "                0.01"},
        {0.004, twenty2, "                0.00"},
        // Overflow: stars in every place, never other digits.
        {1000, "999", "***"},
        {999.995, "999.99", "******"},
        {-100, "999", "***"},
        {1e15, "9,999", "*****"},
        {1234567, "999,999", "*******"},
        {-0.29, ".99", "***"},
        {std::numeric_limits<double>::infinity(), "99", "**"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " with " + c.picture);
        const std::string out = rt::Transform(c.n, c.picture);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(out.size(), c.picture.size());
    }
}

// A formatted number must read back as the rounded number, or not as a
// number at all (stars): never as a different value.
TEST(Numbers, TransformReadsBackAsTheRoundedNumber) {
    const double samples[] = {0,      0.004,  0.006,    -0.01,      1.5,      -1.5,
                              12.345, 999.99, 1000.004, -99999.995, 123456.7, 1e6,
                              -1e6,   0.285,  4.35,     1234567.891};
    const char* pictures[] = {"999,999.99", "99999.99", "9999999.9", "999", "9,999,999,999.99"};
    for (const char* pic : pictures) {
        for (double n : samples) {
            const std::string out = rt::Transform(n, pic);
            SCOPED_TRACE(std::to_string(n) + " with " + pic + " -> " + out);
            if (out.find('*') != std::string::npos) {
                EXPECT_EQ(out.find_first_of("0123456789"), std::string::npos);
                continue;
            }
            const int dec = static_cast<int>(std::string(pic).size()) - rt::At(".", pic);
            const double back = rt::Val(rt::AllTrim(rt::StrTran(out, ",", "")));
            EXPECT_DOUBLE_EQ(back, rt::Round(n, rt::At(".", pic) ? dec : 0));
        }
    }
}

TEST(Numbers, TransformItalianSwapsTheSeparators) {
    struct Case {
        double n;
        const char* picture;
        const char* out;
    } cases[] = {
        {1234567.5, "9,999,999.99", "1.234.567,50"},
        {1234, "9,999,999.99", "    1.234,00"},
        {-12.5, "9999999.99", "    -12,50"},
        {25, "9999999999", "        25"},
        {0.125, "9.99", "0,13"},
        {2.675, "9.99", "2,68"},
        {-0.29, "9.99", "-,29"},
        {0, "999,999.99", "      0,00"},
        {-1234.5, "999,999.99", " -1.234,50"},
        {1234567, "9,999,999,999", "    1.234.567"},
        // Too large: written whole, no thousands separators, never stars.
        {12345678, "9999999.99", "12345678,00"},
        {-1234567.5, "9,999,999.99", " -1234567,50"},
        {999.995, "999.99", "1000,00"},
        {1e15, "9,999", "1000000000000000"},
        {-0.29, ".99", "-0,29"},
        {100, "99", "100"},
        // No picture: the number whole, with the decimals it needs.
        {1234.5, "", "1234,5"},
        {-0.25, "", "-0,25"},
        {1e20, "", "100000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " with " + c.picture);
        EXPECT_EQ(rt::TransformItalian(c.n, c.picture), c.out);
    }
}

// Whatever the value, the Italian text reads back as the value rounded to the
// picture's decimals: a display never turns into another number.
TEST(Numbers, TransformItalianAlwaysReadsBackAsTheRoundedNumber) {
    const double samples[] = {0,      0.004,   -0.005,      1.5,        -1.5,  12.345,
                              999.99, 999.995, -99999.995,  123456.7,   1e6,   -1e6,
                              2.675,  4.35,    1234567.891, 98765432.1, -1e12, 123456789012.34};
    const char* pictures[] = {"999,999.99",       "99999.99", "9999999.9", "999",
                              "9,999,999,999.99", "99",       ".99",       "9,999"};
    for (const char* pic : pictures) {
        const std::string picture = pic;
        const int point = rt::At(".", picture);
        const int dec = point ? static_cast<int>(picture.size()) - point : 0;
        for (double n : samples) {
            const std::string out = rt::TransformItalian(n, picture);
            SCOPED_TRACE(std::to_string(n) + " with " + picture + " -> " + out);
            EXPECT_EQ(out.find('*'), std::string::npos);
            EXPECT_GE(out.size(), picture.size());
            const std::string machine = rt::StrTran(rt::StrTran(out, ".", ""), ",", ".");
            EXPECT_DOUBLE_EQ(rt::Val(machine), rt::Round(n, dec));
        }
    }
}

// The GUI library sets the process locale from the environment; numbers
// must still read and write with "." as the decimal point.
TEST(Numbers, IndependentOfTheProcessLocale) {
    const testutil::CommaLocale comma;
    ASSERT_NE(comma.chosen(), nullptr) << "no locale with a decimal comma installed";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_DOUBLE_EQ(rt::Val("27.5"), 27.5);
    EXPECT_DOUBLE_EQ(rt::Round(0.285, 2), 0.29);
    EXPECT_EQ(rt::Transform(1234.5, "9,999.99"), "1,234.50");
    EXPECT_EQ(rt::TransformItalian(1234.5, "9,999.99"), "1.234,50");
    EXPECT_EQ(rt::Str(2.25, 5, 1), "  2.3");
}

} // namespace
