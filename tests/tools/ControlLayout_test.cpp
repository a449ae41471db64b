// The rules that judge a form's layout, on plain rectangles.

#include "tests/tools/ControlLayout.h"

#include <gtest/gtest.h>

namespace {

struct Child {
    QRect rect;
    int ownerIndex = -1;
};

struct LayoutCase {
    const char* what;
    QRect room;
    std::vector<Child> children;
    std::size_t faults;
};

testutil::PlacedControl parentOf(const LayoutCase& c) {
    testutil::PlacedControl p{"parent", QRect(0, 0, 100, 100), c.room, -1, {}};
    for (const Child& k : c.children)
        p.children.push_back({"child", k.rect, k.rect, k.ownerIndex, {}});
    return p;
}

TEST(ControlLayoutRules, FaultsOfPlacedChildren) {
    const QRect whole(0, 0, 100, 100);
    const QRect groupInside(1, 14, 98, 85); // a group box: inside the frame, below the title
    const LayoutCase cases[] = {
        {"apart and inside", whole, {{QRect(0, 0, 50, 20)}, {QRect(50, 0, 50, 20)}}, 0},
        {"one pixel past the right edge", whole, {{QRect(51, 0, 50, 20)}}, 1},
        {"wholly outside (below the parent)", whole, {{QRect(10, 120, 48, 48)}}, 1},
        {"touching neighbours share no pixel",
         whole,
         {{QRect(0, 0, 10, 10)}, {QRect(10, 0, 10, 10)}},
         0},
        {"one shared pixel", whole, {{QRect(0, 0, 11, 10)}, {QRect(10, 9, 10, 10)}}, 1},
        {"over its owner", whole, {{QRect(0, 0, 50, 50)}, {QRect(10, 10, 60, 10), 0}}, 0},
        {"its owner over it", whole, {{QRect(0, 0, 50, 50), 1}, {QRect(10, 10, 60, 10)}}, 0},
        {"owned by another sibling",
         whole,
         {{QRect(0, 0, 50, 50)}, {QRect(10, 10, 60, 10), 2}, {QRect(60, 60, 5, 5)}},
         1},
        {"on the group's frame line", groupInside, {{QRect(0, 20, 15, 15)}}, 1},
        {"in the group's title line", groupInside, {{QRect(4, 10, 15, 15)}}, 1},
        {"inside the group's frame", groupInside, {{QRect(4, 18, 15, 15)}}, 0},
        {"outside and overlapping: both told",
         whole,
         {{QRect(90, 0, 20, 20)}, {QRect(95, 5, 5, 5)}},
         2},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(testutil::placementFaults(parentOf(c)).size(), c.faults);
    }
}

TEST(ControlLayoutRules, FaultsOfGrandchildrenAreFound) {
    testutil::PlacedControl root{"root", QRect(0, 0, 200, 200), QRect(0, 0, 200, 200), -1, {}};
    testutil::PlacedControl box{"box", QRect(10, 10, 50, 50), QRect(0, 0, 50, 50), -1, {}};
    box.children.push_back({"cut", QRect(40, 0, 20, 20), QRect(0, 0, 20, 20), -1, {}});
    root.children.push_back(box);
    const auto faults = testutil::placementFaults(root);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("root > box > cut"), std::string::npos) << faults[0];
}

} // namespace
