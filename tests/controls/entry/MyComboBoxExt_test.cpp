// The combo box with a drop-down window of its own, driven by real clicks and
// keys through the runtime's queue: opening, choosing, closing, the focus
// protocol, where the window goes, and its teardown.

#include "controls/entry/MyComboBoxExt.h"

#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpDialog.h"
#include "runtime/gui/XbpListBox.h"
#include "tests/support/EnvScope.h"
#include "tests/support/Installers.h"
#include "tests/support/TempTree.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace rt;
using namespace controls;

namespace {

class MyComboBoxExtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        clearAppEvents();
        SetAppFocus(nullptr);
        setTextMetrics(std::make_shared<FixedTextMetrics>()); // 7 a character, 13 high
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{400, 300});
        dlg->create();
        parentPaint = Value(Block([](const std::vector<Value>&) { return Value(); }));
        dlg->drawingArea()->setSlot(Cb::Paint, parentPaint);
    }
    void TearDown() override {
        for (auto& c : combos)
            c->destroy();
        dlg->destroy();
        clearAppEvents();
        setTextMetrics(nullptr);
    }
    std::shared_ptr<MyComboBoxExt> combo(Point at, double listWidth = 150, bool create = true) {
        auto c = make<MyComboBoxExt>(dlg->drawingArea(), nullptr, at, Size{150, 80});
        c->bufferLength = 10;
        c->tabStop = true;
        c->listBoxWidth = listWidth;
        c->listBoxItemHeight = 16;
        if (create) {
            c->create();
            c->fillListItem(Array{Array{"Roma", "RM"}, Array{"Milano", "MI"}, Array{"Napoli", "NA"},
                                  Array{"Torino", "TO"}});
            c->show();
            c->setSlot(Cb::ItemSelected, Value(Block([this](const std::vector<Value>&) {
                           ++chosen;
                           return Value();
                       })));
        }
        combos.push_back(c);
        return c;
    }
    void start(const std::shared_ptr<MyComboBoxExt>& c) {
        QApplication::setActiveWindow(dlg->widget());
        SetAppFocus(c);
        processAppEvents();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        auto f = std::dynamic_pointer_cast<XbpNativePart>(SetAppFocus());
        ASSERT_TRUE(f);
        QTest::keyClick(f->control(), k, m);
        processAppEvents();
    }
    void clickField(const std::shared_ptr<MyComboBoxExt>& c) {
        QTest::mouseClick(c->control(), Qt::LeftButton, {}, QPoint(20, 10));
        processAppEvents();
    }
    void clickRow(const std::shared_ptr<MyComboBoxExt>& c, int row, int x = 20) {
        QListView* list = c->listBoxChild->list();
        const QPoint p(x, list->visualRect(list->model()->index(row - 1, 0)).center().y());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
        processAppEvents();
    }
    static int sel(const std::shared_ptr<MyComboBoxExt>& c) {
        const Value v = c->editBuffer();
        return v.array().empty() ? 0 : int(v.array().front().number());
    }
    bool parentPaints() const { return dlg->drawingArea()->slot(Cb::Paint) == parentPaint; }

    std::shared_ptr<XbpDialog> dlg;
    std::vector<std::shared_ptr<MyComboBoxExt>> combos;
    Value parentPaint;
    int chosen = 0;
    std::vector<double> pauses;
    testutil::SleeperScope sleeper{[this](double hundredths) { pauses.push_back(hundredths); }};
};

} // namespace

