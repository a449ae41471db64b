#include "controls/base/AbsolutePosition.h"
#include "controls/browse/ArrayBrowse.h"
#include "controls/browse/DbBrowse.h"
#include "controls/browse/ReadyMadeBrowse.h"
#include "runtime/core/Settings.h"
#include "runtime/core/Text.h"
#include "runtime/db/DbFunctions.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/GuiProgram.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpDialog.h"
#include "tests/runtime/db/DbfFixture.h"
#include "tests/runtime/gui/ScrollBarInput.h"
#include "tests/support/Installers.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

using namespace rt;
using namespace testutil;
using namespace controls;

namespace {

// Columns of the three kinds, recording what the browse does to them.
struct ColumnLog {
    std::vector<std::string> lines;
};

class PlainCol : public XbpColumn {
public:
    explicit PlainCol(ColumnLog* log) : log_(log) {}
    void handleEvent(int nEvent, const Value& mp1, const Value& mp2) override {
        if (nEvent == EVENT_KEYBOARD)
            log_->lines.push_back("posted " + std::to_string(int(mp1.number())));
        XbpColumn::handleEvent(nEvent, mp1, mp2);
    }
    Value send(const std::string& method, const std::vector<Value>&) override {
        log_->lines.push_back(method);
        return Value(true);
    }
    bool hasMethod(const std::string& m) const override { return m == "refreshFoot"; }

protected:
    ColumnLog* log_;
};
class CheckCol : public PlainCol {
public:
    using PlainCol::PlainCol;
    std::vector<std::string> classChain() const override {
        return {"MyCheckCol", "XbpCheckCol", "XbpColumn", "XbpIWindow"};
    }
};
class RadioCol : public PlainCol {
public:
    using PlainCol::PlainCol;
    std::vector<std::string> classChain() const override {
        return {"XbpRadioCol", "XbpColumn", "XbpIWindow"};
    }
};
class EditCol : public PlainCol, public EditingColumn {
public:
    using PlainCol::PlainCol;
    bool active() const override { return open; }
    void killRead() override {
        open = false;
        log_->lines.push_back("killRead");
    }
    bool open = false;
};

class MyBrowseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureGuiApplication();
        dlg = make<XbpDialog>(nullptr, nullptr, Point{100, 100}, Size{600, 400});
        dlg->create();
        rows = Array{};
        for (int i = 1; i <= 30; ++i)
            rows.push_back(Value("row " + std::to_string(i)));
    }
    void TearDown() override {
        for (auto& c : AppDesktop()->childList())
            c->destroy();
        clearAppEvents();
        db::DbCloseAll();
    }
    // Rows 16 high, the heading 18.
    testutil::TextMetricsScope metrics{std::make_shared<FixedTextMetrics>(7, 13, 3)};

    template <class C> std::shared_ptr<C> column(const std::string& heading, double width = 60) {
        auto c = std::make_shared<C>(&log);
        c->headingCaption = Value(heading);
        c->width = width;
        return c;
    }
    Value textBlock(std::shared_ptr<ArrayBrowse>* b) {
        return Value(Block([b](const std::vector<Value>&) {
            const Value& p = (*b)->pointerArray;
            return p.array()[0].array()[static_cast<std::size_t>(p.array()[1].number() - 1)];
        }));
    }
    // An array browse of `rows` with the given columns, 5 rows high (plus
    // extraHeight), shown.
    std::shared_ptr<ArrayBrowse> arrayBrowse(std::vector<std::shared_ptr<XbpColumn>> cols,
                                             int frozen = 0, bool lockable = false,
                                             double width = 300, double extraHeight = 0) {
        browse = make<ArrayBrowse>(dlg->drawingArea(), nullptr, Point{20, 30},
                                   Size{width, 18 + 5 * 16 + 3 + extraHeight});
        browse->pointerArray = Value(Array{Value(rows), Value(1)});
        for (auto& c : cols) {
            if (c->dataLink.isNil())
                c->dataLink = textBlock(&browse);
            browse->addColumn(c);
        }
        browse->leftColFroz = frozen;
        browse->lockableTab = lockable;
        browse->itemMarkedSlot = Value(Block([this](const std::vector<Value>&) {
            ++marked;
            return Value();
        }));
        browse->create(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, true);
        return browse;
    }
    void key(Qt::Key k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent ev(QEvent::KeyPress, k, mods, text);
        QCoreApplication::sendEvent(browse->widget(), &ev);
        processAppEvents();
    }

    template <class T> std::shared_ptr<T> child(int type) const {
        for (auto& c : browse->childList())
            if (auto t = std::dynamic_pointer_cast<T>(c); t && t->type == type)
                return t;
        return nullptr;
    }

    std::shared_ptr<XbpDialog> dlg;
    std::shared_ptr<ArrayBrowse> browse;
    Array rows;
    ColumnLog log;
    int marked = 0;
};

} // namespace

