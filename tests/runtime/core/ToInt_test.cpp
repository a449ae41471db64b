// The checked number-to-integer conversion: a cast's result wherever a cast
// is defined, the nearest end of the range beyond it, 0 for NaN.

#include "runtime/core/ToInt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ToInt, WholePartInsideTheRangeNearestEndOutsideItZeroForNaN) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        double in;
        int out;
    };
    const Case cases[] = {
        {0, 0},
        {3.7, 3},
        {-3.7, -3},
        {-0.5, 0},
        {2147483646.9, 2147483646},
        {2147483647.0, kMax},
        {2147483648.0, kMax},
        {-2147483648.0, kMin},
        {-2147483648.9, kMin},
        {1e20, kMax},
        {-1e20, kMin},
        {kInf, kMax},
        {-kInf, kMin},
        {kNaN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::toInt(c.in), c.out) << c.in;
}

TEST(ToInt, WideTypesTakeTheirOwnRange) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    EXPECT_EQ(rt::toInt<long long>(1e20), kMax);
    EXPECT_EQ(rt::toInt<long long>(-1e20), kMin);
    EXPECT_EQ(rt::toInt<long long>(9223372036854775807.0), kMax); // 2^63 as a double
    EXPECT_EQ(rt::toInt<long long>(9223372036854774784.0), 9223372036854774784LL);
    EXPECT_EQ(rt::toInt<long long>(3e9), 3000000000LL);
    EXPECT_EQ(rt::toInt<long long>(kNaN), 0);
    EXPECT_EQ(rt::toInt<unsigned>(-1.0), 0u);
    EXPECT_EQ(rt::toInt<unsigned>(5e9), std::numeric_limits<unsigned>::max());
}

} // namespace