TEST_F(MyComboBoxExtTest, DropDownIsPlacedOnceAgainstTheParent) {
    // The parent's drawing area is 400 wide; the combo is 80 high with its
    // list area below the entry.
    struct Case {
        Point at;
        double listWidth;
        Point pos;    // expected window position
        double width; // expected window width
        bool above;   // the window opens above the field
    };
    const std::vector<Case> cases = {
        {{100, 50}, 150, {100, 48}, 150, false}, // under the field
        {{300, 50}, 150, {240, 48}, 150, false}, // kept 10 clear of the right edge
        {{50, 50}, 395, {1, 48}, 395, false},    // would start left of the parent: x 1
        {{50, 50}, 450, {1, 48}, 395, false},    // wider than the parent
        {{100, 1}, 150, {100, 0}, 150, true},    // no room below: above the field
    };
    for (const auto& k : cases) {
        auto c = combo(k.at, k.listWidth);
        const Point pos = c->winListBox->currentPos();
        const Size size = c->winListBox->currentSize();
        EXPECT_EQ(pos.x, k.pos.x) << k.at.x << "," << k.listWidth;
        EXPECT_EQ(size.w, k.width) << k.at.x << "," << k.listWidth;
        if (k.above)
            EXPECT_EQ(pos.y, c->currentPos().y + c->currentSize().h + 2);
        else
            EXPECT_EQ(pos.y, k.pos.y);
        EXPECT_GE(size.h, 2 * 16 + 4);
        EXPECT_EQ(c->listBoxChild->currentSize().w, size.w);
        // The list fills the window's drawing area, its scroll bar included.
        EXPECT_EQ(c->winListBox->drawingArea()->currentSize(), size);
        EXPECT_FALSE(c->isDropDownOpen());
    }
    EXPECT_EQ(pauses, std::vector<double>(cases.size(), 20)); // one pause per window made
    // No width asked for: the combo's own.
    auto c = combo({100, 150}, 0);
    EXPECT_EQ(c->winListBox->currentSize().w, c->currentSize().w);
    EXPECT_GT(c->winListBox->currentSize().w, 0);
}

TEST_F(MyComboBoxExtTest, ClickOpensAndAClickInTheListChoosesOnce) {
    auto a = combo({10, 150});
    clickField(a);
    ASSERT_TRUE(a->isDropDownOpen());
    EXPECT_EQ(SetAppFocus(), a->listBoxChild);
    EXPECT_TRUE(dlg->drawingArea()->slot(Cb::Paint).isNil());
    EXPECT_EQ(a->listBoxChild->numItems(), 4);

    clickRow(a, 3);
    EXPECT_EQ(sel(a), 3);
    EXPECT_EQ(a->sleText(), "Napoli");
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(a->isDropDownOpen());
    EXPECT_EQ(SetAppFocus(), a);
    EXPECT_TRUE(parentPaints());
    EXPECT_EQ(a->gettingNoDataLink(), Value("NA"));

    // A release over the scroll bar's column chooses nothing and stays open.
    clickField(a);
    ASSERT_TRUE(a->isDropDownOpen());
    const double w = a->listBoxChild->currentSize().w;
    a->setComboBox({w - 4, 10});
    processAppEvents();
    EXPECT_TRUE(a->isDropDownOpen());
    EXPECT_EQ(chosen, 1);
}

TEST_F(MyComboBoxExtTest, AClickOnTheListsScrollBarScrollsAndChoosesNothing) {
    // No desktop setting for the scroll-bar width: the bar the list shows
    // counts all the same.
    auto a = combo({10, 150});
    a->fillListItem(Array{Array{"a1"}, Array{"a2"}, Array{"a3"}, Array{"a4"}, Array{"a5"},
                          Array{"a6"}, Array{"a7"}, Array{"a8"}, Array{"a9"}, Array{"a10"}});
    a->setData(Array{2.0});
    start(a);
    clickField(a);
    ASSERT_TRUE(a->isDropDownOpen());
    QScrollBar* bar = a->listBoxChild->list()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int before = bar->value();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
    processAppEvents();
    EXPECT_TRUE(a->isDropDownOpen());
    EXPECT_EQ(chosen, 0);
    EXPECT_GT(bar->value(), before);
    EXPECT_EQ(SetAppFocus(), a->listBoxChild);
}