TEST_F(MyBrowseTest, KeysOnEachKindOfColumnLockedAndUnlocked) {
    auto check = column<CheckCol>("check");
    auto radio = column<RadioCol>("radio");
    auto edit = column<EditCol>("edit");
    auto plain = column<PlainCol>("plain");
    arrayBrowse({check, radio, edit, plain}, 0, true);
    SetAppFocus(browse);
    processAppEvents();
    EXPECT_TRUE(browse->lockTab); // a lockable browse starts locked
    log.lines.clear();

    struct Step {
        int col;
        Qt::Key key;
        QString text;
        std::vector<std::string> expect;
    };
    const auto run = [&](const std::vector<Step>& steps, const char* state) {
        for (const auto& s : steps) {
            SCOPED_TRACE(::testing::Message() << state << " column " << s.col << " key " << s.key);
            browse->setColPos(s.col);
            log.lines.clear();
            const int row = browse->rowPos();
            key(s.key, s.text);
            // refreshFoot goes to every column on a move; leave it out here.
            std::erase(log.lines, std::string("refreshFoot"));
            EXPECT_EQ(log.lines, s.expect);
            if (s.key == Qt::Key_Return) {
                EXPECT_EQ(browse->rowPos(), row); // Enter never moves the cursor
            }
        }
    };
    run({{1, Qt::Key_Return, "\r", {}},
         {1, Qt::Key_Space, " ", {}},
         {3, Qt::Key_A, "A", {}},
         {3, Qt::Key_Return, "\r", {}}},
        "locked");
    browse->change_PB_State();
    EXPECT_FALSE(browse->lockTab);
    run({{1, Qt::Key_Return, "\r", {"changeState"}},
         {1, Qt::Key_Space, " ", {"changeState"}},
         {2, Qt::Key_Space, " ", {"settingState"}},
         {3, Qt::Key_A, "A", {"posted 65"}},
         {3, Qt::Key_Space, " ", {"posted 32"}},
         {3, Qt::Key_Escape, "", {"posted 27"}},
         {3, Qt::Key_Return, "\r", {"posted 13"}},
         {3, Qt::Key_F1, "", {}},
         {4, Qt::Key_Return, "\r", {}}},
        "unlocked");
    browse->change_PB_State();
    EXPECT_TRUE(browse->lockTab);
}

TEST_F(MyBrowseTest, FrozenColumnsAndTheFocus) {
    arrayBrowse({column<PlainCol>("a"), column<PlainCol>("b"), column<PlainCol>("c"),
                 column<PlainCol>("d")},
                2);
    EXPECT_EQ(browse->colPos(), 1);
    SetAppFocus(browse);
    processAppEvents();
    EXPECT_EQ(browse->colPos(), 3); // the focus leaves the frozen columns
    EXPECT_TRUE(browse->hilited());
    key(Qt::Key_Left);
    EXPECT_EQ(browse->colPos(), 3); // the step left is dropped
    key(Qt::Key_Right);
    key(Qt::Key_Left);
    EXPECT_EQ(browse->colPos(), 3);
    browse->setCursorCol(1); // direct calls still reach the frozen columns
    EXPECT_EQ(browse->colPos(), 1);
    browse->setCursorCol(99);
    EXPECT_EQ(browse->colPos(), 4);
}

