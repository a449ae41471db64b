#include "runtime/gui/RowList.h"

#include <QEvent>
#include <QListWidget>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Gives every row the list's item height when one is set.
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

// A list whose type-ahead is the rows' first-letter rule, so that a key moves
// it to the row the part itself would pick.
class FirstLetterList : public QListWidget {
public:
    FirstLetterList(QWidget* parent, const RowList& rows) : QListWidget(parent), rows_(rows) {}
    void keyboardSearch(const QString& search) override {
        const auto letters = search.toUcs4();
        if (letters.isEmpty())
            return;
        if (const int row = rows_.rowForLetter(letters.front(), currentRow() + 1)) {
            setCurrentRow(row - 1, QItemSelectionModel::ClearAndSelect);
            scrollToItem(item(row - 1));
        }
    }

private:
    const RowList& rows_;
};

char32_t folded(char32_t c) {
    return QChar::toCaseFolded(c);
}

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
    list_ = new FirstLetterList(parent, *this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new RowHeightDelegate(&itemHeight_, list_));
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
    if (list_)
        list_->doItemsLayout();
}

int RowList::rowForLetter(char32_t letter, int current) const {
    const int n = count();
    if (letter < U' ' || n == 0)
        return 0;
    const char32_t want = folded(letter);
    for (int i = 1; i <= n; ++i) {
        const int row = (current + i - 1) % n + 1; // after the current row, round
        const std::string& t = texts_[static_cast<std::size_t>(row - 1)];
        if (t.empty())
            continue;
        const auto first = QString::fromUtf8(t.data(), std::min<qsizetype>(4, qsizetype(t.size())));
        const auto cps = first.toUcs4();
        if (!cps.isEmpty() && folded(cps.front()) == want)
            return row;
    }
    return 0;
}

int RowList::pageRows() const {
    if (!list_ || count() == 0)
        return 1;
    const int rowHeight = list_->sizeHintForRow(0);
    return rowHeight > 0 ? std::max(1, list_->viewport()->height() / rowHeight) : 1;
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
        return static_cast<int>(v.array().front().number());
    if (v.isNumber())
        return static_cast<int>(v.number());
    return 0;
}

} // namespace rt