TEST_F(MyComboBoxExtTest, TheScrollBarColumnIsAsWideAsTheDesktopSays) {
    // The desktop's scroll bars are 255 / 15 = 17 wide.
    testutil::TempTree tmp("combo-ext");
    testutil::EnvScope reg("VAULT_REGISTRY",
                           tmp.file("registry.reg",
                                    "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\WindowMetrics]\n"
                                    "\"ScrollHeight\"=\"-255\"\n")
                               .string());
    auto a = combo({10, 150});
    ASSERT_TRUE(a->listBoxChild->vertScroll);
    const double w = a->listBoxChild->currentSize().w;
    clickField(a);
    a->listBoxChild->setData(Array{2.0});
    a->setComboBox({w - 4 - 17, 10}); // over the scroll bar
    processAppEvents();
    EXPECT_TRUE(a->isDropDownOpen());
    EXPECT_EQ(sel(a), 0);
    a->setComboBox({w - 4 - 18, 10}); // just left of it
    processAppEvents();
    EXPECT_FALSE(a->isDropDownOpen());
    EXPECT_EQ(sel(a), 2);
}

TEST_F(MyComboBoxExtTest, KeysOpenMoveChooseAndClose) {
    auto a = combo({10, 150});
    a->setData(Array{1.0});
    start(a);
    key(Qt::Key_F4);
    ASSERT_TRUE(a->isDropDownOpen());
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(sel(a), 3); // the field follows the list
    key(Qt::Key_Up);
    EXPECT_EQ(sel(a), 2);
    EXPECT_EQ(chosen, 0);
    key(Qt::Key_Return);
    EXPECT_EQ(sel(a), 2);
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(a->isDropDownOpen());
    EXPECT_EQ(SetAppFocus(), a);

    // First letter, then Enter.
    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(a->isDropDownOpen());
    EXPECT_EQ(a->listBoxChild->list()->currentIndex().row(), 1); // row 2, the field's
    key(Qt::Key_T);
    key(Qt::Key_Return);
    EXPECT_EQ(sel(a), 4);
    EXPECT_EQ(chosen, 2);

    // Alt+Up and F4 close without choosing; the focus is back in the field.
    key(Qt::Key_F4);
    ASSERT_TRUE(a->isDropDownOpen());
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(a->isDropDownOpen());
    EXPECT_EQ(SetAppFocus(), a);
    key(Qt::Key_F4);
    key(Qt::Key_F4);
    EXPECT_FALSE(a->isDropDownOpen());
    EXPECT_EQ(SetAppFocus(), a);
    EXPECT_TRUE(parentPaints());
    EXPECT_EQ(chosen, 2);

    // Enter with the list closed moves on: nothing chosen.
    auto b = combo({10, 50});
    key(Qt::Key_Return);
    EXPECT_EQ(SetAppFocus(), b);
    EXPECT_EQ(chosen, 2);
}

TEST_F(MyComboBoxExtTest, WhateverMovesTheListSetsTheField) {
    auto a = combo({10, 150});
    Array rows;
    for (int n = 1; n <= 40; ++n) {
        char text[16];
        std::snprintf(text, sizeof text, "Riga %05d", n); // within bufferLength
        rows.push_back(Array{text, double(n)});
    }
    rows.push_back(Array{"Sole", 41.0});
    rows.push_back(Array{"riga bassa", 42.0});
    a->fillListItem(rows);
    a->setData(Array{1.0});
    start(a);
    key(Qt::Key_F4);
    ASSERT_TRUE(a->isDropDownOpen());
    QListView* list = a->listBoxChild->list();
    const auto agree = [&](const char* after) {
        EXPECT_EQ(sel(a), list->currentIndex().row() + 1) << after;
        EXPECT_EQ(a->sleText(), list->currentIndex().data().toString().toStdString()) << after;
    };
    // Typed letters follow the first-letter rule in the list and the field
    // alike: "R" goes to the next row beginning with r, "i" finds none.
    for (const Qt::Key k : {Qt::Key_R, Qt::Key_I, Qt::Key_S, Qt::Key_R}) {
        key(k);
        agree("a letter");
    }
    EXPECT_EQ(sel(a), 42); // "riga bassa", after "Sole"
    for (const Qt::Key k : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}) {
        key(k);
        agree("a paging key");
    }
    key(Qt::Key_Home);
    key(Qt::Key_Tab); // leaves with the row the list shows
    EXPECT_EQ(sel(a), 1);
    EXPECT_EQ(a->gettingNoDataLink(), Value(1.0));
}