TEST_F(MyBrowseTest, AClickOnAFrozenCellMovesTheRowOnly) {
    arrayBrowse({column<PlainCol>("a"), column<PlainCol>("b"), column<PlainCol>("c"),
                 column<PlainCol>("d")},
                2);
    SetAppFocus(browse);
    processAppEvents();
    ASSERT_EQ(browse->colPos(), 3);
    // Row 3 of column 1 (rows 16 high below an 18-high heading).
    QTest::mouseClick(browse->widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, 18 + 2 * 16 + 8));
    processAppEvents();
    EXPECT_EQ(browse->rowPos(), 3);
    EXPECT_EQ(browse->colPos(), 3);
    QTest::mouseClick(browse->widget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(2 * 60 + 70, 18 + 1 * 16 + 8));
    processAppEvents();
    EXPECT_EQ(browse->rowPos(), 2);
    EXPECT_EQ(browse->colPos(), 4); // a scrolling cell takes the cursor
}

TEST_F(MyBrowseTest, CtrlArrowsMoveAsTheArrowsDo) {
    arrayBrowse({column<PlainCol>("a"), column<PlainCol>("b"), column<PlainCol>("c"),
                 column<PlainCol>("d")},
                2);
    SetAppFocus(browse);
    processAppEvents();
    ASSERT_EQ(browse->colPos(), 3);
    key(Qt::Key_Left, {}, Qt::ControlModifier);
    EXPECT_EQ(browse->colPos(), 3); // the frozen columns stay out
    key(Qt::Key_Right, {}, Qt::ControlModifier);
    EXPECT_EQ(browse->colPos(), 4);
    key(Qt::Key_Down, {}, Qt::ControlModifier);
    key(Qt::Key_Down, {}, Qt::ControlModifier);
    EXPECT_EQ(browse->rowPos(), 3);
    key(Qt::Key_Up, {}, Qt::ControlModifier);
    EXPECT_EQ(browse->rowPos(), 2);
    key(Qt::Key_Left, {}, Qt::ControlModifier);
    EXPECT_EQ(browse->colPos(), 3);
}

TEST_F(MyBrowseTest, EveryColumnFrozenStillEnds) {
    arrayBrowse({column<PlainCol>("a"), column<PlainCol>("b")}, 5);
    SetAppFocus(browse);
    processAppEvents();
    EXPECT_EQ(browse->colPos(), 2);
}

TEST_F(MyBrowseTest, ItemMarkedSlotOncePerMove) {
    arrayBrowse({column<PlainCol>("a"), column<PlainCol>("b")});
    SetAppFocus(browse);
    processAppEvents();
    marked = 0;
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    key(Qt::Key_PageDown);
    EXPECT_EQ(marked, 3);
}

TEST_F(MyBrowseTest, HintShowsTheWholeTextOfACellThatDoesNotFit) {
    rows[0] = Value("a text far too wide for its cell"); // 32 characters: 224 units
    auto narrow = column<PlainCol>("a", 60);
    auto check = column<CheckCol>("c", 60);
    check->dataLink =
        Value(Block([](const std::vector<Value>&) { return Value("long long long"); }));
    arrayBrowse({narrow, check});
    SetAppFocus(browse);
    processAppEvents();
    ASSERT_TRUE(browse->xbpHint);
    EXPECT_TRUE(browse->xbpHint->isVisible());
    EXPECT_EQ(browse->xbpHint->caption.text(), " a text far too wide for its cell");
    // Size: " " + text in the hint's font (7 a character) + {4, 2}.
    EXPECT_EQ(browse->xbpHint->currentSize(), (Size{33 * 7 + 4, 13 + 2}));
    // Place: the browse's x + 2; its lower edge on the top of row 1 (80 up).
    const Point origin = dlg->drawingArea()->desktopPos();
    EXPECT_EQ(browse->xbpHint->currentPos(), (Point{origin.x + 20 + 2, origin.y + 30 + 80}));
    // A check column never shows a hint; marking a cell hides the old one.
    key(Qt::Key_Right);
    EXPECT_FALSE(browse->xbpHint->isVisible());
    // Losing the focus hides it too.
    key(Qt::Key_Left);
    EXPECT_TRUE(browse->xbpHint->isVisible());
    SetAppFocus(dlg->drawingArea());
    EXPECT_FALSE(browse->xbpHint->isVisible());
    EXPECT_FALSE(browse->hilited());
}

