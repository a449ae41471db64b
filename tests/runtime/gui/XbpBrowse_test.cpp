#include "runtime/gui/EventQueue.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpBrowse.h"
#include "runtime/gui/XbpDialog.h"
#include "tests/runtime/gui/ScrollBarInput.h"
#include "tests/support/DesktopTest.h"
#include "tests/support/Installers.h"
#include "tests/support/WheelInput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <array>
#include <cmath>
#include <vector>

using namespace rt;
using namespace testutil;

namespace {

// Rows 1..n in an array-like source; column c of row r shows r * 10 + c.
class BrowseTest : public testutil::DesktopTest {
protected:
    void SetUp() override {
        testutil::DesktopTest::SetUp();
        dlg = make<XbpDialog>(nullptr, nullptr, Point{0, 0}, Size{600, 400});
        dlg->create();
    }
    // Rows 16 high.
    testutil::TextMetricsScope metrics{std::make_shared<FixedTextMetrics>(7, 13, 3)};

    Block block(std::function<Value(const std::vector<Value>&)> f) { return Block(std::move(f)); }

    // A browse of n rows whose columns get `size` (the vertical scroll bar
    // comes on top of the width; a horizontal one, when asked for, on top of
    // the height).
    std::shared_ptr<XbpBrowse> makeBrowse(long long n, int columns, Size size, int frozen = 0,
                                          bool hBar = false) {
        rows = n;
        const double s = XbpBrowse::scrollBarExtent();
        size.w += s;
        if (hBar)
            size.h += s;
        auto b = make<XbpBrowse>(dlg->drawingArea(), nullptr, Point{10, 10}, size);
        b->hScroll = hBar;
        b->skipBlock = Value(block([this](const std::vector<Value>& a) {
            const long long to =
                std::clamp(cur + static_cast<long long>(a[0].number()), 1LL, std::max(rows, 1LL));
            const long long moved = to - cur;
            cur = to;
            return Value(static_cast<double>(moved));
        }));
        b->goTopBlock = Value(block([this](const std::vector<Value>&) {
            cur = 1;
            return Value();
        }));
        b->goBottomBlock = Value(block([this](const std::vector<Value>&) {
            cur = std::max(rows, 1LL);
            return Value();
        }));
        b->posBlock = Value(block(
            [this](const std::vector<Value>&) { return Value(rows == 0 ? 0.0 : double(cur)); }));
        b->phyPosBlock = b->posBlock;
        b->firstPosBlock = Value(block([](const std::vector<Value>&) { return Value(1); }));
        b->lastPosBlock =
            Value(block([this](const std::vector<Value>&) { return Value(double(rows)); }));
        for (int c = 1; c <= columns; ++c) {
            auto col = std::make_shared<XbpColumn>();
            col->headingCaption = Value("C" + std::to_string(c));
            col->width = 60;
            col->dataLink = Value(block([this, c](const std::vector<Value>&) {
                ++reads;
                return Value(double(cur * 10 + c));
            }));
            b->addColumn(col);
        }
        b->itemMarkedSlot = Value(block([this](const std::vector<Value>& a) {
            marks.push_back({int(a[0].array()[0].number()), int(a[0].array()[1].number())});
            return Value();
        }));
        if (frozen > 0) {
            std::vector<int> list;
            for (int i = 1; i <= frozen; ++i)
                list.push_back(i);
            b->setLeftFrozen(list);
        }
        b->create();
        SetAppFocus(b);
        processAppEvents();
        return b;
    }

    void key(const std::shared_ptr<XbpBrowse>& b, Qt::Key k,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent ev(QEvent::KeyPress, k, mods);
        QCoreApplication::sendEvent(b->widget(), &ev);
        processAppEvents();
    }
    // A press and a release at points of the browse (bottom-left units).
    void drag(const std::shared_ptr<XbpBrowse>& b, Point from, Point to) {
        QWidget* w = b->widget();
        const double h = b->currentSize().h;
        const QPointF a(from.x, h - from.y), z(to.x, h - to.y);
        QMouseEvent press(QEvent::MouseButtonPress, a, w->mapToGlobal(a), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, z, w->mapToGlobal(z), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QCoreApplication::sendEvent(w, &release);
        processAppEvents();
    }

    template <class T> static std::shared_ptr<T> child(const PartRef& b, int type) {
        for (auto& c : b->childList())
            if (auto t = std::dynamic_pointer_cast<T>(c); t && t->type == type)
                return t;
        return nullptr;
    }

    std::shared_ptr<XbpDialog> dlg;
    long long rows = 0, cur = 1, reads = 0;
    std::vector<std::pair<int, int>> marks;
};

} // namespace

TEST_F(BrowseTest, KeysThroughTheQueueMoveTheCursor) {
    // Heading 18 + 5 rows of 16 + 3: five rows.
    auto b = makeBrowse(100, 3, {180, 18 + 5 * 16 + 3});
    ASSERT_EQ(b->rowCount(), 5);
    EXPECT_EQ(b->colCount(), 3);
    key(b, Qt::Key_Down);
    key(b, Qt::Key_Down);
    key(b, Qt::Key_Right);
    EXPECT_EQ(b->rowPos(), 3);
    EXPECT_EQ(b->colPos(), 2);
    EXPECT_EQ(cur, 3);
    EXPECT_EQ(b->getColumn(2)->getRow(3).number(), 32);
    key(b, Qt::Key_PageDown);
    EXPECT_EQ(cur, 8);
    key(b, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cur, 100);
    EXPECT_EQ(b->rowPos(), 5);
    key(b, Qt::Key_Home);
    EXPECT_EQ(b->colPos(), 1);
    // One itemMarked slot evaluation per changed cell.
    EXPECT_EQ(marks,
              (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {3, 2}, {3, 2}, {5, 2}, {5, 1}}));
}

