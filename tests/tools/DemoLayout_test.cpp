// The demos show every control whole and where it can be seen: each demo's
// form, built offscreen as the demo builds it, has no control outside its
// parent's room or over a sibling, no list with a half row, and no window
// over another (ControlLayout.h tells the rules).

#include "runtime/core/Settings.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "tests/tools/ControlLayout.h"
#include "tests/tools/DemoFormTest.h"
#include "tools/BrowseDemoForm.h"
#include "tools/ButtonsDemoForm.h"
#include "tools/ListsDemoForm.h"
#include "tools/WindowsDemoForm.h"

#include <QCoreApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::IsEmpty;

namespace {

using DemoLayout = testutil::DemoFormTest;

TEST_F(DemoLayout, ButtonsShowEveryControlWhole) {
    const demo::ButtonsForm form = demo::buildButtonsForm();
    form.dialog->show();
    rt::SetAppFocus(form.focused);
    settle();
    EXPECT_THAT(testutil::desktopLayoutFaults(), IsEmpty());
}

TEST_F(DemoLayout, ListsShowEveryControlWhole) {
    for (const bool above : {false, true}) {
        SCOPED_TRACE(above ? "drop-down above" : "drop-down below");
        const demo::ListsForm form = demo::buildListsForm();
        form.dialog->show();
        demo::openListsOf(form, above ? form.above : form.below);
        settle();
        EXPECT_THAT(testutil::desktopLayoutFaults(), IsEmpty());
        demo::destroyListsForm(form);
        rt::clearAppEvents();
    }
}

TEST_F(DemoLayout, BrowseShowsEveryControlWhole) {
    const demo::BrowseForm form = demo::buildBrowseForm();
    form.dialog->show();
    rt::SetAppFocus(form.rows);
    settle();
    EXPECT_THAT(testutil::desktopLayoutFaults(), IsEmpty());
    EXPECT_TRUE(form.rows->hScroll) << "the array browse promises a horizontal scroll bar";
    demo::destroyBrowseForm(form);
}

TEST_F(DemoLayout, WindowsShowEveryControlWhole) {
    for (const bool progress : {false, true}) {
        SCOPED_TRACE(progress ? "progress box" : "message box");
        rt::JobContext job;
        job.declare("pr_FormDebug");
        demo::WindowsForm form = demo::buildWindowsForm(progress);
        settle();
        EXPECT_THAT(testutil::desktopLayoutFaults(), IsEmpty());
        demo::destroyWindowsForm(form);
        rt::clearAppEvents();
    }
}

} // namespace