TEST_F(MyBrowseTest, TheHintGoesWhenItsDialogMovesOrHidesOrTheCellChanges) {
    rows[0] = Value("a text far too wide for its cell");
    arrayBrowse({column<PlainCol>("a", 60)});
    SetAppFocus(browse);
    processAppEvents();
    auto shownAgain = [this] {
        key(Qt::Key_Down);
        key(Qt::Key_Up);
        return browse->xbpHint->isVisible();
    };
    ASSERT_TRUE(browse->xbpHint->isVisible());
    dlg->setPos({150, 120});
    processAppEvents();
    EXPECT_FALSE(browse->xbpHint->isVisible()) << "moved";
    ASSERT_TRUE(shownAgain());
    QWidget* window = dlg->widget()->window();
    window->showMinimized();
    processAppEvents();
    EXPECT_FALSE(browse->xbpHint->isVisible()) << "minimised";
    window->showNormal();
    processAppEvents();
    ASSERT_TRUE(shownAgain());
    dlg->hide();
    processAppEvents();
    EXPECT_FALSE(browse->xbpHint->isVisible()) << "hidden";
    dlg->show();
    SetAppFocus(browse);
    processAppEvents();
    ASSERT_TRUE(shownAgain());
    // The cell's value changes (an in-cell edit) to a text that fits.
    browse->pointerArray.array()[0].array()[0] = Value("short");
    browse->refreshCurrent();
    processAppEvents();
    EXPECT_FALSE(browse->xbpHint->isVisible()) << "changed";
}

TEST_F(MyBrowseTest, PaintSwitchesTheHorizontalScrollBar) {
    const double s = XbpBrowse::scrollBarExtent();
    arrayBrowse({column<PlainCol>("a", 150), column<PlainCol>("b", 140 - s)});
    EXPECT_EQ(browse->widthScrollBar(), s);
    auto bar = child<XbpScrollBar>(SCROLLBAR_HORIZONTAL);
    auto corner = child<XbpStatic>(STATIC_RECESSEDBOX);
    ASSERT_TRUE(bar && corner);
    browse->paint();
    EXPECT_FALSE(browse->hScroll); // 290 with the vertical bar in 300
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(corner->isVisible());
    browse->getColumn(2)->setSize({151 - s, 0});
    browse->paint();
    EXPECT_TRUE(browse->hScroll); // 301 in 300
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(corner->isVisible());
    // Painted without the focus the cursor loses its highlight; with it, keeps it.
    browse->hilite();
    browse->paint();
    EXPECT_FALSE(browse->hilited());
    SetAppFocus(browse);
    processAppEvents();
    browse->paint();
    EXPECT_TRUE(browse->hilited());
    browse->vScroll = false;
    EXPECT_EQ(browse->widthScrollBar(), 0);
}

TEST_F(MyBrowseTest, HintFollowsTheHorizontalScrollBar) {
    const double s = XbpBrowse::scrollBarExtent();
    rows[0] = Value("sixteen chars ok"); // 112 units in a cell of 100
    arrayBrowse({column<PlainCol>("a", 100), column<PlainCol>("b", 100), column<PlainCol>("c", 100),
                 column<PlainCol>("d", 100), column<PlainCol>("e", 100)},
                1, false, 400, s);
    browse->paint();
    ASSERT_TRUE(browse->hScroll);
    SetAppFocus(browse);
    processAppEvents();
    ASSERT_EQ(browse->colPos(), 2);
    const Point origin = CALCOLATEABSOLUTEPOSITION(browse);
    // Right of the frozen column; its lower edge on the top of row 1, which
    // lies above the horizontal scroll bar.
    EXPECT_EQ(browse->xbpHint->currentPos(),
              (Point{origin.x + 20 + 100 + 2, origin.y + 30 + s + 80}));
    auto bar = child<XbpScrollBar>(SCROLLBAR_HORIZONTAL);
    clickOn(*bar, QStyle::SC_ScrollBarAddLine);
    const double offset = bar->getData();
    ASSERT_GT(offset, 0);
    browse->paint();
    EXPECT_EQ(browse->xbpHint->currentPos().x, origin.x + 20 + 100 - offset + 2);
    // A frozen column sits on the scroll bar itself: the same cell top.
    browse->setCursorCol(1);
    EXPECT_EQ(browse->xbpHint->currentPos().y, origin.y + 30 + s + 80);
}