// With the list open, a key that moves its highlight moves the field with it,
// modifiers or not; Alt+Down belongs to the drop-down and moves nothing. Then
// Enter chooses, Alt+Up and F4 close, all with the row the field and the
// list agree on.
TEST_F(MyComboBoxExtTest, ModifiedArrowsInTheOpenListMoveTheFieldToo) {
    auto a = combo({10, 150});
    Array rows;
    for (int n = 1; n <= 10; ++n)
        rows.push_back(Array{"Riga " + std::to_string(n), double(n)});
    a->fillListItem(rows);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int row; // from row 5
    } moves[] = {{Qt::Key_Down, Qt::AltModifier, 5},     {Qt::Key_Down, Qt::ControlModifier, 6},
                 {Qt::Key_Down, Qt::ShiftModifier, 6},   {Qt::Key_Up, Qt::ControlModifier, 4},
                 {Qt::Key_Up, Qt::ShiftModifier, 4},     {Qt::Key_End, Qt::ControlModifier, 10},
                 {Qt::Key_Home, Qt::ControlModifier, 1}, {Qt::Key_Down, Qt::NoModifier, 6}};
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int chosen;
    } closes[] = {{Qt::Key_Return, Qt::NoModifier, 1},
                  {Qt::Key_Up, Qt::AltModifier, 0},
                  {Qt::Key_F4, Qt::NoModifier, 0}};
    QListView* list = a->listBoxChild->list();
    for (const auto& m : moves) {
        for (const auto& c : closes) {
            SCOPED_TRACE(testing::Message() << "key " << m.key << " mods " << m.mods.toInt()
                                            << ", closed by " << c.key);
            a->setData(Array{5.0});
            start(a);
            chosen = 0;
            key(Qt::Key_F4);
            ASSERT_TRUE(a->isDropDownOpen());
            key(m.key, m.mods);
            ASSERT_TRUE(a->isDropDownOpen());
            EXPECT_EQ(list->currentIndex().row() + 1, m.row);
            EXPECT_EQ(sel(a), m.row);
            EXPECT_EQ(a->sleText(), "Riga " + std::to_string(m.row));
            key(c.key, c.mods);
            EXPECT_FALSE(a->isDropDownOpen());
            EXPECT_EQ(sel(a), m.row);
            EXPECT_EQ(chosen, c.chosen);
            key(Qt::Key_F4); // opens again on the field's row
            EXPECT_EQ(list->currentIndex().row() + 1, m.row);
            key(Qt::Key_F4);
            SetAppFocus(nullptr);
            processAppEvents();
        }
    }
}

