#include "windows/WindowPlacement.h"

#include "runtime/core/Settings.h"

#include "runtime/gui/Focus.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpStatic.h"
#include "tests/support/DesktopTest.h"
#include "tests/windows/NilRefusal.h"
#include <cmath>

using namespace rt;
using namespace windows;

namespace {

struct XCase {
    Value code;
    double areaW, w, expected;
};

TEST(WindowPlacementArithmetic, HorizontalCodes) {
    const XCase cases[] = {
        {"C", 800, 300, 245}, {"C", 800, 900, 1}, // wider than the area: never left of 1
        {"R", 800, 800, 1},   {"R", 800, 300, 500}, {"L", 800, 300, 2},
        {"c", 800, 300, 0},   {37, 800, 300, 37},   {Value(), 800, 300, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placementX(c.code, c.areaW, c.w), c.expected) << c.expected;
}

struct YCase {
    Value code;
    double top, statusTop, h, expected;
};

TEST(WindowPlacementArithmetic, VerticalCodesAgainstTheStatusArea) {
    const YCase cases[] = {
        {"C", 600, 20, 100, 255}, // (600 - 20 - 100 - 10) / 2 + 20
        {"C", 600, 0, 100, 245},  // no status area
        {"B", 600, 20, 100, 22},  {"B", 600, 0, 100, 2},  {"T", 600, 20, 100, 497},
        {"t", 600, 20, 100, 0},   {-4, 600, 20, 100, -4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placementY(c.code, c.top, c.statusTop, c.h), c.expected) << c.expected;
}

TEST(WindowPlacementArithmetic, DialogSizedByRows) {
    EXPECT_EQ(dialogSizeByRows(800, 70, 0.7, 0, 33, 22, 1, 0), (Size{560, 33})); // Int(23.1 + 10)
    EXPECT_EQ(dialogSizeByRows(800, 70, 2, 1, 30, 22, 1, 29),
              (Size{560, 121})); // 60 + 22 + 10 + 29
    EXPECT_EQ(dialogSizeByRows(333, 50, 1, 0, 10, 0, 1.5, 0), (Size{166, 25}));
    EXPECT_EQ(firstRowY(100, 30, 1.5), 68);
    EXPECT_EQ(firstRowY(100, 30, 0.5), 69);
}

class WindowPlacementTest : public testutil::DesktopTest {
protected:
    std::shared_ptr<XbpDialog> main_ = std::make_shared<XbpDialog>();
    void SetUp() override {
        testutil::DesktopTest::SetUp();
        main_->create(AppDesktop(), nullptr, Point{0, 0}, Size{800, 600}, PresParams{}, false);
        publics().set("p_MainDrwArea", Value(main_->drawingArea()));
    }
    void TearDown() override {
        publics().release("p_MainDrwArea");
        testutil::DesktopTest::TearDown();
    }
    std::shared_ptr<XbpStatic> addStatus(double y, double h) {
        auto st = std::make_shared<XbpStatic>();
        st->create(main_->drawingArea(), nullptr, Point{0, y}, Size{800, h}, PresParams{}, false);
        st->setName(2);
        return st;
    }
};

TEST_F(WindowPlacementTest, SetPosWindowWithAndWithoutStatusArea) {
    auto win = std::make_shared<XbpStatic>();
    win->create(main_->drawingArea(), nullptr, Point{5, 5}, Size{300, 100}, PresParams{}, false);
    const double h = main_->drawingArea()->currentSize().h;

    SETPOSWINDOW(win, "C", "B"); // no status area: the bottom counts
    EXPECT_EQ(win->currentPos(), (Point{245, 2}));
    addStatus(0, 20);
    EXPECT_EQ(MESSAGEBOX()->currentSize().h, 20);
    SETPOSWINDOW(win, "R", "B");
    EXPECT_EQ(win->currentPos(), (Point{500, 22}));
    SETPOSWINDOW(win, "L", "T");
    EXPECT_EQ(win->currentPos(), (Point{2, h - 103}));
    {
        JobContext job;
        auto bar = std::make_shared<XbpStatic>();
        bar->create(main_->drawingArea(), nullptr, Point{0, 500}, Size{800, 30}, PresParams{},
                    false);
        job.declare("pr_MenuBar", Value(bar));
        SETPOSWINDOW(win, 7, "T");
        EXPECT_EQ(win->currentPos(), (Point{7, 397}));
    }
}

TEST_F(WindowPlacementTest, IsSameWindowFollowsTheFocus) {
    SetAppFocus(nullptr);
    EXPECT_FALSE(ISSAMEWINDOW(main_->drawingArea())); // no focus
    auto field = std::make_shared<XbpStatic>();
    field->create(main_->drawingArea(), nullptr, Point{5, 5}, Size{30, 10}, PresParams{}, true);
    main_->show();
    SetAppFocus(field);
    ASSERT_EQ(SetAppFocus(), field);
    EXPECT_TRUE(ISSAMEWINDOW(main_->drawingArea()));
    EXPECT_FALSE(ISSAMEWINDOW(main_));
    // A focused part with no drawing area above it.
    auto loose = std::make_shared<XbpStatic>();
    loose->create(AppDesktop(), nullptr, Point{5, 5}, Size{30, 10}, PresParams{}, true);
    SetAppFocus(loose);
    EXPECT_FALSE(ISSAMEWINDOW(main_->drawingArea()));
    SetAppFocus(nullptr);
}

TEST_F(WindowPlacementTest, DimensionWinSizesTheDialogByRows) {
    auto dlg = std::make_shared<XbpDialog>();
    dlg->create(AppDesktop(), nullptr, Point{0, 0}, Size{100, 100}, PresParams{}, false);
    const double frame = dlg->currentSize().h - dlg->drawingArea()->currentSize().h;
    const double y = DIMENSION_WIN(dlg->drawingArea(), main_, 70, 0.7, 0, 33, 22);
    EXPECT_EQ(dlg->currentSize(), (Size{560, std::trunc(0.7 * 33 + 10 + frame)}));
    EXPECT_EQ(y, dlg->drawingArea()->currentSize().h - 33 - 2);
}

TEST_F(WindowPlacementTest, DimensionWinOnNilIsTheRuntimesError) {
    auto dlg = std::make_shared<XbpDialog>();
    dlg->create(AppDesktop(), nullptr, Point{0, 0}, Size{100, 100}, PresParams{}, false);
    auto loose = std::make_shared<XbpStatic>(); // never created: no dialog above it
    const struct {
        const char* what;
        PartRef da, ref;
    } cases[] = {
        {"no drawing area", nullptr, main_},
        {"no reference window", dlg->drawingArea(), nullptr},
        {"no dialog around the area", loose, main_},
    };
    for (const auto& c : cases) {
        double y = -1;
        expectNilRefused([&] { y = DIMENSION_WIN(c.da, c.ref, 70, 1, 0, 33, 22); }, "DIMENSION_WIN",
                         c.what);
        EXPECT_EQ(y, 0) << c.what;
        EXPECT_EQ(dlg->currentSize(), (Size{100, 100})) << c.what; // nothing sized
    }
}

} // namespace
