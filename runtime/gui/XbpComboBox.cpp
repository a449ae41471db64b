#include "runtime/gui/XbpComboBox.h"

#include "runtime/gui/Clipboard.h"
#include "runtime/gui/EditColours.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/LineEditMark.h"
#include "runtime/gui/LineEditPaste.h"
#include "runtime/gui/TextMetrics.h"

#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// A rectangle in the part's bottom-left units as Qt's top-left pixels.
QRect qtRect(const Rect& r, double height) {
    return QRect(int(std::lround(r.x1)), int(std::lround(height - r.y2)),
                 int(std::lround(r.x2 - r.x1)), int(std::lround(r.y2 - r.y1)));
}

} // namespace

QWidget* XbpComboBox::makeControl(QWidget* box) {
    auto* frame = new QWidget(box);
    entry_ = new QLineEdit(frame);
    auto* button = new QToolButton(frame);
    button->setArrowType(Qt::DownArrow);
    button_ = button;
    list_ = rows_.make(frame);
    frame->setFocusProxy(entry_);
    return frame;
}

void XbpComboBox::afterCreate() {
    XbpNativePart::afterCreate();
    configure();
    selectRow(selected_);
}

void XbpComboBox::applyToWidget() {
    XbpNativePart::applyToWidget();
    if (entry_) {
        applyEditColours(*this, *entry_);
        applyEditColours(*this, *list_);
    }
    placePieces();
}

bool XbpComboBox::configure() {
    if (!entry_)
        return false;
    if (type == 1)
        dropped_ = false;
    entry_->setReadOnly(type == 3);
    entry_->setMaxLength(std::max(1, bufferLength));
    placePieces();
    return true;
}

double XbpComboBox::entryHeight() const {
    return comboEntryHeight(textMetrics().textSize(font(), "W").h);
}

ComboLayout XbpComboBox::layout() const {
    return comboLayout(type, currentSize(), entryHeight());
}

void XbpComboBox::placePieces() {
    if (!entry_ || !widget())
        return;
    const ComboLayout l = layout();
    const double h = currentSize().h;
    entry_->setGeometry(qtRect(l.entry, h));
    button_->setGeometry(qtRect(l.button, h));
    button_->setVisible(type != 1);
    list_->setGeometry(qtRect(l.list, h));
    const bool listShown = type == 1 || dropped_;
    list_->setVisible(listShown);
    if (listShown) {
        list_->raise();
        widget()->clearMask();
    } else {
        widget()->setMask(qtRect(Rect{0, l.entry.y1, currentSize().w, h}, h));
    }
}

bool XbpComboBox::setSize(const Size& size, bool repaint) {
    const bool done = XbpNativePart::setSize(size, repaint);
    placePieces();
    return done;
}

Size XbpComboBox::sleSize() const {
    const Rect e = layout().entry;
    return {e.x2 - e.x1, e.y2 - e.y1};
}

Size XbpComboBox::listBoxSize() const {
    const Rect r = layout().list;
    return {r.x2 - r.x1, r.y2 - r.y1};
}

Point XbpComboBox::currentSlePos() const {
    const Point p = currentPos();
    return {p.x, p.y + listBoxSize().h - kComboListOverlap};
}

int XbpComboBox::addItem(const std::string& text) {
    return rows_.add(text);
}

void XbpComboBox::addItems(std::vector<std::string> texts) {
    rows_.add(std::move(texts));
}

bool XbpComboBox::clear() {
    rows_.clear();
    selected_ = 0;
    return true;
}

bool XbpComboBox::setItemsHeight(double height) {
    rows_.setItemHeight(height);
    return true;
}

double XbpComboBox::getItemsHeight() const {
    if (rows_.itemHeight() > 0 || !list_)
        return rows_.itemHeight();
    return textMetrics().textSize(font(), "W").h;
}

bool XbpComboBox::listBoxFocus(bool open) {
    const bool before = dropped_;
    dropped_ = open && type != 1 && isCreated();
    if (dropped_ != before)
        placePieces();
    return before;
}

std::string XbpComboBox::sleText() const {
    return entry_ ? entry_->text().toStdString() : "";
}

bool XbpComboBox::setSleText(const std::string& text) {
    if (!entry_)
        return false;
    entry_->setText(QString::fromStdString(text));
    entry_->setCursorPosition(0);
    return true;
}

bool XbpComboBox::setSleMarked(const std::vector<int>& mark) {
    return entry_ && setLineEditMark(*entry_, mark);
}

std::vector<int> XbpComboBox::querySleMarked() const {
    return entry_ ? lineEditMark(*entry_) : std::vector<int>{0, 0};
}

void XbpComboBox::selectRow(int row, bool showInEntry) {
    selected_ = row >= 1 && row <= numItems() ? row : 0;
    if (!list_)
        return;
    rows_.select(selected_);
    if (showInEntry && (selected_ > 0 || type == 3))
        setSleText(getItem(selected_));
}

