#include "controls/buttons/PushButtonGeometry.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

TEST(PushButtonGeometryTest, WidthGrowsToTheCaptionAndNeverShrinks) {
    struct Case {
        double width;
        double text;
        double expected;
    };
    const Case cases[] = {
        {100, 50, 100}, {100, 90, 100}, {100, 91, 101}, {100, 120, 130}, {5, 0, 10}, {0, 30, 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(widthForCaption(c.width, c.text), c.expected) << c.width << " " << c.text;
}

TEST(PushButtonGeometryTest, FontNameHasTheWholePointsWithoutBlanks) {
    struct Case {
        std::optional<double> points;
        std::string expected;
    };
    const Case cases[] = {
        {std::nullopt, "10.Arial"}, {8, "8.Arial"},           {12, "12.Arial"},
        {10.4, "10.Arial"},         {10.5, "11.Arial"},       {999, "999.Arial"},
        {1000, "1000.Arial"},       {123456, "123456.Arial"}, {-100, "-100.Arial"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pushButtonFontName(c.points, "Arial"), c.expected);
}

TEST(PushButtonGeometryTest, IconSquareIsCentredAndNeverNegative) {
    struct Case {
        rt::Size button;
        rt::Point pos;
        double side;
    };
    const Case cases[] = {
        {{80, 24}, {30, 2}, 20}, {{25, 20}, {4.5, 2}, 16}, {{10, 5}, {4.5, 2}, 1},
        {{10, 4}, {5, 2}, 0},    {{10, 2}, {5, 2}, 0},     {{0, 0}, {0, 2}, 0},
    };
    for (const auto& c : cases) {
        const IconPlace place = iconPlace(c.button);
        EXPECT_EQ(place.pos, c.pos) << c.button.w << "x" << c.button.h;
        EXPECT_EQ(place.size, (rt::Size{c.side, c.side})) << c.button.w << "x" << c.button.h;
    }
}

} // namespace
