#include "runtime/gui/XbpBrowse.h"

#include "runtime/core/ToInt.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/QtBridge.h"
#include "runtime/gui/XbpBrowseCaption.h"
#include "runtime/gui/XbpBrowsePainter.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace rt {

XbpBrowse::XbpBrowse() {
    cursor_.itemMarked = [this](int row, int col) { deliverItemMarked(row, col); };
}

// Evaluates a navigation block with its argument (if any) and the browse.
Value XbpBrowse::callBlock(const Value& block, const Value* arg) {
    std::vector<Value> args;
    args.reserve(2);
    if (arg)
        args.push_back(*arg);
    args.push_back(Value(self()));
    return block.eval(args);
}

BrowseSource XbpBrowse::blockSource() {
    BrowseSource s;
    s.skip = [this](long long n) {
        const Value count(static_cast<double>(n));
        return toInt<long long>(callBlock(skipBlock, &count).number());
    };
    s.goTop = [this] { callBlock(goTopBlock); };
    s.goBottom = [this] { callBlock(goBottomBlock); };
    s.pos = [this] { return callBlock(posBlock).number(); };
    s.phyPos = [this] { return callBlock(phyPosBlock); };
    s.lastPos = [this] { return callBlock(lastPosBlock).number(); };
    s.firstPos = [this] { return callBlock(firstPosBlock).number(); };
    s.goPos = [this](double p) {
        if (goPosBlock.isBlock()) {
            const Value pos(p);
            callBlock(goPosBlock, &pos);
            return;
        }
        callBlock(goTopBlock);
        const Value count(std::round(p - callBlock(firstPosBlock).number()));
        callBlock(skipBlock, &count);
    };
    if (!skipBlock.isBlock())
        s.skip = nullptr; // no source yet: an empty one
    return s;
}

void XbpBrowse::afterCreate() {
    makeScrollBars();
    cursor_.setSource(blockSource());
    for (auto& c : columns_)
        if (!c->isCreated())
            c->create(self(), self());
    cursor_.source().doGoTop(); // the first fill (in configure) starts at the top
    configure();
}

// ---- callbacks -----------------------------------------------------------------

void XbpBrowse::navigate(int code, const Value& data) {
    Value d = data;
    if (code == NAV_HOME && d.isNil())
        d = Value(geometry_.frozen + 1); // the first column that scrolls
    cursor_.navigate(code, d);
    // The cursor's column comes into view, but for the wheel, which moves
    // the rows only and leaves the columns where the horizontal bar put them.
    if (code != NAV_ROWS && geometry_.scrollToColumn(colPos()))
        placeColumns();
    changed();
}

void XbpBrowse::deliverItemMarked(int row, int col) {
    const bool outer = itemMarkedSlotDone_;
    itemMarkedSlotDone_ = false;
    const Value cell(Array{Value(row), Value(col)});
    itemMarked(cell);
    evalItemMarkedSlot(cell); // after an override that did not reach the base
    itemMarkedSlotDone_ = outer;
}

void XbpBrowse::itemMarked(const Value& cell) {
    evalItemMarkedSlot(cell);
}

void XbpBrowse::evalItemMarkedSlot(const Value& cell) {
    if (itemMarkedSlotDone_)
        return;
    itemMarkedSlotDone_ = true;
    if (itemMarkedSlot.isBlock())
        itemMarkedSlot.eval({cell, Value(), Value(self())});
}

void XbpBrowse::keyboard(int nKey) {
    if (const int code = browseNavForKey(nKey)) {
        navigate(code);
        runSlot(Cb::Keyboard, nKey);
        return;
    }
    XbpIWindow::keyboard(nKey);
}

void XbpBrowse::lbDown(const Point& pos) {
    if (!sizer_.press(geometry_, pos, sizeCols)) {
        if (auto cell = geometry_.cellAt(pos))
            navigate(NAV_CELL, Value(Array{Value(cell->row), Value(cell->col)}));
    }
    XbpIWindow::lbDown(pos);
}

void XbpBrowse::lbUp(const Point& pos) {
    if (auto change = sizer_.drag(pos)) {
        if (auto c = getColumn(change->col))
            c->setSize({change->width, c->currentSize().h});
    }
    sizer_.release();
    XbpIWindow::lbUp(pos);
}

void XbpBrowse::wheel(const Point& pos, const Value& turn) {
    const int vertical =
        turn.isArray() && turn.array().size() >= 2 ? toInt(turn.array()[1].number()) : 0;
    if (XbpIWindow::isEnabled()) {
        if (const int rows = wheelRows_.turned(vertical, QApplication::wheelScrollLines()))
            navigate(NAV_ROWS, Value(rows));
    }
    XbpIWindow::wheel(pos, turn);
}

void XbpBrowse::drawNative(QPainter& painter, int, int) {
    BrowseLook look;
    look.font = toQFont(font());
    look.foreground = QColor::fromRgb(toQRgb(resolvedForeground(*this), qRgb(0, 0, 0)));
    look.background = QColor::fromRgb(toQRgb(resolvedBackground(*this), qRgb(255, 255, 255)));
    for (auto& c : columns_) {
        look.headings.push_back(hasText(c->headingCaption) ? c->headingCaption.text() : "");
        look.footings.push_back(hasText(c->footingCaption) ? c->footingCaption.text() : "");
    }
    paintBrowse(painter, geometry_, cursor_, look);
}

} // namespace rt
