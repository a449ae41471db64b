// The combo box's geometry by table, and its three types driven by real
// clicks and keys through the runtime's queue.

#include "runtime/gui/XbpComboBox.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "tests/runtime/gui/ScrollBarInput.h"
#include "tests/support/Installers.h"

#include <algorithm>

using namespace rt;

TEST(ComboGeometry, EntryOnTopListBelowOverlapping) {
    struct Case {
        int type;
        Size size;
        Rect entry, button, list;
    } cases[] = {
        {3, {150, 120}, {0, 99, 132, 120}, {132, 99, 150, 120}, {0, 0, 150, 101}},
        {2, {150, 120}, {0, 99, 132, 120}, {132, 99, 150, 120}, {0, 0, 150, 101}},
        {1, {150, 120}, {0, 99, 150, 120}, {}, {0, 0, 150, 101}},
        {3, {10, 15}, {0, 0, 0, 15}, {0, 0, 10, 15}, {0, 0, 10, 2}}, // smaller than its pieces
    };
    for (const auto& c : cases) {
        const ComboLayout l = comboLayout(c.type, c.size, comboEntryHeight(13));
        EXPECT_EQ(l.entry, c.entry) << c.type << " " << c.size.w;
        EXPECT_EQ(l.button, c.button) << c.type;
        EXPECT_EQ(l.list, c.list) << c.type;
        // the entry's bottom is the list's top minus the overlap
        EXPECT_EQ(l.list.y2 - kComboListOverlap, l.entry.y1);
    }
}

namespace {

class ComboTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ensureGuiApplication();
        clearAppEvents();
        SetAppFocus(nullptr);
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{300, 260});
        dlg->create();
        combo = make<XbpComboBox>(dlg->drawingArea(), nullptr, Point{10, 100}, Size{150, 120});
        combo->type = GetParam();
        for (const char* t : {"Roma", "Milano", "Monza", "Napoli"})
            combo->addItem(t);
        combo->setItemsHeight(16);
        combo->create();
        combo->setSlot(Cb::ItemSelected, Value(Block([this](const std::vector<Value>& a) {
                           chosen.push_back(
                               a.at(0).array().empty() ? 0 : int(a.at(0).array().front().number()));
                           return Value();
                       })));
        QApplication::setActiveWindow(dlg->widget());
        SetAppFocus(combo);
        processAppEvents();
    }
    void TearDown() override {
        dlg->destroy();
        clearAppEvents();
    }
    int sel() const {
        const Value v = combo->editBuffer();
        return v.array().empty() ? 0 : int(v.array().front().number());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(combo->entry(), k, m);
        processAppEvents();
    }
    void clickRow(int row) {
        const QPoint p =
            combo->list()->visualRect(combo->list()->model()->index(row - 1, 0)).center();
        QTest::mouseClick(combo->list()->viewport(), Qt::LeftButton, {}, p);
        processAppEvents();
    }
    void clickButton() {
        QTest::mouseClick(combo->control(), Qt::LeftButton, {}, QPoint(141, 10));
        processAppEvents();
    }

    testutil::TextMetricsScope metrics; // 7 a character, 13 high
    std::shared_ptr<XbpDialog> dlg;
    std::shared_ptr<XbpComboBox> combo;
    std::vector<int> chosen;
};

} // namespace

TEST_P(ComboTest, SizesFollowTheGeometryRules) {
    EXPECT_EQ(combo->sleSize().h, 21);
    EXPECT_EQ(combo->sleSize().w, GetParam() == 1 ? 150 : 132);
    EXPECT_EQ(combo->listBoxSize(), (Size{150, 101}));
    EXPECT_EQ(combo->currentSlePos(), (Point{10, 199}));
    EXPECT_EQ(combo->currentSlePos().y, 100 + 120 - combo->sleSize().h);
}

TEST_P(ComboTest, ClickInTheOpenListChoosesOnce) {
    if (GetParam() != 1) {
        EXPECT_FALSE(combo->list()->isVisible());
        clickButton();
    }
    ASSERT_TRUE(combo->list()->isVisible());
    EXPECT_EQ(combo->listBoxFocus(), GetParam() != 1);
    clickRow(2);
    EXPECT_EQ(sel(), 2);
    EXPECT_EQ(combo->sleText(), "Milano");
    if (GetParam() != 1) {
        EXPECT_EQ(chosen, std::vector<int>{2});
        EXPECT_FALSE(combo->listBoxFocus());
        EXPECT_FALSE(combo->list()->isVisible());
    } else {
        key(Qt::Key_Return);
        EXPECT_EQ(chosen, std::vector<int>{2});
    }
}