TEST_F(BrowseTest, ReadsOnlyTheVisibleRows) {
    auto b = makeBrowse(1'000'000, 2, {180, 18 + 10 * 16 + 3});
    EXPECT_EQ(reads, 10 * 2);
    reads = 0;
    for (int i = 0; i < 50; ++i)
        key(b, Qt::Key_PageDown);
    EXPECT_EQ(reads, 50 * 10 * 2);
}

TEST_F(BrowseTest, AClickMovesTheCursorToTheCell) {
    auto b = makeBrowse(100, 3, {180, 18 + 5 * 16 + 3});
    // Row 4 of column 3: x 120..180; rows from the top under the 18-unit
    // heading and the 3-unit gap: row 4 spans y 16..32 from the bottom.
    drag(b, {130, 20}, {130, 20});
    EXPECT_EQ(b->rowPos(), 4);
    EXPECT_EQ(b->colPos(), 3);
    EXPECT_EQ(cur, 4);
}

TEST_F(BrowseTest, ColumnsAreSizedByTheirHeadingEdge) {
    auto b = makeBrowse(10, 3, {300, 18 + 5 * 16 + 3});
    const double headY = b->currentSize().h - 5;
    drag(b, {120, headY}, {150, headY}); // the right edge of column 2
    EXPECT_EQ(b->getColumn(2)->currentSize().w, 90);
    EXPECT_EQ(b->getColumn(3)->currentPos().x, 150);
    drag(b, {150, headY}, {0, headY});
    EXPECT_EQ(b->getColumn(2)->currentSize().w, 1); // never below 1
    b->sizeCols = false;
    drag(b, {61, headY}, {120, headY});
    EXPECT_EQ(b->getColumn(2)->currentSize().w, 1);
}

TEST_F(BrowseTest, ColumnAndCellGroupGeometry) {
    auto b = makeBrowse(10, 3, {180, 18 + 5 * 16 + 3});
    auto c = b->getColumn(2);
    ASSERT_TRUE(c->dataArea && c->heading && c->footing);
    EXPECT_TRUE(c->dataArea->isDerivedFrom("XbpCellGroup"));
    EXPECT_EQ(c->dataArea->parent(), c);
    EXPECT_EQ(c->currentPos(), (Point{60, 0}));
    const auto top = c->dataArea->cellRect(1);
    ASSERT_TRUE(top);
    EXPECT_EQ(*top, (Rect{0, 64, 60, 80}));
    EXPECT_FALSE(c->dataArea->cellRect(6));
    EXPECT_FALSE(c->footing->cellRect(1)); // no footing captions
    EXPECT_EQ(c->heading->currentSize(), (Size{60, 18}));
    // The hint's arithmetic: column y + cell top is the cell's top edge.
    EXPECT_EQ(c->currentPos().y + top->y2, 80);
}

TEST_F(BrowseTest, FrozenColumnsStayWhenTheOthersScroll) {
    auto b = makeBrowse(10, 5, {200, 18 + 5 * 16 + 3}, 1);
    EXPECT_EQ(b->leftFrozen(), (std::vector<int>{1}));
    for (int i = 0; i < 4; ++i)
        key(b, Qt::Key_Right);
    EXPECT_EQ(b->colPos(), 5);
    EXPECT_EQ(b->hScrollOffset(), 100); // 4 scrolling columns of 60 in a pane of 140
    EXPECT_EQ(b->getColumn(1)->currentPos().x, 0);
    key(b, Qt::Key_Home);
    EXPECT_EQ(b->colPos(), 2); // Home: the first column that scrolls
    EXPECT_EQ(b->hScrollOffset(), 0);
}

