#include "controls/buttons/ChoiceGroupLayout.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

TEST(ChoiceGroupLayoutTest, SizeFromTheMeasuredTexts) {
    struct Case {
        const char* what;
        ChoiceGroupMeasures m;
        double margin;
        rt::Size size;
        std::vector<double> slots;
    };
    const Case cases[] = {
        {"column, box", {16, 50, {80, 95, 70}, std::nullopt, false, true}, 15, {114, 76}, {}},
        {"column, radio margin",
         {16, 50, {80, 95, 70}, std::nullopt, false, true},
         20,
         {119, 76},
         {}},
        {"column, interLinea 30", {16, 50, {80, 95, 70}, 30, false, true}, 15, {114, 106}, {}},
        {"column, title widest", {16, 200, {80}, std::nullopt, false, true}, 15, {225, 36}, {}},
        {"column, no box", {16, 50, {80, 95, 70}, std::nullopt, false, false}, 15, {114, 60}, {}},
        {"column, no items", {17, 0, {}, std::nullopt, false, true}, 15, {25, 17}, {}},
        {"row", {16, 50, {80, 95, 70}, std::nullopt, true, true}, 15, {305, 32}, {95, 110, 85}},
        {"row, title widest", {16, 400, {80}, std::nullopt, true, true}, 20, {420, 32}, {95}},
        {"row ignores interLinea", {16, 0, {10, 20}, 50, true, true}, 15, {75, 32}, {25, 35}},
    };
    for (const Case& c : cases) {
        const ChoiceGroupShape s = choiceGroupShape(c.m, c.margin);
        EXPECT_EQ(s.size, c.size) << c.what;
        EXPECT_EQ(s.slotWidths, c.slots) << c.what;
    }
}

TEST(ChoiceGroupLayoutTest, ItemsStandInAColumnOrARow) {
    struct Case {
        const char* what;
        ChoiceGroupMeasures m;
        double firstX;
        std::vector<ItemPlace> places;
    };
    const Case cases[] = {
        {"column",
         {16, 50, {80, 95, 70}, std::nullopt, false, true},
         6,
         {{{6, 46}, {106, 16}}, {{6, 26}, {106, 16}}, {{6, 6}, {106, 16}}}},
        {"column, interLinea 30",
         {16, 50, {80, 95, 70}, 30, false, true},
         4,
         {{{4, 76}, {106, 16}}, {{4, 46}, {106, 16}}, {{4, 16}, {106, 16}}}},
        {"column without a title line",
         {16, 50, {80}, std::nullopt, false, false},
         6,
         {{{6, 6}, {91, 16}}}},
        {"row",
         {16, 0, {80, 95, 70}, std::nullopt, true, true},
         6,
         {{{6, 2}, {95, 16}}, {{101, 2}, {110, 16}}, {{211, 2}, {85, 16}}}},
    };
    for (const Case& c : cases) {
        const ChoiceGroupShape shape = choiceGroupShape(c.m, 15);
        const std::vector<ItemPlace> got = choiceGroupItemPlaces(c.m, shape, c.firstX);
        ASSERT_EQ(got.size(), c.places.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].pos, c.places[i].pos) << c.what << " item " << i + 1;
            EXPECT_EQ(got[i].size, c.places[i].size) << c.what << " item " << i + 1;
        }
    }
}

} // namespace
