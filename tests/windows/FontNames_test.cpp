#include "windows/FontNames.h"

#include "runtime/core/Settings.h"
#include "runtime/gui/PresSpace.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/DesktopTest.h"
#include "tests/windows/ScalingMetrics.h"

#include <limits>
#include <string>

using namespace rt;
using namespace windows;

namespace {

struct CreaCarCase {
    double points;
    const char* face;
    bool scale;
    Value charDesktop; // NIL: not declared
    const char* expected;
};

class FontNamesTest : public testutil::DesktopTest {
protected:
    void TearDown() override {
        publics().release("p_CharDesktop");
        publics().release("p_RappWin");
        testutil::DesktopTest::TearDown();
    }
};

TEST_F(FontNamesTest, CreaCarScalesTrimsAndWritesEveryDigit) {
    const CreaCarCase cases[] = {
        {8, " TAHOMA ", false, 120, "8.TAHOMA"},
        {12, "Arial", true, 120, "9.Arial"},
        {12, "Arial", true, 96, "12.Arial"},
        {12, "Arial", true, 0, "0.Arial"},
        {9.9, "Arial", false, 96, "9.Arial"},
        {12, "Arial", true, Value(), "12.Arial"},      // missing counts as 96
        {12, "Arial", true, Value("120"), "12.Arial"}, // not a number counts as 96
        {12345, "Arial", true, 96, "12345.Arial"},     // more than four digits
    };
    for (const auto& c : cases) {
        if (c.charDesktop.isNil())
            publics().release("p_CharDesktop");
        else
            publics().set("p_CharDesktop", c.charDesktop);
        EXPECT_EQ(CREA_CAR(c.points, c.face, c.scale), c.expected) << c.points << " " << c.face;
    }
    publics().set("p_RappWin", 1.5);
    publics().set("p_CharDesktop", 96);
    EXPECT_EQ(CREA_CAR(11, "Arial"), "16.Arial");
}

TEST_F(FontNamesTest, CreaCarSizesOutsideAnyIntegerAreCutToTheNearestEnd) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const std::string kMax = std::to_string(std::numeric_limits<long long>::max()) + ".Arial";
    const std::string kMin = std::to_string(std::numeric_limits<long long>::min()) + ".Arial";
    const struct {
        double points, rappWin, charDesktop;
        std::string expected;
    } cases[] = {
        {kNaN, 1, 96, "0.Arial"},
        {kInf, 1, 96, kMax},
        {-kInf, 1, 96, kMin},
        {1e300, 1, 96, kMax},
        {-1e19, 1, 96, kMin},
        {12, 1e300, 96, kMax},
        {12, kNaN, 96, "0.Arial"},
        {12, 1, 1e-320, kMax}, // 96 / a denormal is infinite
        {12, 1, kNaN, "0.Arial"},
        {12, 1, kInf, "0.Arial"},
        {9.2e18, 1, 96, "9200000000000000000.Arial"}, // still inside: every digit
    };
    for (const auto& c : cases) {
        publics().set("p_RappWin", c.rappWin);
        publics().set("p_CharDesktop", c.charDesktop);
        EXPECT_EQ(CREA_CAR(c.points, "Arial"), c.expected)
            << c.points << " " << c.rappWin << " " << c.charDesktop;
    }
}

TEST_F(FontNamesTest, CheckDimCarMeasuresInTheGivenFontAndLeavesTheControlAlone) {
    ScopedScalingMetrics metrics;
    auto st = std::make_shared<XbpStatic>();
    st->create(AppDesktop(), nullptr, Point{0, 0}, Size{100, 20}, PresParams{}, false);
    st->setFontCompoundName("9.Arial");
    const Font before = st->lockPS()->currentFont();
    st->unlockPS();

    EXPECT_EQ(CHECK_DIM_CAR(st, "20.Arial", "abcd"), (Size{40, 25}));
    EXPECT_EQ(CHECK_DIM_CAR(st, "20.Arial", "abcd", true), (Size{10, 25}));
    EXPECT_EQ(CHECK_DIM_CAR(st, "20.Arial", "", true), (Size{0, 25}));
    // The average is per character, however many bytes a character takes.
    EXPECT_EQ(CHECK_DIM_CAR(st, "20.Arial", "\u00e0\u00e8\u00ec\u00f2", true), (Size{10, 25}));

    EXPECT_EQ(st->setFontCompoundName(), "9.Arial");
    auto ps = st->lockPS();
    EXPECT_EQ(ps->currentFont(), before);
    st->unlockPS(ps);
    // No control: nothing to measure on.
    EXPECT_EQ(CHECK_DIM_CAR(nullptr, "20.Arial", "x"), (Size{}));
}

} // namespace
