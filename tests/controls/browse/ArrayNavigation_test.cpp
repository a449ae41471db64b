#include "controls/browse/ArrayNavigation.h"

#include <gtest/gtest.h>

using namespace rt;
using namespace controls;

namespace {

Value pointerArray(int rows, int row) {
    Array a;
    for (int i = 1; i <= rows; ++i)
        a.push_back(Value(i));
    return Value(Array{Value(a), Value(row)});
}
double rowOf(const Value& p) {
    return p.array()[1].number();
}

} // namespace

TEST(ArrayNavigation, SkipTable) {
    struct Case {
        int rows, row;
        long long count, moved;
        int after;
    };
    const std::vector<Case> cases = {
        {10, 9, 5, 1, 10},
        {10, 9, -20, -8, 1},
        {10, 9, 0, 0, 9},
        {10, 1, -1, 0, 1},
        {10, 10, 1, 0, 10},
        {1, 1, 1, 0, 1},
        {1, 1, -1, 0, 1},
        {10, 3, 4, 4, 7},
        // An empty array moves nothing and answers 0, whatever the row says.
        {0, 1, 0, 0, 1},
        {0, 0, 0, 0, 0},
        {0, 1, 5, 0, 1},
        {0, 1, -5, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " rows at " << c.row << " by " << c.count);
        Value p = pointerArray(c.rows, c.row);
        EXPECT_EQ(skipArray(p, c.count), c.moved);
        EXPECT_EQ(rowOf(p), c.after);
    }
}

TEST(ArrayNavigation, Blocks) {
    Value p = pointerArray(10, 4);
    const BrowseSource s = arrayBrowseSource([&]() -> Value& { return p; });
    EXPECT_EQ(s.doPos(), 4);
    EXPECT_EQ(s.doPhyPos().number(), 4);
    s.doGoBottom();
    EXPECT_EQ(rowOf(p), 10);
    EXPECT_EQ(s.doLastPos(), 10);
    EXPECT_EQ(s.doFirstPos(), 1);
    s.doGoTop();
    EXPECT_EQ(rowOf(p), 1);
    EXPECT_FALSE(s.goPos); // the browse part's own goPos applies
    s.doGoPos(7);
    EXPECT_EQ(rowOf(p), 7);
    EXPECT_FALSE(s.empty());

    Value empty = pointerArray(0, 1);
    const BrowseSource e = arrayBrowseSource([&]() -> Value& { return empty; });
    e.doGoBottom();
    EXPECT_EQ(rowOf(empty), 0);
    e.doGoTop(); // row 1 even with no rows
    EXPECT_EQ(rowOf(empty), 1);
    EXPECT_EQ(e.doLastPos(), 0);
    EXPECT_TRUE(e.empty());
}

TEST(ArrayNavigation, NilOrMalformedActsAsEmpty) {
    for (Value p : {Value(), Value(5), Value(Array{}), Value(Array{Value(1), Value(2)}),
                    Value(Array{Value(Array{Value(1)}), Value("x")})}) {
        SCOPED_TRACE(std::string(1, p.type()));
        const BrowseSource s = arrayBrowseSource([&]() -> Value& { return p; });
        EXPECT_EQ(s.doSkip(3), 0);
        s.doGoTop();
        s.doGoBottom();
        EXPECT_EQ(s.doPos(), 0);
        EXPECT_EQ(s.doLastPos(), 0);
        EXPECT_TRUE(s.empty());
    }
}