TEST_F(MyBrowseTest, LockButtonRightBelowTogglesTheLock) {
    auto check = column<CheckCol>("check");
    arrayBrowse({check}, 0, true);
    const auto button = browse->l_XbpPB_RO;
    ASSERT_TRUE(button);
    EXPECT_EQ(button->parent(), dlg->drawingArea()); // where the browse went
    EXPECT_EQ(button->owner(), browse);
    EXPECT_EQ(button->currentPos(), (Point{20, 30 - 22 - 1}));
    const double captionW = textMetrics().textSize(button->font(), kLockCaptionLocked).w;
    EXPECT_EQ(button->currentSize(), (Size{std::max(140.0, captionW + 10), 22}));
    EXPECT_EQ(button->caption.text(), kLockCaptionLocked);
    EXPECT_TRUE(browse->lockTab);

    const auto click = [&] {
        QTest::mouseClick(button->control(), Qt::LeftButton, Qt::NoModifier,
                          button->control()->rect().center());
        processAppEvents();
    };
    click();
    EXPECT_FALSE(browse->lockTab);
    EXPECT_EQ(button->caption.text(), kLockCaptionUnlocked);
    EXPECT_EQ(SetAppFocus(), browse); // the focus back on the browse
    log.lines.clear();
    key(Qt::Key_Return, "\r");
    std::erase(log.lines, std::string("refreshFoot"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"changeState"}));
    click();
    EXPECT_TRUE(browse->lockTab);
    EXPECT_EQ(button->caption.text(), kLockCaptionLocked);

    browse->destroy();
    EXPECT_FALSE(button->isCreated());
    EXPECT_FALSE(browse->l_XbpPB_RO);
}

TEST_F(MyBrowseTest, RefreshingClampsTheCellAndTakesTheFocus) {
    arrayBrowse({column<PlainCol>("a"), column<PlainCol>("b")});
    Value cell(Array{Value(99), Value(99)});
    browse->refreshing(&cell, true);
    EXPECT_EQ(cell.array()[0].number(), 5);
    EXPECT_EQ(cell.array()[1].number(), 2);
    EXPECT_EQ(browse->rowPos(), 5);
    EXPECT_EQ(browse->colPos(), 2);
    EXPECT_EQ(SetAppFocus(), browse);
    EXPECT_TRUE(browse->hilited());
    Value low(Array{Value(0), Value(-3)});
    browse->refreshing(&low, false);
    EXPECT_EQ(low.array()[0].number(), 1);
    EXPECT_EQ(low.array()[1].number(), 1);
}

TEST_F(MyBrowseTest, FocusIntoAnInCellEditorKeepsTheHighlight) {
    auto edit = column<EditCol>("e");
    arrayBrowse({edit, column<PlainCol>("p")});
    SetAppFocus(browse);
    processAppEvents();
    EXPECT_TRUE(browse->hilited());
    auto editor = make<XbpStatic>(edit->dataArea, nullptr, Point{0, 0}, Size{10, 10});
    editor->create();
    SetAppFocus(editor);
    EXPECT_TRUE(browse->hilited());
    EXPECT_FALSE(browse->xbpHint->isVisible());
    SetAppFocus(browse);
    SetAppFocus(dlg->drawingArea());
    EXPECT_FALSE(browse->hilited());
    SetAppFocus(nullptr);
    EXPECT_TRUE(browse->checkingDoDeHilite()); // nobody has the focus
}

