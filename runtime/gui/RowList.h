#pragma once
// The rows of a native list (the list box, the combo box's list part): texts
// kept by the part and shown by a list view once it exists, one row
// selectable, every row one height (the part's item height when one is set).
// The view reads the texts where the part keeps them, through a model of its
// own: rows added are announced to it in one batch, the next time it handles
// an event or the part asks it something, so a list filled a row at a time
// costs no more than one filled at once. Rows count from 1; row 0 is "none".

#include "runtime/core/Value.h"

#include <QPointer>

#include <string>
#include <vector>

class QListView;
class QWidget;

namespace rt {

class RowModel;

class RowList {
public:
    RowList() = default;
    RowList(const RowList&) = delete;
    RowList& operator=(const RowList&) = delete;
    ~RowList();

    // Makes the list view inside `parent`; it shows the rows already kept.
    QListView* make(QWidget* parent);
    // The view went with its part: it reads the rows no more.
    void forget();
    // The view, told of every row kept.
    QListView* widget() const;

    int add(const std::string& text); // answers the new row number
    void add(std::vector<std::string> texts);
    void clear();
    int count() const { return static_cast<int>(texts_.size()); }
    std::string text(int row) const; // "" outside 1..count()
    const std::vector<std::string>& texts() const { return texts_; }

    void setItemHeight(double height); // 0 or less: the font's
    double itemHeight() const { return itemHeight_; }

    // Makes `row` current and selected, in sight; 0 leaves no row current
    // either, so that the first Down selects the first row.
    void select(int row);
    // The view's current row, 0 when none.
    int currentRow() const;

    // The row a typed character picks: the first after `current`, going round,
    // whose text begins with that character (case not counted); 0 when none.
    // The list's own type-ahead follows the same rule.
    int rowForLetter(char32_t letter, int current) const;
    // How many whole rows the list shows at once (at least 1).
    int pageRows() const;

private:
    std::vector<std::string> texts_;
    double itemHeight_ = 0;
    QPointer<QListView> list_;
    QPointer<RowModel> model_;
};

// A selection as the parts give it: {row}, or {} for none.
Value rowSelection(int row);
// The row a selection names: the first element of an array or a number; 0.
int rowOfSelection(const Value& v);

} // namespace rt
