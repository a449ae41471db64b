#include "runtime/gui/XbpListBox.h"

#include "runtime/gui/EventQueue.h"

#include <QListWidget>
#include <QStyledItemDelegate>

#include <cmath>

namespace rt {

namespace {

// Gives every row the part's item height when one is set.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(const double* height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (*height_ > 0)
            s.setHeight(static_cast<int>(std::lround(*height_)));
        return s;
    }

private:
    const double* height_;
};

Value selectionValue(int row) {
    return row > 0 ? Value(Array{double(row)}) : Value(Array{});
}

} // namespace

QListWidget* XbpListBox::list() const {
    return controlAs<QListWidget>();
}

QWidget* XbpListBox::makeControl(QWidget* box) {
    auto* w = new QListWidget(box);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setUniformItemSizes(true);
    w->setItemDelegate(new RowHeightDelegate(&itemHeight_, w));
    return w;
}

void XbpListBox::afterCreate() {
    XbpNativePart::afterCreate();
    list()->setVerticalScrollBarPolicy(vertScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    fillControl();
}

void XbpListBox::fillControl() {
    auto* w = list();
    if (!w)
        return;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items_.size()));
    for (const auto& t : items_)
        texts.append(QString::fromStdString(t));
    w->clear();
    w->addItems(texts);
    selectRow(selected_);
}

int XbpListBox::addItem(const std::string& text) {
    items_.push_back(text);
    if (auto* w = list())
        w->addItem(QString::fromStdString(text));
    return numItems();
}

bool XbpListBox::clear() {
    items_.clear();
    selected_ = 0;
    if (auto* w = list())
        w->clear();
    return true;
}

std::string XbpListBox::getItem(int row) const {
    return row >= 1 && row <= numItems() ? items_[static_cast<std::size_t>(row - 1)] : "";
}

bool XbpListBox::setItemsHeight(double height) {
    itemHeight_ = height;
    if (auto* w = list())
        w->doItemsLayout();
    return true;
}

double XbpListBox::getItemsHeight() const {
    if (itemHeight_ > 0 || !list())
        return itemHeight_;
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
    auto* w = list();
    if (!w)
        return;
    if (selected_ == 0) {
        // No current row either: the first Down then selects the first row.
        w->clearSelection();
        w->setCurrentIndex(QModelIndex());
        return;
    }
    w->setCurrentRow(selected_ - 1, QItemSelectionModel::ClearAndSelect);
    w->scrollToItem(w->item(selected_ - 1));
}

Value XbpListBox::editBuffer() const {
    return selectionValue(selectedRow());
}

void XbpListBox::setEditBuffer(const Value& v) {
    int row = 0;
    if (v.isArray() && !v.array().empty() && v.array().front().isNumber())
        row = static_cast<int>(v.array().front().number());
    else if (v.isNumber())
        row = static_cast<int>(v.number());
    selectRow(row);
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
        PostAppEvent(EVENT_ITEMMARKED, selectionValue(after), Value(), self());
}

} // namespace rt
