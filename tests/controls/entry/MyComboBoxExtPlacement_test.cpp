#include "controls/entry/MyComboBoxExtPlacement.h"

#include <gtest/gtest.h>

using namespace controls;

TEST(MyComboBoxExtPlacement, BelowAboveAndClampedAgainstTheParent) {
    struct Case {
        const char* what;
        rt::Point comboPos;
        double listH, listBoxWidth, parentW;
        rt::Point wantPos;
        rt::Size wantSize;
    } cases[] = {
        {"below, over the list area", {100, 50}, 80, 150, 400, {100, 48}, {150, 80}},
        {"at least two rows", {100, 50}, 20, 150, 400, {100, 48}, {150, 36}},
        {"pushed left off the right edge", {300, 50}, 80, 150, 400, {240, 48}, {150, 80}},
        {"wider than the parent", {100, 50}, 80, 450, 400, {1, 48}, {395, 80}},
        {"no room below: above", {100, 1}, 80, 150, 400, {100, 1 + 100 + 2}, {150, 80}},
        {"nearly as wide: never left of the parent", {300, 50}, 80, 395, 400, {1, 48}, {395, 80}},
        {"no width asked: the combo's", {100, 50}, 80, 0, 400, {100, 48}, {120, 80}},
        {"negative width asked: the combo's", {100, 50}, 80, -3, 400, {100, 48}, {120, 80}},
    };
    for (const auto& c : cases) {
        const entry::DropDownPlace p = entry::comboDropDownPlace(
            c.comboPos, {120, 100}, {120, c.listH}, c.listBoxWidth, 16, c.parentW);
        EXPECT_EQ(p.pos, c.wantPos) << c.what;
        EXPECT_EQ(p.size, c.wantSize) << c.what;
    }
}
