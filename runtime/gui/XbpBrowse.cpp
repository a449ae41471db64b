#include "runtime/gui/XbpBrowse.h"

#include "runtime/core/ToInt.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/PartImpl.h"
#include "runtime/gui/QtBridge.h"
#include "runtime/gui/TextMetrics.h"
#include "runtime/gui/XbpBrowsePainter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr double kRowPadding = 3;     // above the text's line height
constexpr double kCaptionPadding = 5; // heading and footing cells
constexpr const char* kMeasureText = "X";
constexpr int kHScrollStep = 16;             // units an arrow of the horizontal bar scrolls
constexpr double kFallbackScrollExtent = 16; // without an application style

bool hasText(const Value& v) {
    return v.isText() && !v.text().empty();
}
} // namespace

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

XbpBrowse& XbpBrowse::addColumn(const std::shared_ptr<XbpColumn>& column) {
    if (!column)
        return *this;
    columns_.push_back(column);
    geometry_.widths.push_back(std::max(BrowseGeometry::kMinColumnWidth, column->width));
    const int i = colCount();
    cursor_.addColumn([this, i] {
        auto c = getColumn(i);
        return c ? c->dataLink.eval({Value(c)}) : Value();
    });
    if (isCreated()) {
        column->create(self(), self());
        layout();
    }
    return *this;
}

std::shared_ptr<XbpColumn> XbpBrowse::getColumn(int n) const {
    return n >= 1 && n <= colCount() ? columns_[static_cast<std::size_t>(n - 1)] : nullptr;
}

int XbpBrowse::indexOf(const XbpColumn* column) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].get() == column)
            return static_cast<int>(i) + 1;
    return 0;
}

void XbpBrowse::setLeftFrozen(const std::vector<int>& columns) {
    int k = 0;
    while (std::find(columns.begin(), columns.end(), k + 1) != columns.end())
        ++k;
    geometry_.frozen = k;
    layout();
}

std::vector<int> XbpBrowse::leftFrozen() const {
    std::vector<int> list;
    for (int c = 1; c <= geometry_.frozen; ++c)
        list.push_back(c);
    return list;
}

double XbpBrowse::scrollBarExtent() {
    const QStyle* style =
        qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
    return style ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : kFallbackScrollExtent;
}