Value XbpComboBox::editBuffer() const {
    return rowSelection(selected_);
}

void XbpComboBox::setEditBuffer(const Value& v) {
    selectRow(rowOfSelection(v));
}

int XbpComboBox::listKeyRow(int nKey) const {
    const int last = numItems();
    const int page = rows_.pageRows();
    const int from = std::max(selected_, 1);
    switch (nKey) {
    case KEY_HOME:
        return 1;
    case KEY_END:
        return last;
    case KEY_PGUP:
        return std::max(1, from - page);
    case KEY_PGDN:
        return std::min(last, selected_ == 0 ? page : from + page);
    default:
        return 0;
    }
}

double XbpComboBox::scrollBarColumn() const {
    const QScrollBar* bar = list_ ? list_->verticalScrollBar() : nullptr;
    if (!bar || !bar->isVisible())
        return 0;
    const int desktop = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    return std::max(desktop, bar->width());
}

void XbpComboBox::choose(bool post) {
    listBoxFocus(false);
    if (post)
        PostAppEvent(EVENT_ITEMSELECTED, editBuffer(), Value(), self());
}

void XbpComboBox::keyboard(int nKey) {
    const bool listActive = type == 1 || dropped_;
    const int before = selected_;
    bool handled = true;
    if (nKey == KEY_F4 && type != 1) {
        listBoxFocus(!dropped_);
    } else if (nKey == KEY_ALT + KEY_DOWN && type != 1) {
        listBoxFocus(true);
    } else if (nKey == KEY_ALT + KEY_UP || (nKey == KEY_ESC && dropped_)) {
        listBoxFocus(false);
    } else if (nKey == KEY_UP || nKey == KEY_DOWN) {
        const int step = nKey == KEY_UP ? -1 : 1;
        const int row = selected_ == 0 ? 1 : selected_ + step;
        if (row >= 1 && row <= numItems())
            selectRow(row);
    } else if (nKey == KEY_ENTER && listActive && selected_ > 0) {
        choose(enterPostsChosen_);
    } else if (dropped_ && numItems() > 0 &&
               (nKey == KEY_HOME || nKey == KEY_END || nKey == KEY_PGUP || nKey == KEY_PGDN)) {
        selectRow(listKeyRow(nKey));
    } else if (isPasteKey(nKey) && type != 3) {
        SystemClipboard clipboard; // the entry field's paste: one line
        if (entry_ && isEnabled())
            pasteIntoLineEdit(*entry_, clipboard);
    } else if (type == 3 && nKey >= ' ' && nKey < KEY_VIRTUAL) {
        if (const int row = rows_.rowForLetter(static_cast<char32_t>(nKey), selected_))
            selectRow(row);
    } else {
        handled = false;
    }
    if (!handled) {
        XbpNativePart::keyboard(nKey);
        return;
    }
    if (selected_ != before)
        PostAppEvent(EVENT_ITEMMARKED, editBuffer(), Value(), self());
    runSlot(Cb::Keyboard, nKey);
}

void XbpComboBox::lbDown(const Point& pos) {
    const ComboLayout l = layout();
    const bool onButton =
        type != 1 && (l.button.contains(pos) || (type == 3 && l.entry.contains(pos)));
    if (onButton && isEnabled()) {
        listBoxFocus(!dropped_);
        XbpIWindow::lbDown(pos); // the slot; the button keeps the press
        return;
    }
    XbpNativePart::lbDown(pos);
}

void XbpComboBox::lbUp(const Point& pos) {
    XbpNativePart::lbUp(pos);
    // A release over the list's scroll bar scrolls; only one over a row chooses.
    const ComboLayout l = layout();
    if (dropped_ && l.list.contains(pos) && pos.y < l.entry.y1 &&
        pos.x < l.list.x2 - scrollBarColumn() && selected_ > 0)
        choose();
}

void XbpComboBox::killInputFocus() {
    listBoxFocus(false); // a dropped list goes with the focus
    XbpNativePart::killInputFocus();
}

void XbpComboBox::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    auto keep = weak_from_this().lock();
    XbpNativePart::handleEvent(nEvent, mp1, mp2);
    if (!isCreated() || !list_)
        return;
    // A click in the list moved its current row: that is the selection now.
    const int row = rows_.currentRow();
    if (row != selected_ && row > 0 && list_->isVisible()) {
        selectRow(row);
        PostAppEvent(EVENT_ITEMMARKED, editBuffer(), Value(), self());
    }
    if (nEvent == EVENT_LBDBLCLICK && type == 1 && selected_ > 0)
        choose();
}

bool XbpComboBox::disable() {
    listBoxFocus(false);
    return XbpNativePart::disable();
}

bool XbpComboBox::hide() {
    listBoxFocus(false);
    return XbpNativePart::hide();
}

void XbpComboBox::destroy() {
    dropped_ = false;
    XbpNativePart::destroy();
    entry_ = nullptr;
    button_ = nullptr;
    list_ = nullptr;
    rows_.forget();
}

} // namespace rt
