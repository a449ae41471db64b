// The spin button's arrows, counting and keys, driven by real Qt input
// through the runtime's queue on an injected monotonic clock.

#include "runtime/gui/XbpSpinButton.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/MonotonicClock.h"
#include "runtime/gui/XbpDialog.h"
#include "tests/support/Installers.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace rt;

TEST(SpinButtonArithmetic, ArrowUnderPoint) {
    const Size s{60, 22};
    struct Case {
        Point p;
        SpinArrow want;
    } cases[] = {
        {{55, 22}, SpinArrow::Up},  {{55, 4}, SpinArrow::Down},    {{44, 11}, SpinArrow::Up},
        {{60, 0}, SpinArrow::Down}, {{43.9, 15}, SpinArrow::None}, {{55, 22.5}, SpinArrow::None},
        {{61, 5}, SpinArrow::None}, {{10, 10}, SpinArrow::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spinArrowAt(c.p, s, 16), c.want) << c.p.x << "," << c.p.y;
}

TEST(SpinButtonArithmetic, RepeatsDueAndStepping) {
    struct Case {
        double held;
        int want;
    } cases[] = {{0, 0}, {0.39, 0}, {0.4, 1}, {0.449, 1}, {0.45, 2}, {1.4, 21}};
    for (const auto& c : cases)
        EXPECT_EQ(spinRepeatsDue(c.held, 0.4, 0.05), c.want) << c.held;
    EXPECT_EQ(spinRepeatsDue(5, 0.4, 0), 0);
    EXPECT_EQ(spinStepped(5, 3, 0, 10), 8);
    EXPECT_EQ(spinStepped(9, 3, 0, 10), 10);
    EXPECT_EQ(spinStepped(1, -3, 0, 10), 0);
    EXPECT_EQ(spinStepped(1, -3, 10, 0), 0); // limits given the wrong way round
}

namespace {

class SpinButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        clearAppEvents();
        SetAppFocus(nullptr);
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{300, 200});
        dlg->create();
        spin = make<XbpSpinButton>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{60, 22});
        spin->create();
        spin->setNumLimits(0, 100);
        spin->setData(5);
        QApplication::setActiveWindow(dlg->widget());
        processAppEvents();
    }
    void TearDown() override {
        dlg->destroy();
        clearAppEvents();
    }
    // Qt coordinates (top left) of a point given in the part's own ones.
    QPoint at(Point p) const { return QPoint(int(p.x), int(spin->currentSize().h - p.y)); }
    void press(Point p) { QTest::mousePress(spin->control(), Qt::LeftButton, {}, at(p)); }
    void release(Point p) { QTest::mouseRelease(spin->control(), Qt::LeftButton, {}, at(p)); }
    void tick(double seconds) {
        now += seconds;
        PostAppEvent(EVENT_SPINREPEAT, Value(), Value(), spin);
        processAppEvents();
    }

    double now = 100;
    testutil::MonotonicClockScope clock{[this] { return now; }};
    std::shared_ptr<XbpDialog> dlg;
    std::shared_ptr<XbpSpinButton> spin;
};

} // namespace

TEST_F(SpinButtonTest, HeldArrowCountsOnTheClockUntilReleasedOverIt) {
    press({55, 17});
    processAppEvents();
    EXPECT_EQ(spin->getData(), 6); // one step on the press
    EXPECT_EQ(spin->counting(), SpinArrow::Up);
    tick(0.3);
    EXPECT_EQ(spin->getData(), 6); // the repeat delay has not passed
    tick(0.2);                     // held 0.5 s: repeats at 0.40, 0.45, 0.50
    EXPECT_EQ(spin->getData(), 9);
    release({50, 20});
    processAppEvents();
    EXPECT_EQ(spin->counting(), SpinArrow::None);
    tick(1);
    EXPECT_EQ(spin->getData(), 9);
}

TEST_F(SpinButtonTest, AReleaseAnywhereEndsTheCount) {
    // Pressed on an arrow, moved off it and released: over the other arrow,
    // over the field, off the part, or over another part of the dialog.
    auto other = make<XbpSpinButton>(dlg->drawingArea(), nullptr, Point{100, 10}, Size{60, 22});
    other->create();
    const Point places[] = {{55, 4}, {20, 11}, {-40, 11}, {100, 11}};
    for (const Point p : places) {
        spin->setData(5);
        press({55, 17});
        processAppEvents();
        tick(0.5);
        ASSERT_EQ(spin->counting(), SpinArrow::Up);
        release(p);
        processAppEvents();
        EXPECT_EQ(spin->counting(), SpinArrow::None) << p.x << "," << p.y;
        const Value stopped = spin->getData();
        tick(1);
        EXPECT_EQ(spin->getData(), stopped) << p.x << "," << p.y;
    }
}

