#include "controls/browse/CellHint.h"
#include "runtime/core/DateFormat.h"

#include <gtest/gtest.h>

using namespace rt;
using namespace controls;

TEST(CellHint, TextOfAValue) {
    resetDateSettings();
    EXPECT_EQ(cellHintText(Value(1234.5)), std::optional<std::string>("      1234,5"));
    EXPECT_EQ(cellHintText(Value(-7.0)), std::optional<std::string>("        -7"));
    EXPECT_EQ(cellHintText(Value(0.25)), std::optional<std::string>("         0,25"));
    // A table field's number with its field's decimals, however long its integer part.
    EXPECT_EQ(cellHintText(Value::number(2931, 2)), std::optional<std::string>("      2931,00"));
    EXPECT_EQ(cellHintText(Value::number(123456789012.5, 1)),
              std::optional<std::string>("123456789012,5"));
    EXPECT_EQ(cellHintText(Value(Date::fromYmd(2024, 3, 9))),
              std::optional<std::string>("03/09/24"));
    EXPECT_EQ(cellHintText(Value(" a.b ")), std::optional<std::string>(" a.b "));
    EXPECT_FALSE(cellHintText(Value()));
    EXPECT_FALSE(cellHintText(Value(true)));
    EXPECT_FALSE(cellHintText(Value(Array{})));
}

namespace {

// Columns 50, 60, 70; a 16-unit row; a 14-unit horizontal scroll bar.
CellHintInput input(Point browse, int colPos, double textW) {
    CellHintInput in;
    in.browsePos = browse;
    in.browseWidth = 180;
    in.columnWidths = {50, 60, 70};
    in.colPos = colPos;
    in.hScrollHeight = 14;
    in.cellTop = 144;
    in.textSize = {textW, 13};
    return in;
}

} // namespace

TEST(CellHint, PlacementTable) {
    struct Case {
        const char* what;
        CellHintInput in;
        Point pos;
        Size size;
    };
    auto with = [](CellHintInput in, auto f) {
        f(in);
        return in;
    };
    const std::vector<Case> cases = {
        {"first column", input({0, 0}, 1, 30), {2, 144}, {34, 15}},
        {"third column", input({0, 0}, 3, 30), {112, 144}, {34, 15}},
        {"scrolled",
         with(input({0, 0}, 3, 30), [](auto& i) { i.hScrollOffset = 40; }),
         {72, 144},
         {34, 15}},
        {"footing and column y",
         with(input({0, 0}, 1, 30),
              [](auto& i) {
                  i.footingTop = 18;
                  i.columnY = 14;
              }),
         {2, 176},
         {34, 15}},
        {"scroll bar under a scrolling column",
         with(input({0, 0}, 2, 30),
              [](auto& i) {
                  i.hScroll = true;
                  i.leftColFroz = 1;
              }),
         {52, 158},
         {34, 15}},
        {"scroll bar under a frozen column",
         with(input({0, 0}, 1, 30),
              [](auto& i) {
                  i.hScroll = true;
                  i.leftColFroz = 1;
              }),
         {2, 144},
         {34, 15}},
        {"right edge: pulled back inside", input({0, 0}, 3, 100), {76, 144}, {104, 15}},
        {"exactly at the right edge stays", input({0, 0}, 3, 64), {112, 144}, {68, 15}},
        {"wider than the browse: x 1", input({0, 0}, 3, 300), {1, 144}, {304, 15}},
        // Within the browse: a browse at x 200 keeps the hint over itself.
        {"browse not at x 0", input({200, 30}, 3, 100), {276, 174}, {104, 15}},
        {"browse not at x 0, fits", input({200, 30}, 1, 30), {202, 174}, {34, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CellHintBox box = placeCellHint(c.in);
        EXPECT_EQ(box.pos, c.pos);
        EXPECT_EQ(box.size, c.size);
    }
}

TEST(CellHint, FrameAlongTheFourEdges) {
    const auto lines = cellHintFrame({34, 15});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::make_pair(Point{0, 0}, Point{0, 14}));
    EXPECT_EQ(lines[1], std::make_pair(Point{0, 14}, Point{33, 14}));
    EXPECT_EQ(lines[2], std::make_pair(Point{33, 14}, Point{33, 0}));
    EXPECT_EQ(lines[3], std::make_pair(Point{33, 0}, Point{0, 0}));
}
