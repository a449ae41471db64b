#include "controls/buttons/ChoiceGroupNavigation.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

const bool T = true;
const bool F = false;

TEST(ChoiceGroupNavigationTest, ArrowStepsPassOverDisabledItems) {
    struct Case {
        std::vector<bool> enabled;
        int from;
        int direction;
        StepResult expected;
    };
    const Case cases[] = {
        {{T, T, T}, 1, +1, {2, true}},  {{T, F, T}, 1, +1, {3, true}},
        {{T, T, T}, 3, +1, {3, false}}, {{T, T, F}, 2, +1, {3, false}},
        {{T, F, T}, 3, -1, {1, true}},  {{F, F, T}, 3, -1, {1, false}},
        {{T, T, T}, 1, -1, {1, false}}, {{T, T, T}, 0, -1, {0, false}},
        {{T, T, T}, 0, +1, {1, true}},  {{F, F, F}, 0, +1, {3, false}},
        {{}, 0, +1, {0, false}},        {{}, 0, -1, {0, false}},
    };
    for (const Case& c : cases) {
        const StepResult r = stepToEnabled(c.enabled, c.from, c.direction);
        EXPECT_EQ(r.position, c.expected.position) << c.from << " " << c.direction;
        EXPECT_EQ(r.found, c.expected.found) << c.from << " " << c.direction;
    }
}

TEST(ChoiceGroupNavigationTest, FirstEnabledItem) {
    EXPECT_EQ(firstEnabled({T, T}), 1);
    EXPECT_EQ(firstEnabled({F, F, T}), 3);
    EXPECT_EQ(firstEnabled({F, F}), 0);
    EXPECT_EQ(firstEnabled({}), 0);
}

TEST(ChoiceGroupNavigationTest, FocusEnteringARadioGroup) {
    struct Case {
        std::vector<bool> on;
        std::vector<bool> enabled;
        int chosen;
        int focus;
    };
    const Case cases[] = {
        {{F, T, F}, {T, T, T}, 2, 2}, // the chosen item
        {{F, F, F}, {T, T, T}, 0, 1}, // nothing chosen: item 1
        {{F, F, F}, {F, T, T}, 0, 1}, // ... even when disabled
        {{F, T, F}, {T, F, T}, 3, 3}, // chosen but disabled: the next enabled one
        {{F, T, F}, {T, F, F}, 2, 2}, // it and all after disabled: stays
        {{T, F, T}, {T, T, T}, 1, 1}, // the first one that is on
        {{}, {}, 0, 0},               // no items
    };
    for (const Case& c : cases) {
        const ActiveItem a = activeItem(c.on, c.enabled);
        EXPECT_EQ(a.chosen, c.chosen);
        EXPECT_EQ(a.focus, c.focus);
    }
}

TEST(ChoiceGroupNavigationTest, NeighboursBeforeAndAfterTheGroupWrapAround) {
    struct Case {
        const char* what;
        std::vector<bool> qualifies;
        std::optional<std::size_t> own;
        std::optional<std::size_t> prev;
        std::optional<std::size_t> next;
    };
    const std::nullopt_t none = std::nullopt;
    const Case cases[] = {
        {"A group B(off) C", {T, F, F, T}, 1, 0, 3},
        {"A group", {T, F}, 1, 0, 0},
        {"group A", {F, T}, 0, 1, 1},
        {"nearest first", {T, T, F, T, T}, 2, 1, 3},
        {"wrap from the far end", {F, F, T, F, T}, 1, 4, 2},
        {"alone", {F}, 0, none, none},
        {"nothing qualifies", {F, F, F}, 1, none, none},
        {"group not among them", {F, T, T}, none, none, 1},
    };
    for (const Case& c : cases) {
        const NeighbourIndexes r = neighbourIndexes(c.qualifies, c.own);
        EXPECT_EQ(r.prev, c.prev) << c.what;
        EXPECT_EQ(r.next, c.next) << c.what;
    }
}

} // namespace
