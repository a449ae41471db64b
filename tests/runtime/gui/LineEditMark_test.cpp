// The marks of the combo box's entry and the spin button's edit count
// characters, as the entry parts do, whether set by the program or made with
// the keyboard.

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/XbpComboBox.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpSpinButton.h"
#include "tests/support/DesktopTest.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace rt;

namespace {

// One of the two parts, seen through its line edit and its mark operations.
struct MarkedEdit {
    std::string name;
    PartRef part;
    QLineEdit* edit;
    std::function<bool(const std::vector<int>&)> setMark;
    std::function<std::vector<int>()> queryMark;
};

class LineEditMarkTest : public testutil::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        auto dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{400, 300});
        dlg->create();
        auto combo = make<XbpComboBox>(dlg->drawingArea(), nullptr, Point{10, 100}, Size{150, 120});
        combo->type = 2;
        combo->create();
        auto spin =
            make<XbpSpinButton>(dlg->drawingArea(), nullptr, Point{200, 200}, Size{120, 22});
        spin->bufferLength = 20;
        spin->create();
        edits = {
            {"combo box", combo, combo->entry(),
             [combo](const std::vector<int>& m) { return combo->setSleMarked(m); },
             [combo] { return combo->querySleMarked(); }},
            {"spin button", spin, spin->controlAs<QLineEdit>(),
             [spin](const std::vector<int>& m) { return spin->setMarked(m); },
             [spin] { return spin->queryMarked(); }},
        };
    }
    std::vector<MarkedEdit> edits;
};

// "😀ab": the emoji is one character, two UTF-16 units.
TEST_F(LineEditMarkTest, MarksCountCharacters) {
    const QString text = QString::fromUcs4(U"\U0001F600ab", 3);
    for (const MarkedEdit& e : edits) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(e.edit);
        e.edit->clear();
        SetAppFocus(e.part);
        for (const char32_t c : text.toUcs4()) // typed, one key a character
            QTest::sendKeyEvent(QTest::Click, e.edit, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
        processAppEvents();
        ASSERT_EQ(e.edit->text(), text);
        EXPECT_EQ(e.queryMark(), (std::vector<int>{4, 4}));
        QTest::keyClick(e.edit, Qt::Key_Left, Qt::ShiftModifier);
        processAppEvents();
        EXPECT_EQ(e.queryMark(), (std::vector<int>{4, 3}));
        QTest::keyClick(e.edit, Qt::Key_Home, Qt::ShiftModifier);
        processAppEvents();
        EXPECT_EQ(e.queryMark(), (std::vector<int>{4, 1}));

        struct Case {
            std::vector<int> mark;
            QString selected;
            std::vector<int> queried;
        };
        const Case cases[] = {
            {{2, 3}, "a", {2, 3}},          {{1, 2}, text.left(2), {1, 2}},
            {{3, 1}, text.left(3), {3, 1}}, {{0, 9}, text, {1, 4}}, // clamped to 1 .. length + 1
            {{2, 2}, "", {2, 2}},
        };
        for (const Case& c : cases) {
            EXPECT_TRUE(e.setMark(c.mark));
            EXPECT_EQ(e.edit->selectedText(), c.selected) << c.mark[0] << "," << c.mark[1];
            EXPECT_EQ(e.queryMark(), c.queried) << c.mark[0] << "," << c.mark[1];
        }
    }
}

} // namespace