TEST_F(SpinButtonTest, SyntheticReleaseStopsTheCountAndLimitsHold) {
    spin->setData(2);
    press({55, 4});
    processAppEvents();
    EXPECT_EQ(spin->getData(), 1);
    tick(2); // many repeats due, the minimum holds
    EXPECT_EQ(spin->getData(), 0);
    spin->lbUp({55, 22}); // program code, over the other arrow
    EXPECT_EQ(spin->counting(), SpinArrow::Down);
    spin->lbUp({55, 4});
    EXPECT_EQ(spin->counting(), SpinArrow::None);
    release({55, 4});
    processAppEvents();
}

TEST_F(SpinButtonTest, KeysStepAndTypingIsReadBack) {
    SetAppFocus(spin);
    processAppEvents();
    QTest::keyClick(spin->control(), Qt::Key_Up);
    QTest::keyClick(spin->control(), Qt::Key_Up);
    QTest::keyClick(spin->control(), Qt::Key_Down);
    processAppEvents();
    EXPECT_EQ(spin->getData(), 6);
    spin->setMarked({1, 2});
    QTest::keyClicks(spin->control(), "42");
    processAppEvents();
    EXPECT_EQ(spin->editText(), "42");
    EXPECT_EQ(spin->getData(), 42);
    spin->setMarked({1, 3});
    QTest::keyClicks(spin->control(), "999");
    processAppEvents();
    EXPECT_EQ(spin->getData(), 100); // read back inside the limits
    EXPECT_EQ(spin->editText(), "100");
}

TEST_F(SpinButtonTest, DisabledArrowsDoNotCountAndZeroWidthTakesTheArrowColumn) {
    spin->disable();
    press({55, 17});
    processAppEvents();
    EXPECT_EQ(spin->getData(), 5);
    EXPECT_EQ(spin->counting(), SpinArrow::None);
    release({55, 17});
    processAppEvents();

    auto narrow = make<XbpSpinButton>(dlg->drawingArea(), nullptr, Point{10, 50}, Size{0, 22});
    narrow->create();
    EXPECT_EQ(narrow->currentSize().w, XbpSpinButton::kArrowWidth);
}

TEST_F(SpinButtonTest, WhatLeavesTheFieldIsANumberWithinTheLimits) {
    auto next = make<XbpSpinButton>(dlg->drawingArea(), nullptr, Point{100, 10}, Size{60, 22});
    next->tabStop = spin->tabStop = true;
    next->create();
    spin->setNumLimits(10, 100);
    struct Case {
        const char* typed;
        const char* left;
    } cases[] = {{"abc", "10"}, {"-5", "10"}, {"150", "100"}, {"42", "42"}};
    for (const auto& c : cases) {
        SetAppFocus(spin);
        processAppEvents();
        spin->setMarked({1, 11});
        QTest::keyClicks(spin->control(), c.typed);
        QTest::keyClick(spin->control(), Qt::Key_Tab);
        processAppEvents();
        ASSERT_EQ(SetAppFocus(), next) << c.typed;
        EXPECT_EQ(spin->editText(), c.left) << c.typed; // shown without asking
        EXPECT_EQ(spin->editBuffer(), Value(std::atof(c.left))) << c.typed;
    }
}

TEST_F(SpinButtonTest, TheDataLinkIsReadAndWritten) {
    Value var = 17;
    spin->dataLink = Value(Block([&var](const std::vector<Value>& a) {
        if (!a.empty() && !a[0].isNil())
            var = a[0];
        return var;
    }));
    spin->setData();
    EXPECT_EQ(spin->editText(), "17");
    SetAppFocus(spin);
    processAppEvents();
    QTest::keyClick(spin->control(), Qt::Key_Up);
    processAppEvents();
    EXPECT_EQ(var, Value(17)); // not written before getData
    EXPECT_EQ(spin->getData(), Value(18));
    EXPECT_EQ(var, Value(18));
    var = 250; // beyond the limits: read within them
    spin->setData();
    EXPECT_EQ(spin->editText(), "100");
}
