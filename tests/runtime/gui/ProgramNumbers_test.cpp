// Numbers a program hands the runtime where an integer is meant (a key code,
// a navigation code, a presentation parameter id, a colour component, a
// resource number, a row) are converted checked: NaN and numbers beyond an
// int never reach an undefined conversion (the sanitized build stops at one),
// and a number an entry field shows reads as the runtime's own number text.

#include "tests/support/DesktopTest.h"

#include "runtime/gui/BrowseCellText.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/PresParam.h"
#include "runtime/gui/RowList.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpListBox.h"
#include "runtime/gui/XbpSLE.h"
#include "runtime/gui/XbpStatic.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <limits>

using namespace rt;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class ProgramNumbers : public testutil::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{400, 300});
        dlg->create();
    }
    std::shared_ptr<XbpDialog> dlg;
};

TEST_F(ProgramNumbers, NaNAndHugeNumbersAreConvertedChecked) {
    auto sle = make<XbpSLE>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{150, 24});
    sle->create();
    auto icon = make<XbpStatic>(dlg->drawingArea(), nullptr, Point{10, 50}, Size{32, 32});
    icon->type = STATIC_ICON;
    icon->create();
    auto list = make<XbpListBox>(dlg->drawingArea(), nullptr, Point{200, 10}, Size{150, 100});
    list->create();
    list->addItems({"Uno", "Due"});
    for (const double x : {kNaN, 1e20, -1e20, kInf, -kInf}) {
        SCOPED_TRACE(x);
        sle->handleEvent(EVENT_KEYBOARD, x);
        sle->handleEvent(EVENT_NAVIGATE, x, Value());
        PostAppEvent(EVENT_KEYBOARD, x); // no target: the application's keys
        processAppEvents();
        EXPECT_EQ(presParamsFrom(Value(Array{Array{x, 1}})).size(), 1u);
        icon->setCaption(x);
        QCoreApplication::processEvents();
        EXPECT_EQ(rowOfSelection(Value(Array{x})) > 0, x > 0);
        sle->setData(x); // shown as the runtime writes it, whatever its width
        EXPECT_EQ(sle->editBuffer().text(), defaultNumberText(Value(x)));
    }
    // A colour component beyond 0..255 counts as the nearest end; NaN as 0.
    EXPECT_EQ(GraMakeRGBColor(Value(Array{kNaN, 1e20, -1e20})), GraMakeRGBColor(0, 255, 0));
}

TEST_F(ProgramNumbers, EntryFieldShowsANumberAsTheRuntimeWritesIt) {
    auto sle = make<XbpSLE>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{150, 24});
    sle->create();
    struct Case {
        double n;
        const char* shown;
    };
    // Ten places for the whole part, then the decimals the number has.
    for (const Case& c : {Case{3.14, "         3.14"}, Case{42, "        42"},
                          Case{-0.5, "        -0.5"}, Case{1234567.125, "   1234567.125"}}) {
        sle->setData(c.n);
        EXPECT_EQ(sle->editBuffer().text(), c.shown) << c.n;
    }
}

} // namespace