// The field moves while the list is closed (a first letter, Right, Left);
// however the list is opened next, it shows the field's row, and what the
// operator then does in it starts from that row.
TEST_F(MyComboBoxExtTest, EveryOpeningShowsTheRowTheFieldHasNow) {
    auto a = combo({10, 150}); // Roma, Milano, Napoli, Torino
    const struct {
        const char* name;
        Qt::Key key;
        int row; // from Milano
    } moves[] = {{"a first letter", Qt::Key_T, 4},
                 {"a first letter going round", Qt::Key_R, 1},
                 {"Right", Qt::Key_Right, 3},
                 {"Left", Qt::Key_Left, 1}};
    const struct {
        const char* name;
        std::function<void()> open;
    } openers[] = {{"F4", [this] { key(Qt::Key_F4); }},
                   {"Alt+Down", [this] { key(Qt::Key_Down, Qt::AltModifier); }},
                   {"a click", [this, a] { clickField(a); }}};
    const struct {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        int step;   // the row it ends on, from the field's
        int chosen; // EVENT_ITEMCHOSEN posted
    } closers[] = {{"Enter", {{Qt::Key_Return, {}}}, 0, 1},
                   {"Alt+Up", {{Qt::Key_Up, Qt::AltModifier}}, 0, 0},
                   {"F4", {{Qt::Key_F4, {}}}, 0, 0},
                   {"Up, Enter", {{Qt::Key_Up, {}}, {Qt::Key_Return, {}}}, -1, 1},
                   {"Down, Enter", {{Qt::Key_Down, {}}, {Qt::Key_Return, {}}}, 1, 1}};
    QListView* list = a->listBoxChild->list();
    for (const auto& m : moves) {
        for (const auto& o : openers) {
            for (const auto& c : closers) {
                SCOPED_TRACE(testing::Message()
                             << m.name << ", opened by " << o.name << ", closed by " << c.name);
                a->setData(Array{2.0});
                start(a);
                chosen = 0;
                key(m.key);
                ASSERT_FALSE(a->isDropDownOpen());
                ASSERT_EQ(sel(a), m.row);
                o.open();
                ASSERT_TRUE(a->isDropDownOpen());
                EXPECT_EQ(list->currentIndex().row() + 1, m.row);
                EXPECT_EQ(rowOfSelection(a->listBoxChild->editBuffer()), m.row);
                for (const auto& [k, mods] : c.keys)
                    key(k, mods);
                const int end = std::clamp(m.row + c.step, 1, a->numItems());
                EXPECT_FALSE(a->isDropDownOpen());
                EXPECT_EQ(sel(a), end);
                EXPECT_EQ(a->sleText(), a->getItem(end));
                EXPECT_EQ(chosen, c.chosen);
                SetAppFocus(nullptr);
                processAppEvents();
            }
        }
    }
}

TEST_F(MyComboBoxExtTest, TheDropDownIsRefilledOnlyWhenTheRowsChanged) {
    auto a = combo({10, 150});
    auto b = make<XbpListBox>(dlg->drawingArea(), nullptr, Point{200, 50}, Size{100, 60});
    b->tabStop = a->tabStop = true;
    b->create();
    a->setData(Array{2.0});
    start(a);
    QSignalSpy resets(a->listBoxChild->list()->model(), &QAbstractItemModel::modelReset);
    key(Qt::Key_Tab);
    ASSERT_EQ(SetAppFocus(), b);
    key(Qt::Key_Tab);
    ASSERT_EQ(SetAppFocus(), a);
    EXPECT_EQ(resets.count(), 0); // the same rows: the list keeps them
    key(Qt::Key_F4);
    EXPECT_EQ(a->listBoxChild->list()->currentIndex().row(), 1);
    key(Qt::Key_F4);
    key(Qt::Key_Tab);
    a->fillListItem(Array{Array{"Bari", "BA"}, Array{"Como", "CO"}});
    key(Qt::Key_Tab);
    ASSERT_EQ(SetAppFocus(), a);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(a->listBoxChild->items(), (std::vector<std::string>{"Bari", "Como"}));
    b->destroy();
}

