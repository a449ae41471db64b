#include "controls/base/PresParamSets.h"

#include "runtime/core/Settings.h"
#include "runtime/gui/XbpStatic.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

class PresParamSetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& p = rt::publics();
        p.set("p_ColFGInput", 101);
        p.set("p_ColBGInput", 102);
        p.set("p_ColFGDisableInput", 103);
        p.set("p_ColBGDisableInput", 104);
        p.set("p_ColFGVideo", 105);
        p.set("p_ColBGVideo", 106);
    }
    void TearDown() override { rt::publics().clear(); }
};

rt::PresParams pairs(std::initializer_list<std::pair<int, double>> l) {
    rt::PresParams out;
    for (const auto& [id, v] : l)
        out.push_back({id, v});
    return out;
}

TEST_F(PresParamSetsTest, SetsAreBuiltFromTheCurrentPublics) {
    EXPECT_EQ(presParamFocus(), pairs({{2, 101}, {4, 102}, {10, 101}, {12, 106}}));
    EXPECT_EQ(presParamDisabled(), pairs({{2, 103}, {4, 104}, {10, 103}, {12, 104}}));
    EXPECT_EQ(presParamVideo(), pairs({{2, 105}, {4, 106}, {10, 105}, {12, 106}}));
    // A changed PUBLIC shows at the next build.
    rt::publics().set("p_ColBGInput", 222);
    EXPECT_EQ(presParamFocus()[1], (rt::PresParamPair{4, 222}));
}

TEST_F(PresParamSetsTest, CheckPresParamReplacesOnlyTheFirstDisabledBackground) {
    struct Case {
        const char* name;
        rt::PresParams given;
        rt::PresParams expected;
    };
    const Case cases[] = {
        {"one id-12 pair keeps order", pairs({{2, 1}, {4, 2}, {12, 3}}),
         pairs({{2, 1}, {4, 2}, {12, 106}})},
        {"two id-12 pairs: only the first", pairs({{12, 3}, {2, 1}, {12, 4}}),
         pairs({{12, 106}, {2, 1}, {12, 4}})},
        {"no id-12 pair: appended", pairs({{2, 1}, {4, 2}}), pairs({{2, 1}, {4, 2}, {12, 106}})},
        {"empty list", {}, pairs({{12, 106}})},
    };
    for (const auto& c : cases) {
        auto st =
            rt::make<rt::XbpStatic>(nullptr, nullptr, rt::Point{0, 0}, rt::Size{10, 10}, c.given);
        st->create();
        const rt::PresParams result = CHECK_PRESPARAM(*st);
        EXPECT_EQ(result, c.expected) << c.name;
        // Not applied: the control keeps its own list.
        EXPECT_EQ(st->presParam(), c.given) << c.name;
        st->destroy();
    }
}

TEST_F(PresParamSetsTest, CheckPresParamReadsTheVideoBackgroundAtTheCall) {
    auto st = rt::make<rt::XbpStatic>(nullptr, nullptr, rt::Point{0, 0}, rt::Size{10, 10},
                                      pairs({{12, 3}}));
    st->create();
    rt::publics().set("p_ColBGVideo", 777);
    EXPECT_EQ(CHECK_PRESPARAM(*st), pairs({{12, 777}}));
    st->destroy();
}

} // namespace
