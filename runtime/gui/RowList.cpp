#include "runtime/gui/RowList.h"

#include "runtime/core/ToInt.h"

#include <QEvent>
#include <QListWidget>
#include <QStyledItemDelegate>

#include <cmath>

namespace rt {

namespace {

// Gives every row the list's item height when one is set. It keeps its own
// copy: the list widget may outlive the part until Qt deletes it.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    RowHeightDelegate(double height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    void setHeight(double height) { height_ = height; }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (height_ > 0)
            s.setHeight(toInt(std::round(height_)));
        return s;
    }

private:
    double height_;
};

// A hidden list scrolls against a viewport it has not been given yet, and may
// put the current row at the top though it fits under the first ones. When
// the list comes into sight it scrolls again, from the top.
class RevealOnShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* list = static_cast<QListWidget*>(o);
        if (e->type() == QEvent::Show && list->currentItem()) {
            list->scrollToTop();
            list->scrollToItem(list->currentItem());
        }
        return false;
    }
};

QStringList qtTexts(std::vector<std::string>::const_iterator from,
                    std::vector<std::string>::const_iterator to) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(to - from));
    for (auto it = from; it != to; ++it)
        out.append(QString::fromStdString(*it));
    return out;
}

} // namespace

QListWidget* RowList::make(QWidget* parent) {
    list_ = new QListWidget(parent);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new RowHeightDelegate(itemHeight_, list_));
    list_->installEventFilter(new RevealOnShow(list_));
    list_->addItems(qtTexts(texts_.begin(), texts_.end()));
    return list_;
}

int RowList::add(const std::string& text) {
    texts_.push_back(text);
    if (list_)
        list_->addItem(QString::fromStdString(text));
    return count();
}

void RowList::add(const std::vector<std::string>& texts) {
    const std::size_t first = texts_.size();
    texts_.insert(texts_.end(), texts.begin(), texts.end());
    if (list_)
        list_->addItems(qtTexts(texts_.begin() + static_cast<std::ptrdiff_t>(first), texts_.end()));
}

void RowList::clear() {
    texts_.clear();
    if (list_)
        list_->clear();
}

std::string RowList::text(int row) const {
    return row >= 1 && row <= count() ? texts_[static_cast<std::size_t>(row - 1)] : "";
}

void RowList::setItemHeight(double height) {
    itemHeight_ = height;
    if (!list_)
        return;
    if (auto* d = dynamic_cast<RowHeightDelegate*>(list_->itemDelegate()))
        d->setHeight(height);
    list_->doItemsLayout();
}

void RowList::select(int row) {
    if (!list_)
        return;
    if (row < 1 || row > count()) {
        list_->clearSelection();
        list_->setCurrentIndex(QModelIndex());
        return;
    }
    list_->setCurrentRow(row - 1, QItemSelectionModel::ClearAndSelect);
    list_->scrollToItem(list_->item(row - 1));
}

Value rowSelection(int row) {
    return row > 0 ? Value(Array{double(row)}) : Value(Array{});
}

int rowOfSelection(const Value& v) {
    if (v.isArray() && !v.array().empty() && v.array().front().isNumber())
        return toInt(v.array().front().number());
    if (v.isNumber())
        return toInt(v.number());
    return 0;
}

} // namespace rt