TEST_F(MyBrowseTest, OpenEditorsCloseUnlessTheCursorIsInAnEditingColumn) {
    auto first = column<EditCol>("e1");
    auto second = column<EditCol>("e2");
    arrayBrowse({first, second, column<PlainCol>("p")});
    const auto closed = [&] { return std::count(log.lines.begin(), log.lines.end(), "killRead"); };

    // Focus arriving on a plain column closes every open editor.
    browse->setColPos(3);
    first->open = second->open = true;
    log.lines.clear();
    SetAppFocus(browse);
    processAppEvents();
    EXPECT_EQ(closed(), 2);
    EXPECT_FALSE(first->open || second->open);

    // On an editing column no editor is closed.
    SetAppFocus(dlg->drawingArea());
    browse->setColPos(1);
    second->open = true;
    log.lines.clear();
    SetAppFocus(browse);
    processAppEvents();
    EXPECT_EQ(closed(), 0);
    EXPECT_TRUE(second->open);

    // refreshing from a plain column closes them too.
    browse->setColPos(3);
    log.lines.clear();
    browse->refreshing(nullptr, false);
    EXPECT_EQ(closed(), 1);
    EXPECT_FALSE(second->open);
}

TEST_F(MyBrowseTest, LockButtonClosesTheCurrentEditorAndRereadsTheRows) {
    auto edit = column<EditCol>("e");
    arrayBrowse({edit}, 0, true);
    SetAppFocus(browse);
    processAppEvents();
    browse->pointerArray.array()[0].array()[0] = Value("edited"); // what the editor wrote
    edit->open = true;
    log.lines.clear();
    browse->change_PB_State();
    EXPECT_FALSE(edit->open);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "killRead"), 1);
    EXPECT_EQ(edit->getRow(1).text(), "edited");
    // With the editor closed the button only toggles the lock.
    browse->pointerArray.array()[0].array()[0] = Value("again");
    browse->change_PB_State();
    EXPECT_EQ(edit->getRow(1).text(), "edited");
}

TEST_F(MyBrowseTest, AMarkedCellRefreshesFootingsAndHilitesInCellMode) {
    arrayBrowse({column<PlainCol>("a"), column<PlainCol>("b"), column<PlainCol>("c")});
    struct Case {
        int cursorMode;
        bool hilited;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.cursorMode);
        browse->cursorMode = c.cursorMode;
        browse->deHilite();
        log.lines.clear();
        browse->down();
        EXPECT_EQ(log.lines,
                  (std::vector<std::string>{"refreshFoot", "refreshFoot", "refreshFoot"}));
        EXPECT_EQ(browse->hilited(), c.hilited);
    }
}

TEST_F(MyBrowseTest, ArrayBrowseDefaultsAndEmptyArray) {
    auto b = make<ArrayBrowse>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{200, 100});
    b->pointerArray = Value(Array{Value(Array{}), Value(1)});
    auto c = std::make_shared<XbpColumn>();
    c->dataLink = Value(Block([](const std::vector<Value>&) -> Value {
        ADD_FAILURE() << "a column block ran on an empty array";
        return Value();
    }));
    b->addColumn(c);
    b->create();
    EXPECT_EQ(b->presParam(), defaultBrowsePresParams());
    EXPECT_FALSE(b->isVisible()); // hidden unless asked
    SetAppFocus(b);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(b->widget(), &down);
    processAppEvents();
    EXPECT_EQ(b->skipArray(0), 0);
    EXPECT_EQ(b->pointerArray.array()[1].number(), 1);
    const PresParams own{{PP_FOREGROUND, Value(5)}};
    auto b2 = make<ArrayBrowse>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{200, 100});
    b2->create(nullptr, nullptr, std::nullopt, std::nullopt, own, true);
    EXPECT_EQ(b2->presParam(), own); // replaced entirely, nothing merged
    EXPECT_TRUE(b2->isVisible());
    b->destroy();
    EXPECT_TRUE(b->pointerArray.isNil());
    EXPECT_FALSE(b->xbpHint);
}

TEST_F(MyBrowseTest, CreateLeftEmptyMeansHiddenWithTheDefaultPairsWhateverInitGot) {
    // create's own defaults, not init's: NIL visibility is hidden, NIL
    // presentation parameters the six default pairs.
    const PresParams own{{PP_FOREGROUND, Value(5)}};
    auto a = make<ArrayBrowse>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{200, 100}, own, true);
    a->pointerArray = Value(Array{Value(Array{}), Value(1)});
    a->create();
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->presParam(), defaultBrowsePresParams());
    auto d = make<DbBrowse>(dlg->drawingArea(), nullptr, Point{0, 0}, Size{200, 100}, own, true);
    d->create();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->presParam(), defaultBrowsePresParams());
}