void XbpBrowse::makeScrollBars() {
    const std::weak_ptr<XbpIWindow> weak = self();
    auto bar = [&](int type) {
        auto b = std::make_shared<XbpScrollBar>();
        b->type = type;
        b->create(self(), self(), Point{0, 0}, Size{0, 0}, PresParams{}, false);
        b->scrolled = [weak, type](int position, int command) {
            auto me = std::static_pointer_cast<XbpBrowse>(weak.lock());
            if (!me || !me->isCreated())
                return;
            type == SCROLLBAR_VERTICAL ? me->vScrolled(position, command) : me->hScrolled(position);
        };
        return b;
    };
    hBar_ = bar(SCROLLBAR_HORIZONTAL);
    vBar_ = bar(SCROLLBAR_VERTICAL);
    corner_ = std::make_shared<XbpStatic>();
    corner_->type = STATIC_RECESSEDBOX;
    corner_->create(self(), self(), Point{0, 0}, Size{0, 0}, PresParams{}, false);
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

void XbpBrowse::onPresParamChanged() {
    layout();
}

bool XbpBrowse::setPosAndSize(const Point& pos, const Size& size, bool repaint) {
    const bool ok = XbpIWindow::setPosAndSize(pos, size, repaint);
    if (isCreated())
        layout();
    return ok;
}

XbpBrowse& XbpBrowse::configure() {
    geometry_.hScroll = hScroll;
    geometry_.vScroll = vScroll;
    layout();
    return *this;
}

void XbpBrowse::layout() {
    const double line = textMetrics().textSize(font(), kMeasureText).h;
    bool headings = false, footings = false;
    for (auto& c : columns_) {
        headings = headings || hasText(c->headingCaption);
        footings = footings || hasText(c->footingCaption);
    }
    geometry_.size = currentSize();
    geometry_.rowHeight = line + kRowPadding;
    geometry_.headingHeight = headings ? line + kCaptionPadding : 0;
    geometry_.footingHeight = footings ? line + kCaptionPadding : 0;
    geometry_.scrollBarExtent = scrollBarExtent();
    geometry_.setHOffset(geometry_.hOffset);
    const int rows = geometry_.rowCount();
    if (rows != cursor_.rowCount()) {
        cursor_.setRowCount(rows);
        if (isCreated())
            cursor_.forceStable();
    }
    placeColumns();
    placeScrollBars();
    changed();
}

void XbpBrowse::placeScrollBars() {
    if (!hBar_ || !hBar_->isCreated())
        return;
    auto place = [](XbpIWindow& part, const Rect& r, bool shown) {
        part.XbpIWindow::setPosAndSize({r.x1, r.y1}, {r.x2 - r.x1, r.y2 - r.y1}, false);
        shown ? part.show() : part.hide();
        if (QWidget* w = part.widget())
            w->raise(); // over the columns and their editors
    };
    place(*hBar_, geometry_.hScrollBarRect(), geometry_.hScroll);
    place(*vBar_, geometry_.vScrollBarRect(), geometry_.vScroll);
    place(*corner_, geometry_.cornerRect(), geometry_.hScroll && geometry_.vScroll);
}

void XbpBrowse::syncScrollBars() {
    if (!hBar_ || !hBar_->isCreated())
        return;
    hBar_->setRange(0, static_cast<int>(std::ceil(geometry_.maxHOffset())));
    hBar_->setScrollBoxSize(static_cast<int>(geometry_.paneWidth()));
    hBar_->setStep(kHScrollStep);
    if (!hBar_->tracking())
        hBar_->setData(static_cast<int>(std::lround(geometry_.hOffset)));
    // The thumb stays where the mouse holds it; a source that is moving
    // (not stable) is not asked where it stands.
    if (vBar_->tracking() || !cursor_.stable())
        return;
    const BrowseSource& s = cursor_.source();
    if (s.empty()) {
        vBar_->setRange(0, 0);
        vBar_->setData(0);
        return;
    }
    vBar_->setRange(toInt(std::round(s.doFirstPos())), toInt(std::round(s.doLastPos())));
    vBar_->setScrollBoxSize(std::max(1, rowCount()));
    vBar_->setData(toInt(std::round(s.doPos())));
}

void XbpBrowse::vScrolled(int position, int command) {
    switch (command) {
    case SB_PREVPOS:
        navigate(NAV_UP);
        break;
    case SB_NEXTPOS:
        navigate(NAV_DOWN);
        break;
    case SB_PREVPAGE:
        navigate(NAV_PAGEUP);
        break;
    case SB_NEXTPAGE:
        navigate(NAV_PAGEDOWN);
        break;
    case SB_TOP:
        navigate(NAV_TOP);
        break;
    case SB_BOTTOM:
        navigate(NAV_BOTTOM);
        break;
    case SB_SETPOS:
        navigate(NAV_POSITION, Value(position));
        break;
    case SB_SLIDERTRACK:
        if (!thumb_)
            thumb_.emplace(softTrack);
        if (const auto p = thumb_->moved(position))
            navigate(NAV_POSITION, Value(*p));
        break;
    case SB_ENDTRACK: {
        const auto p = thumb_ ? thumb_->released() : std::nullopt;
        thumb_.reset();
        if (p)
            navigate(NAV_POSITION, Value(*p));
        else
            changed(); // the thumb back where the source stands
        break;
    }
    default:
        break;
    }
}

void XbpBrowse::hScrolled(int position) {
    geometry_.setHOffset(position);
    placeColumns();
    changed();
}

void XbpBrowse::placeColumns() {
    for (int i = 1; i <= colCount(); ++i) {
        auto c = getColumn(i);
        if (!c->isCreated())
            continue;
        c->XbpIWindow::setPosAndSize({geometry_.columnX(i), geometry_.hBarHeight()},
                                     {geometry_.width(i), geometry_.columnHeight()}, false);
        for (auto& g : {c->heading, c->dataArea, c->footing})
            if (g)
                g->XbpIWindow::setPosAndSize(g->currentPos(), g->currentSize(), false);
    }
}

void XbpBrowse::columnWidthChanged(int col, double width) {
    if (col < 1 || col > colCount())
        return;
    geometry_.setWidth(col, width);
    layout();
}

void XbpBrowse::changed() {
    syncScrollBars();
    if (QWidget* w = widget())
        w->update();
}

// ---- cursor ------------------------------------------------------------------

void XbpBrowse::setRowPos(int row) {
    cursor_.setRowPos(row);
    changed();
}
void XbpBrowse::setColPos(int col) {
    cursor_.setColPos(col);
    changed();
}
bool XbpBrowse::forceStable() {
    const bool wasStable = cursor_.stable();
    cursor_.forceStable();
    if (!wasStable)
        changed();
    return true;
}
XbpBrowse& XbpBrowse::refreshAll() {
    cursor_.refreshAll();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::refreshCurrent() {
    cursor_.refreshCurrent();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::goTop() {
    cursor_.goTop();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::goBottom() {
    cursor_.goBottom();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::up() {
    cursor_.up();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::down() {
    cursor_.down();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::pageUp() {
    cursor_.pageUp();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::pageDown() {
    cursor_.pageDown();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::left() {
    cursor_.left();
    if (geometry_.scrollToColumn(colPos()))
        placeColumns();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::right() {
    cursor_.right();
    if (geometry_.scrollToColumn(colPos()))
        placeColumns();
    changed();
    return *this;
}
XbpBrowse& XbpBrowse::hilite() {
    if (cursor_.hilite())
        changed();
    return *this;
}
XbpBrowse& XbpBrowse::deHilite() {
    if (cursor_.deHilite())
        changed();
    return *this;
}

// ---- callbacks -----------------------------------------------------------------

void XbpBrowse::navigate(int code, const Value& data) {
    Value d = data;
    if (code == NAV_HOME && d.isNil())
        d = Value(geometry_.frozen + 1); // the first column that scrolls
    cursor_.navigate(code, d);
    if (geometry_.scrollToColumn(colPos()))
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