TEST_F(MyComboBoxExtTest, FieldIsValidatedOnlyWhenTheFocusLeavesItsList) {
    auto a = make<MyComboBoxExt>(dlg->drawingArea(), nullptr, Point{10, 150}, Size{150, 80});
    a->tabStop = true;
    a->listBoxWidth = 150;
    a->canEmpty = false;
    a->create();
    a->fillListItem(Array{Array{"Roma", "RM"}, Array{"Milano", "MI"}});
    a->show();
    combos.push_back(a);
    auto b = make<XbpListBox>(dlg->drawingArea(), nullptr, Point{200, 50}, Size{100, 60});
    b->tabStop = true;
    b->create();
    int kills = 0;
    a->killBlock = Value(Block([&](const std::vector<Value>&) {
        ++kills;
        return Value();
    }));
    start(a);
    key(Qt::Key_F4);
    EXPECT_TRUE(a->canEmpty); // while the list is in use
    EXPECT_EQ(kills, 0);      // going into its own list is not leaving
    // Tab from the list: the field is validated and, empty, keeps the focus.
    key(Qt::Key_Tab);
    EXPECT_FALSE(a->isDropDownOpen());
    EXPECT_EQ(SetAppFocus(), a);
    EXPECT_FALSE(a->canEmpty);
    EXPECT_GE(kills, 1);
    EXPECT_TRUE(parentPaints());
    // With a row chosen it lets the operator go.
    key(Qt::Key_F4);
    key(Qt::Key_Down);
    key(Qt::Key_Tab);
    EXPECT_EQ(sel(a), 1);
    EXPECT_EQ(SetAppFocus(), b);
    EXPECT_FALSE(a->isDropDownOpen());
    b->destroy();
}

TEST_F(MyComboBoxExtTest, TabInTheOpenListMovesOneControlOn) {
    // Four tab stops in a ring: before, the combo, after, far. Tab and
    // Shift+Tab typed in the open list go to the field's own neighbours, not
    // one further.
    auto stop = [this](double x) {
        auto l = make<XbpListBox>(dlg->drawingArea(), nullptr, Point{x, 10}, Size{60, 30});
        l->tabStop = true;
        l->create();
        return l;
    };
    auto before = stop(10);
    auto a = combo({10, 150});
    auto after = stop(100);
    auto far = stop(200);
    struct Case {
        Qt::KeyboardModifiers mods;
        std::shared_ptr<XbpListBox> expected;
    };
    for (const Case& k : {Case{{}, after}, Case{Qt::ShiftModifier, before}}) {
        start(a);
        key(Qt::Key_F4);
        ASSERT_TRUE(a->isDropDownOpen());
        key(Qt::Key_Tab, k.mods);
        EXPECT_FALSE(a->isDropDownOpen());
        EXPECT_EQ(SetAppFocus(), k.expected) << int(k.mods);
        EXPECT_TRUE(parentPaints());
    }
    for (auto& l : {before, after, far})
        l->destroy();
}

TEST_F(MyComboBoxExtTest, DisableHideAndDestroyCloseTheDropDown) {
    auto a = combo({10, 150});
    clickField(a);
    ASSERT_TRUE(a->isDropDownOpen());
    a->disable();
    processAppEvents();
    EXPECT_FALSE(a->isDropDownOpen());
    EXPECT_TRUE(parentPaints());
    clickField(a); // disabled: nothing opens
    EXPECT_FALSE(a->isDropDownOpen());
    key(Qt::Key_F4);
    EXPECT_FALSE(a->isDropDownOpen());
    a->enable();

    clickField(a);
    ASSERT_TRUE(a->isDropDownOpen());
    a->hide();
    processAppEvents();
    EXPECT_FALSE(a->isDropDownOpen());
    EXPECT_TRUE(parentPaints());
    a->show();

    clickField(a);
    ASSERT_TRUE(a->isDropDownOpen());
    ASSERT_TRUE(dlg->drawingArea()->slot(Cb::Paint).isNil());
    a->destroy();
    processAppEvents();
    EXPECT_TRUE(parentPaints());
    EXPECT_EQ(a->winListBox, nullptr);
    a->destroy(); // twice is harmless

    auto never = combo({10, 50}, 150, false);
    never->destroy();
    never->destroy();
    EXPECT_EQ(never->status(), 0);
    EXPECT_TRUE(parentPaints());
}