TEST_F(MyBrowseTest, DbBrowseOverATableFile) {
    dbtest::TempDir dir;
    dbtest::writeSampleDbf(dir.file("clienti.dbf"), 40);
    db::DbUseArea(dir.file("clienti.dbf"), "clienti");
    db::DbSelectArea(Value(0));
    auto b = make<DbBrowse>(dlg->drawingArea(), nullptr, Point{20, 30}, Size{300, 18 + 5 * 16 + 3});
    b->pointerChanal = Value("clienti");
    auto name = std::make_shared<XbpColumn>();
    name->headingCaption = Value("Nome");
    name->dataLink = Value(Block([](const std::vector<Value>&) {
        return db::inArea(Value("clienti"), [] { return db::FieldGet("NAME"); });
    }));
    b->addColumn(name);
    b->create(nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, true);
    SetAppFocus(b);
    for (Qt::Key k : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Down}) {
        QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(b->widget(), &ev);
    }
    processAppEvents();
    EXPECT_EQ(AllTrim(name->getRow(b->rowPos()).text()), "R12");
    EXPECT_EQ(db::inArea(Value("clienti"), [] { return Value(double(db::RecNo())); }).number(), 12);
    EXPECT_EQ(b->lastPosBlock.eval({}).number(), 100);
    EXPECT_EQ(b->firstPosBlock.eval({}).number(), 1);
    b->destroy();
    EXPECT_TRUE(b->pointerChanal.isNil());
}

TEST_F(MyBrowseTest, KeysPostedToADestroyedColumnAreDropped) {
    auto edit = column<EditCol>("e");
    arrayBrowse({edit});
    browse->lockTab = false;
    SetAppFocus(browse);
    processAppEvents();
    log.lines.clear();
    QKeyEvent ev(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "A");
    QCoreApplication::sendEvent(browse->widget(), &ev);
    Value mp1, mp2;
    PartRef target;
    ASSERT_EQ(AppEvent(mp1, mp2, target, -1), EVENT_KEYBOARD);
    target->handleEvent(EVENT_KEYBOARD, mp1, mp2); // posts the key to the column
    EXPECT_EQ(pendingAppEvents(), 1u);
    browse->destroy(); // the column goes with it
    processAppEvents();
    std::erase(log.lines, std::string("refreshFoot"));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MyBrowseTest, EnlargeFitsTheBrowseAndItsDialog) {
    arrayBrowse(
        {column<PlainCol>("a", 100), column<PlainCol>("b", 100), column<PlainCol>("c", 100)}, 0,
        false, 200);
    const double s = browse->widthScrollBar();
    browse->numMaxRow = 10;
    browse->enlarge();
    EXPECT_EQ(browse->currentSize(), (Size{300 + s, 10 * 16 + 18 + 0 + 3}));
    EXPECT_EQ(dlg->currentSize(), (Size{20 + 300 + s + 15, 30 + 181 + 40}));
    browse->minXDimension = 400;
    browse->enlarge(false, 5);
    EXPECT_EQ(browse->currentSize().w, 400 + s);
    EXPECT_EQ(dlg->currentSize().w, 20 + 400 + s + 15 + 5);
}

TEST_F(MyBrowseTest, EnlargeWithoutADialogAndResizing) {
    auto b = make<MyBrowse>(nullptr, nullptr, Point{0, 0}, Size{200, 120});
    auto c = std::make_shared<XbpColumn>();
    c->width = 50;
    b->addColumn(c);
    b->create();
    b->enlarge(true, 3); // no dialog among the ancestors: nothing changes
    EXPECT_EQ(b->currentSize(), (Size{200, 120}));
    b->hide();
    b->reSizing({400, 300}, {500, 300}); // canResize false: only shown again
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->currentSize(), (Size{200, 120}));
    b->canResize = true;
    b->reSizing({400, 300}, {500, 300});
    EXPECT_EQ(b->currentSize(), (Size{300, 120}));
    // One column: it takes what the browse gained, beside the vertical bar.
    EXPECT_EQ(c->currentSize().w, 300 - b->widthScrollBar());
}