TEST_F(BrowseTest, HiliteIsIdempotentAndAnEmptySourceShowsNothing) {
    auto b = makeBrowse(0, 2, {180, 100});
    EXPECT_EQ(reads, 0);
    key(b, Qt::Key_Down);
    key(b, Qt::Key_PageDown);
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(b->getColumn(1)->getRow(1).isNil());
    b->hilite();
    b->hilite();
    EXPECT_TRUE(b->hilited());
    b->deHilite();
    b->deHilite();
    EXPECT_FALSE(b->hilited());
}

TEST_F(BrowseTest, VerticalBarFollowsTheCursorAndMovesIt) {
    auto b = makeBrowse(100, 3, {180, 18 + 5 * 16 + 3});
    auto v = child<XbpScrollBar>(b, SCROLLBAR_VERTICAL);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(child<XbpScrollBar>(b, SCROLLBAR_HORIZONTAL)->isVisible());
    EXPECT_EQ(v->currentSize().w, XbpBrowse::scrollBarExtent());
    EXPECT_EQ(v->rangeMin(), 1);
    EXPECT_EQ(v->rangeMax(), 100);
    EXPECT_EQ(v->scrollBoxSize(), 5);
    EXPECT_EQ(v->getData(), 1);
    key(b, Qt::Key_PageDown);
    EXPECT_EQ(v->getData(), 6);
    // The arrows and page areas move the cursor as the keys do.
    clickOn(*v, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(cur, 7);
    clickOn(*v, QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(cur, 12);
    clickOn(*v, QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(cur, 11);
    clickOn(*v, QStyle::SC_ScrollBarSubPage);
    EXPECT_EQ(cur, 6);
    EXPECT_EQ(v->getData(), 6);
    EXPECT_EQ(b->rowPos(), 1);
    EXPECT_EQ(SetAppFocus(), b); // the browse keeps the focus
}

namespace {

// A part that holds the focus and, when told to, keeps it.
class FocusKeeper : public XbpIWindow {
public:
    std::string className() const override { return "FocusKeeper"; }
    bool keep = false;
    void killInputFocus() override {
        XbpIWindow::killInputFocus();
        if (keep)
            SetAppFocus(self());
    }
};

} // namespace

// A press on a scroll arrow of a browse without the focus gives the browse
// the focus first, as a press on its cells does, and then steps; when the
// focus owner refuses to let the focus go, the bar does not step either.
TEST_F(BrowseTest, APressOnItsScrollBarGivesTheBrowseTheFocusFirst) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        auto b = makeBrowse(100, 3, {180, 18 + 5 * 16 + 3});
        auto keeper = make<FocusKeeper>(dlg->drawingArea(), nullptr, Point{300, 10}, Size{40, 20});
        keeper->create();
        SetAppFocus(keeper);
        keeper->keep = refused;
        clickOn(*child<XbpScrollBar>(b, SCROLLBAR_VERTICAL), QStyle::SC_ScrollBarAddLine);
        EXPECT_EQ(SetAppFocus(), refused ? PartRef(keeper) : PartRef(b));
        EXPECT_EQ(cur, refused ? 1 : 2);
        EXPECT_EQ(b->rowPos(), refused ? 1 : 2);
        keeper->keep = false;
        keeper->destroy();
        b->destroy();
    }
}

// The wheel over the rows scrolls them and leaves the columns where the
// horizontal bar put them, though the cursor's column is out of view.
TEST_F(BrowseTest, TheWheelScrollsTheRowsAndKeepsTheColumnsWhereTheyAre) {
    auto b = makeBrowse(100, 5, {200, 18 + 5 * 16 + 3}, 0, true);
    auto h = child<XbpScrollBar>(b, SCROLLBAR_HORIZONTAL);
    clickOn(*h, QStyle::SC_ScrollBarAddPage);
    ASSERT_EQ(b->hScrollOffset(), 100);
    ASSERT_EQ(b->colPos(), 1);
    testutil::turnWheel(b->widget(), QPoint(100, 50), 1);
    processAppEvents();
    EXPECT_EQ(cur, 4);
    EXPECT_EQ(b->cellValue(1, 1).number(), 41);
    EXPECT_EQ(b->hScrollOffset(), 100);
    EXPECT_EQ(h->getData(), 100);
}

// The wheel over the rows and over the vertical bar reaches the browse as one
// and the same EVENT_WHEEL: the pointer in the pixel it is in (a position
// between pixels, as a scaled screen reports it, is not rounded to the next
// one), the turn as it came (a finer wheel's part, a sideways turn), and no
// event at all for a turn of nothing.
TEST_F(BrowseTest, TheWheelReachesTheBrowseAlikeOverTheRowsAndOverItsBar) {
    auto b = makeBrowse(100, 3, {180, 18 + 5 * 16 + 3});
    QScrollBar* bar = qtBar(*child<XbpScrollBar>(b, SCROLLBAR_VERTICAL));
    ASSERT_TRUE(b->widget()->isAncestorOf(bar));
    using Wheel = std::array<double, 4>; // x, y, horizontal, vertical
    std::vector<Wheel> got;
    b->setSlot(
        Cb::Wheel, Value(block([&got](const std::vector<Value>& a) {
            const Array& pos = a[0].array();
            const Array& turn = a[1].array();
            got.push_back({pos[0].number(), pos[1].number(), turn[0].number(), turn[1].number()});
            return Value();
        })));
    const auto turn = [&](QWidget* w, QPointF at, QPoint delta) {
        QWheelEvent ev(at, w->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &ev);
        processAppEvents();
    };
    const QPointF overBar(bar->width() / 2 + 0.6, bar->height() / 2 + 0.6);
    const QPointF overRows = bar->mapTo(b->widget(), overBar);
    const Wheel at{std::floor(overRows.x()), b->widget()->height() - 1 - std::floor(overRows.y())};
    for (const QPoint delta : {QPoint(0, -120), QPoint(0, 40), QPoint(30, 0), QPoint(0, 0)}) {
        SCOPED_TRACE(testing::Message() << delta.x() << ", " << delta.y());
        got.clear();
        turn(b->widget(), overRows, delta);
        const std::vector<Wheel> fromRows = got;
        got.clear();
        turn(bar, overBar, delta);
        EXPECT_EQ(got, fromRows);
        if (delta.isNull()) {
            EXPECT_TRUE(fromRows.empty());
        } else {
            ASSERT_EQ(fromRows.size(), 1u);
            EXPECT_EQ(fromRows[0], (Wheel{at[0], at[1], double(delta.x()), double(delta.y())}));
        }
    }
}

TEST_F(BrowseTest, ThumbDragFollowsWithSoftTrackOrGoesOnRelease) {
    for (bool soft : {true, false}) {
        SCOPED_TRACE(soft ? "softTrack" : "no softTrack");
        cur = 1;
        auto b = makeBrowse(1000, 2, {180, 18 + 5 * 16 + 3});
        b->softTrack = soft;
        auto v = child<XbpScrollBar>(b, SCROLLBAR_VERTICAL);
        marks.clear();
        const QPoint held = grabThumbAndMove(*v, 30);
        const int shown = qtBar(*v)->sliderPosition();
        ASSERT_GT(shown, 1);
        EXPECT_EQ(cur, soft ? shown : 1);
        EXPECT_EQ(marks.empty(), !soft);
        releaseThumb(*v, held);
        EXPECT_EQ(cur, shown);
        EXPECT_EQ(v->getData(), shown);
        EXPECT_EQ(b->getColumn(1)->getRow(b->rowPos()).number(), shown * 10 + 1);
        b->destroy();
    }
}

TEST_F(BrowseTest, HorizontalBarScrollsTheColumnsRightOfTheFrozenOnes) {
    const double s = XbpBrowse::scrollBarExtent();
    auto b = makeBrowse(10, 5, {200, 18 + 5 * 16 + 3}, 1, true);
    auto h = child<XbpScrollBar>(b, SCROLLBAR_HORIZONTAL);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(b->rowCount(), 5); // the bar comes below the rows
    EXPECT_EQ(h->currentPos(), (Point{0, 0}));
    EXPECT_EQ(h->currentSize(), (Size{200, s}));
    EXPECT_EQ(h->rangeMax(), 100); // 4 scrolling columns of 60 in a pane of 140
    EXPECT_EQ(h->scrollBoxSize(), 140);
    auto corner = child<XbpStatic>(b, STATIC_RECESSEDBOX);
    ASSERT_TRUE(corner);
    EXPECT_TRUE(corner->isVisible());
    EXPECT_EQ(corner->currentPos(), (Point{200, 0}));
    EXPECT_EQ(corner->currentSize(), (Size{s, s}));

    clickOn(*h, QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(h->getData(), 100);
    EXPECT_EQ(b->hScrollOffset(), 100);
    EXPECT_EQ(b->colPos(), 1); // the cursor stays
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(b->geometry().columnX(1), 0);
    EXPECT_EQ(b->geometry().columnX(2), 60 - 100);
    clickOn(*h, QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(b->hScrollOffset(), h->getData());
    EXPECT_LT(h->getData(), 100);
    // The cursor scrolls its column into view, and the bar follows.
    for (int i = 0; i < 4; ++i)
        key(b, Qt::Key_Right);
    EXPECT_EQ(h->getData(), 100);

    b->hScroll = false;
    b->configure();
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(corner->isVisible());
    EXPECT_EQ(b->getColumn(1)->currentPos().y, 0);
}
