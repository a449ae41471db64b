#include "runtime/gui/RowList.h"

#include "runtime/core/ToInt.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QListView>
#include <QStyledItemDelegate>

#include <algorithm>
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
        auto* list = static_cast<QListView*>(o);
        if (e->type() == QEvent::Show && list->currentIndex().isValid()) {
            list->scrollToTop();
            list->scrollTo(list->currentIndex());
        }
        return false;
    }
};

char32_t folded(char32_t c) {
    return QChar::toCaseFolded(c);
}

} // namespace

// The part's texts as the view sees them: the rows announced so far.
class RowModel : public QAbstractListModel {
public:
    RowModel(const std::vector<std::string>& texts, QObject* parent)
        : QAbstractListModel(parent), texts_(&texts), shown_(int(texts.size())) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : shown_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !texts_ || !index.isValid() || index.row() >= shown_)
            return {};
        return QString::fromStdString((*texts_)[static_cast<std::size_t>(index.row())]);
    }
    // Announces the rows added since the last time.
    void catchUp() {
        const int kept = texts_ ? int(texts_->size()) : 0;
        if (kept <= shown_)
            return;
        beginInsertRows({}, shown_, kept - 1);
        shown_ = kept;
        endInsertRows();
    }
    // The rows change other than at the end: the view starts again.
    template <class Change> void reset(Change&& change) {
        beginResetModel();
        change();
        shown_ = texts_ ? int(texts_->size()) : 0;
        endResetModel();
    }
    void forget() {
        reset([this] { texts_ = nullptr; });
    }

private:
    const std::vector<std::string>* texts_;
    int shown_;
};

namespace {

// The list view: it catches up with the rows before it handles anything, and
// its type-ahead is the rows' first-letter rule, so that a key moves it to the
// row the part itself would pick.
class RowView : public QListView {
public:
    RowView(QWidget* parent, const RowList& rows) : QListView(parent), rows_(rows) {}

    void keyboardSearch(const QString& search) override {
        const auto letters = search.toUcs4();
        if (letters.isEmpty())
            return;
        if (const int row = rows_.rowForLetter(letters.front(), currentIndex().row() + 1)) {
            const QModelIndex at = model()->index(row - 1, 0);
            selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
            scrollTo(at);
        }
    }

protected:
    bool event(QEvent* e) override {
        catchUp();
        return QListView::event(e);
    }
    bool viewportEvent(QEvent* e) override {
        catchUp();
        return QListView::viewportEvent(e);
    }

private:
    void catchUp() {
        if (auto* m = dynamic_cast<RowModel*>(model()))
            m->catchUp();
    }
    const RowList& rows_;
};

} // namespace

RowList::~RowList() {
    forget();
}

QListView* RowList::make(QWidget* parent) {
    auto* view = new RowView(parent, *this);
    model_ = new RowModel(texts_, view);
    view->setModel(model_);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setUniformItemSizes(true);
    view->setItemDelegate(new RowHeightDelegate(itemHeight_, view));
    view->installEventFilter(new RevealOnShow(view));
    list_ = view;
    return view;
}

void RowList::forget() {
    if (model_)
        model_->forget();
    model_ = nullptr;
    list_ = nullptr;
}

QListView* RowList::widget() const {
    if (model_)
        model_->catchUp();
    return list_;
}

int RowList::add(const std::string& text) {
    texts_.push_back(text);
    return count();
}

void RowList::add(std::vector<std::string> texts) {
    if (texts_.empty())
        texts_ = std::move(texts);
    else
        texts_.insert(texts_.end(), std::make_move_iterator(texts.begin()),
                      std::make_move_iterator(texts.end()));
}

void RowList::clear() {
    if (model_)
        model_->reset([this] { texts_.clear(); });
    else
        texts_.clear();
}

std::string RowList::text(int row) const {
    return row >= 1 && row <= count() ? texts_[static_cast<std::size_t>(row - 1)] : "";
}

void RowList::setItemHeight(double height) {
    itemHeight_ = height;
    QListView* view = widget();
    if (!view)
        return;
    if (auto* d = dynamic_cast<RowHeightDelegate*>(view->itemDelegate()))
        d->setHeight(height);
    view->doItemsLayout();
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
    QListView* view = widget();
    if (!view || count() == 0)
        return 1;
    const int rowHeight = view->sizeHintForRow(0);
    return rowHeight > 0 ? std::max(1, view->viewport()->height() / rowHeight) : 1;
}

void RowList::select(int row) {
    QListView* view = widget();
    if (!view)
        return;
    if (row < 1 || row > count()) {
        view->clearSelection();
        view->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex at = view->model()->index(row - 1, 0);
    view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(at);
}

int RowList::currentRow() const {
    QListView* view = widget();
    return view ? view->currentIndex().row() + 1 : 0;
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
