#include "runtime/gui/XbpListBox.h"

#include "runtime/gui/EditColours.h"
#include "runtime/gui/EventQueue.h"

#include <QListView>

namespace rt {

QListView* XbpListBox::list() const {
    return rows_.widget();
}

QWidget* XbpListBox::makeControl(QWidget* box) {
    return rows_.make(box);
}

void XbpListBox::destroy() {
    XbpNativePart::destroy();
    rows_.forget();
}

void XbpListBox::afterCreate() {
    XbpNativePart::afterCreate();
    list()->setVerticalScrollBarPolicy(vertScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    selectRow(selected_);
}

void XbpListBox::applyToWidget() {
    XbpNativePart::applyToWidget();
    if (auto* w = list())
        applyEditColours(*this, *w);
}

int XbpListBox::addItem(const std::string& text) {
    return rows_.add(text);
}

void XbpListBox::addItems(std::vector<std::string> texts) {
    rows_.add(std::move(texts));
}

bool XbpListBox::clear() {
    rows_.clear();
    selected_ = 0;
    return true;
}

bool XbpListBox::setItemsHeight(double height) {
    rows_.setItemHeight(height);
    return true;
}

double XbpListBox::getItemsHeight() const {
    if (rows_.itemHeight() > 0 || !list())
        return rows_.itemHeight();
    return list()->sizeHintForRow(0) > 0 ? list()->sizeHintForRow(0)
                                         : list()->fontMetrics().height();
}

int XbpListBox::selectedRow() const {
    auto* w = list();
    if (!w)
        return selected_;
    const auto sel = w->selectionModel()->selectedRows();
    return sel.isEmpty() ? 0 : sel.front().row() + 1;
}

void XbpListBox::selectRow(int row) {
    selected_ = row >= 1 && row <= numItems() ? row : 0;
    if (list())
        rows_.select(selected_);
}

Value XbpListBox::editBuffer() const {
    return rowSelection(selectedRow());
}

void XbpListBox::setEditBuffer(const Value& v) {
    selectRow(rowOfSelection(v));
}

void XbpListBox::keyboard(int nKey) {
    XbpNativePart::keyboard(nKey);
    if (nKey == KEY_ENTER && isCreated())
        PostAppEvent(EVENT_ITEMSELECTED, editBuffer(), Value(), self());
}

void XbpListBox::lbDblClick(const Point& pos) {
    XbpNativePart::lbDblClick(pos);
    if (isCreated() && selectedRow() > 0)
        PostAppEvent(EVENT_ITEMSELECTED, editBuffer(), Value(), self());
}

void XbpListBox::handleEvent(int nEvent, const Value& mp1, const Value& mp2) {
    const int before = selectedRow();
    auto keep = weak_from_this().lock();
    XbpNativePart::handleEvent(nEvent, mp1, mp2);
    if (!isCreated())
        return;
    const int after = selectedRow();
    selected_ = after;
    if (after != before)
        PostAppEvent(EVENT_ITEMMARKED, rowSelection(after), Value(), self());
}

} // namespace rt
