// The two browses of demo-browse and the mouse, with input as X gives it:
// the wheel (a turn of 120 a notch, no pixels) over the rows or the vertical
// scroll bar, and a click on a scroll arrow of the browse without the focus.

#include "runtime/gui/Focus.h"
#include "tests/support/WheelInput.h"
#include "tests/tools/DemoFormTest.h"
#include "tools/BrowseDemoForm.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using BrowseDemoMouse = testutil::DemoFormTest;

QScrollBar* verticalBar(const rt::XbpBrowse& b) {
    for (QScrollBar* bar : b.widget()->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical)
            return bar;
    return nullptr;
}

// The number in column 1 of the browse's first row (the row's number, the
// customer's code).
int firstShown(const rt::XbpBrowse& b) {
    return static_cast<int>(b.cellValue(1, 1).number());
}

TEST_F(BrowseDemoMouse, TheWheelScrollsEitherBrowseThreeRowsANotch) {
    struct Case {
        const char* what;
        bool table;   // the table browse, which has not the focus
        bool overBar; // over the vertical scroll bar, else over the rows
        bool disabled;
        std::vector<int> notches;
        int firstRow;
    };
    const std::vector<Case> cases = {
        {"array browse, rows", false, false, false, {1}, 4},
        {"array browse, rows, down and back", false, false, false, {2, -1}, 4},
        {"array browse, rows, back at the top", false, false, false, {-1}, 1},
        {"array browse, scroll bar", false, true, false, {2}, 7},
        {"table browse, rows", true, false, false, {1, 1}, 7},
        {"table browse, scroll bar", true, true, false, {1}, 4},
        {"table browse disabled, rows", true, false, true, {1}, 1},
        {"table browse disabled, scroll bar", true, true, true, {1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const demo::BrowseForm form = demo::buildBrowseForm();
        form.dialog->show();
        rt::SetAppFocus(form.rows);
        settle();
        rt::XbpBrowse& b = c.table ? static_cast<rt::XbpBrowse&>(*form.customers)
                                   : static_cast<rt::XbpBrowse&>(*form.rows);
        if (c.disabled)
            b.disable();
        const int rowPos = b.rowPos();
        QScrollBar* bar = verticalBar(b);
        ASSERT_NE(bar, nullptr);
        for (int n : c.notches) {
            if (c.overBar)
                testutil::turnWheel(bar, QPoint(bar->width() / 2, bar->height() / 2), n);
            else
                testutil::turnWheel(b.widget(),
                                    QPoint(b.widget()->width() / 2, b.widget()->height() / 2), n);
            settle();
        }
        EXPECT_EQ(firstShown(b), c.firstRow);
        EXPECT_EQ(b.rowPos(), rowPos); // the cursor keeps its row of the window
        EXPECT_EQ(rt::SetAppFocus().get(), form.rows.get()); // the wheel moves no focus
        demo::destroyBrowseForm(form);
    }
}

TEST_F(BrowseDemoMouse, AClickOnTheScrollArrowOfTheOtherBrowseTakesTheFocusAndSteps) {
    const demo::BrowseForm form = demo::buildBrowseForm();
    form.dialog->show();
    rt::SetAppFocus(form.rows);
    settle();
    QScrollBar* bar = verticalBar(*form.customers);
    ASSERT_NE(bar, nullptr);
    const QPoint downArrow(bar->width() / 2, bar->height() - bar->width() / 2);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, downArrow);
    settle();
    EXPECT_EQ(rt::SetAppFocus().get(), form.customers.get());
    EXPECT_TRUE(form.customers->hilited());
    EXPECT_EQ(form.customers->rowPos(), 2);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, downArrow);
    settle();
    EXPECT_EQ(form.customers->rowPos(), 3);
    EXPECT_EQ(firstShown(*form.customers), 1);
    demo::destroyBrowseForm(form);
}

} // namespace
