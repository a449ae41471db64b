// The list box driven by real clicks and keys through the runtime's queue.

#include "runtime/gui/XbpListBox.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/XbpDialog.h"

#include <QApplication>
#include <QListView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace rt;

namespace {

std::string rows(const Value& v) {
    std::string s;
    for (const auto& x : v.array())
        s += std::to_string(static_cast<int>(x.number())) + " ";
    return s;
}

class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        clearAppEvents();
        SetAppFocus(nullptr);
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{300, 260});
        dlg->create();
        lb = make<XbpListBox>(dlg->drawingArea(), nullptr, Point{10, 10}, Size{150, 200});
        for (const char* t : {"Roma", "Milano", "Napoli", "Torino"})
            lb->addItem(t); // before create: shown by it
        lb->setItemsHeight(20);
        lb->setData(Value(Array{2.0}));
        lb->create();
        lb->setSlot(Cb::ItemMarked, Value(Block([this](const std::vector<Value>& a) {
                        log.push_back("marked " + rows(a.at(0)));
                        return Value();
                    })));
        lb->setSlot(Cb::ItemSelected, Value(Block([this](const std::vector<Value>& a) {
                        log.push_back("selected " + rows(a.at(0)));
                        return Value();
                    })));
        QApplication::setActiveWindow(dlg->widget());
        processAppEvents();
    }
    void TearDown() override {
        dlg->destroy();
        clearAppEvents();
    }
    QPoint rowCentre(int row) const {
        return lb->list()->visualRect(lb->list()->model()->index(row - 1, 0)).center();
    }

    std::shared_ptr<XbpDialog> dlg;
    std::shared_ptr<XbpListBox> lb;
    std::vector<std::string> log;
};

} // namespace

TEST_F(ListBoxTest, ItemsAndSelectionGivenBeforeCreateAreShown) {
    EXPECT_EQ(lb->list()->model()->rowCount(), 4);
    EXPECT_EQ(rows(lb->editBuffer()), "2 ");
    EXPECT_EQ(lb->getItem(3), "Napoli");
    EXPECT_EQ(lb->getItem(0), "");
    EXPECT_EQ(lb->getItem(5), "");
    EXPECT_EQ(lb->getItemsHeight(), 20);
    EXPECT_EQ(lb->list()->visualRect(lb->list()->model()->index(1, 0)).height(), 20);
}

TEST_F(ListBoxTest, ClickAndArrowsMarkOnceEachAndEnterSelects) {
    QTest::mouseClick(lb->list()->viewport(), Qt::LeftButton, {}, rowCentre(3));
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), lb);
    EXPECT_EQ(rows(lb->editBuffer()), "3 ");
    QTest::keyClick(lb->list(), Qt::Key_Down);
    QTest::keyClick(lb->list(), Qt::Key_Down); // already on the last row
    QTest::keyClick(lb->list(), Qt::Key_Return);
    processAppEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"marked 3 ", "marked 4 ", "selected 4 "}));
}

// A typed letter moves to the next row that begins with it, going round past
// the last row to the top; the row itself comes last.
TEST_F(ListBoxTest, ALetterPicksTheNextRowBeginningWithItGoingRound) {
    lb->clear();
    lb->addItems({"Roma", "Milano", "Rieti", "Napoli", "Monza"});
    SetAppFocus(lb);
    processAppEvents();
    const struct {
        int from; // 0: no row selected
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int row;
    } cases[] = {
        {1, Qt::Key_R, {}, 3},                // on to the next
        {3, Qt::Key_R, {}, 1},                // round to the top
        {5, Qt::Key_M, {}, 2},                // from the last row
        {2, Qt::Key_M, Qt::ShiftModifier, 5}, // case not counted
        {4, Qt::Key_N, {}, 4},                // the only one: itself
        {4, Qt::Key_X, {}, 4},                // none: it stays
        {0, Qt::Key_M, {}, 2},                // none selected: from the top
    };
    for (const auto& c : cases) {
        lb->setData(c.from ? Value(Array{double(c.from)}) : Value(Array{}));
        QTest::keyClick(lb->list(), c.key, c.mods);
        processAppEvents();
        EXPECT_EQ(rows(lb->editBuffer()), std::to_string(c.row) + " ")
            << "from " << c.from << " key " << char(c.key);
    }
}

TEST_F(ListBoxTest, DoubleClickSelectsAndTheDataLinkGetsTheRows) {
    Value linked = Array{1.0};
    lb->dataLink = Value(Block([&](const std::vector<Value>& a) {
        if (!a.empty() && !a[0].isNil())
            linked = a[0];
        return linked;
    }));
    lb->setData();
    EXPECT_EQ(rows(lb->editBuffer()), "1 ");
    // A double click arrives as a click, then the double-click press.
    QTest::mouseClick(lb->list()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    QTest::mouseDClick(lb->list()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    processAppEvents();
    lb->getData();
    EXPECT_EQ(rows(linked), "2 ");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "selected 2 ");
    EXPECT_EQ(std::count(log.begin(), log.end(), "selected 2 "), 1);
    lb->setData(Value(Array{0.0}));
    EXPECT_EQ(rows(lb->editBuffer()), "");
    lb->setData(Value(Array{9.0})); // no such row: nothing selected
    EXPECT_EQ(rows(lb->editBuffer()), "");
}