TEST_P(ComboTest, ArrowsStepAndEnterInTheOpenListChooses) {
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(sel(), 2);
    key(Qt::Key_Up);
    EXPECT_EQ(sel(), 1);
    EXPECT_EQ(combo->sleText(), "Roma");
    if (GetParam() != 1)
        key(Qt::Key_Down, Qt::AltModifier);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(sel(), 2);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_FALSE(combo->listBoxFocus());
}

TEST_P(ComboTest, LettersPickByFirstLetterOrAreTyped) {
    key(Qt::Key_M);
    key(Qt::Key_M);
    if (GetParam() == 3) {
        EXPECT_EQ(sel(), 3); // Milano, then Monza
        EXPECT_EQ(combo->sleText(), "Monza");
        key(Qt::Key_Down); // Napoli, the last row
        key(Qt::Key_M);
        EXPECT_EQ(sel(), 2); // round to the top: Milano
        key(Qt::Key_R);
        EXPECT_EQ(sel(), 1);
        key(Qt::Key_R);
        EXPECT_EQ(sel(), 1); // the only one: itself
    } else {
        EXPECT_EQ(sel(), 0);
        EXPECT_EQ(combo->sleText(), "mm");
    }
}

TEST_P(ComboTest, DisableAndHideCloseTheOpenList) {
    if (GetParam() == 1)
        return;
    key(Qt::Key_F4);
    EXPECT_TRUE(combo->listBoxFocus());
    combo->disable();
    EXPECT_FALSE(combo->listBoxFocus());
    combo->enable();
    key(Qt::Key_F4);
    EXPECT_TRUE(combo->listBoxFocus());
    combo->hide();
    EXPECT_FALSE(combo->listBoxFocus());
    combo->show();
    EXPECT_FALSE(combo->list()->isVisible());
}

TEST_P(ComboTest, ADroppedListScrollsOnItsBarAndPagesWithKeys) {
    if (GetParam() == 1)
        return;
    std::vector<std::string> many;
    for (int n = 1; n <= 100; ++n)
        many.push_back("Riga " + std::to_string(n));
    combo->clear();
    combo->addItems(many);
    key(Qt::Key_Down);
    key(Qt::Key_F4);
    ASSERT_TRUE(combo->list()->isVisible());
    QScrollBar* bar = combo->list()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // The bar's lower arrow, then its thumb dragged down: it scrolls, and
    // the list stays dropped with nothing chosen.
    const int before = bar->value();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
    processAppEvents();
    EXPECT_GT(bar->value(), before);
    const QPoint thumb = testutil::centreOf(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, thumb + QPoint(0, 20));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(0, 20));
    processAppEvents();
    EXPECT_TRUE(combo->listBoxFocus());
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(sel(), 1);

    const int page = combo->list()->viewport()->height() / 16;
    struct Case {
        Qt::Key k;
        int row;
    } cases[] = {{Qt::Key_End, 100},
                 {Qt::Key_PageUp, 100 - page},
                 {Qt::Key_Home, 1},
                 {Qt::Key_PageDown, 1 + page}};
    for (const auto& c : cases) {
        key(c.k);
        EXPECT_EQ(sel(), c.row) << c.k;
        EXPECT_EQ(combo->sleText(), "Riga " + std::to_string(c.row));
        EXPECT_TRUE(combo->listBoxFocus());
    }
    EXPECT_TRUE(chosen.empty());
}

TEST_P(ComboTest, TheDroppedListGoesUpWithTheFocus) {
    if (GetParam() == 1)
        return;
    auto next = make<XbpComboBox>(dlg->drawingArea(), nullptr, Point{180, 100}, Size{100, 120});
    next->tabStop = combo->tabStop = true;
    next->create();
    key(Qt::Key_F4);
    ASSERT_TRUE(combo->list()->isVisible());
    key(Qt::Key_Tab);
    EXPECT_EQ(SetAppFocus(), next);
    EXPECT_FALSE(combo->listBoxFocus());
    EXPECT_FALSE(combo->list()->isVisible());
    // A click on another part does the same.
    SetAppFocus(combo);
    key(Qt::Key_F4);
    ASSERT_TRUE(combo->list()->isVisible());
    QTest::mouseClick(next->entry(), Qt::LeftButton, {}, QPoint(10, 10));
    processAppEvents();
    EXPECT_EQ(SetAppFocus(), next);
    EXPECT_FALSE(combo->list()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Types, ComboTest, ::testing::Values(1, 2, 3));
