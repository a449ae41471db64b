// The description column of demo-browse appends what is typed as text.

#include "runtime/core/Settings.h"
#include "runtime/gui/EventCodes.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "tests/tools/DemoFormTest.h"
#include "tools/BrowseDemoForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using BrowseDemoTyping = testutil::DemoFormTest;

TEST_F(BrowseDemoTyping, TypedCharactersAreAppendedAsText) {
    const demo::BrowseForm form = demo::buildBrowseForm();
    form.dialog->show();
    rt::SetAppFocus(form.rows);
    settle();
    const std::string before = demo::rowDescription(form, 1);
    // Unlocked with its button; the cursor starts on the description column,
    // right of the frozen one.
    QTest::mouseClick(form.rows->l_XbpPB_RO->widget()->findChild<QAbstractButton*>(),
                      Qt::LeftButton);
    settle();
    rt::SetAppFocus(form.rows);
    settle();
    // Each character as the window system types it: its text, no key of its own.
    for (const char32_t c : std::u32string(U"xàè€ì😀")) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                            QString::fromUcs4(&c, 1), Qt::NoModifier);
        settle();
    }
    EXPECT_EQ(demo::rowDescription(form, 1), before + "xàè€ì😀");
    demo::destroyBrowseForm(form);
}

} // namespace
