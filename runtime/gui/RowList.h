#pragma once
// The rows of a native list (the list box, the combo box's list part): texts
// kept by the part and mirrored into a QListWidget once it exists, one row
// selectable, every row one height (the part's item height when one is set).
// Rows count from 1; row 0 is "none".

#include "runtime/core/Value.h"

#include <string>
#include <vector>

class QListWidget;
class QWidget;

namespace rt {

class RowList {
public:
    // Makes the list widget inside `parent`; it shows the rows already kept.
    QListWidget* make(QWidget* parent);
    // The widget went with its part.
    void forget() { list_ = nullptr; }
    QListWidget* widget() const { return list_; }

    int add(const std::string& text); // answers the new row number
    void add(const std::vector<std::string>& texts);
    void clear();
    int count() const { return static_cast<int>(texts_.size()); }
    std::string text(int row) const; // "" outside 1..count()
    const std::vector<std::string>& texts() const { return texts_; }

    void setItemHeight(double height); // 0 or less: the font's
    double itemHeight() const { return itemHeight_; }

    // Makes `row` current and selected, in sight; 0 leaves no row current
    // either, so that the first Down selects the first row.
    void select(int row);

    // The row a typed character picks: the first after `current`, going round,
    // whose text begins with that character (case not counted); 0 when none.
    // The list's own type-ahead follows the same rule.
    int rowForLetter(char32_t letter, int current) const;
    // How many whole rows the list shows at once (at least 1).
    int pageRows() const;

private:
    std::vector<std::string> texts_;
    double itemHeight_ = 0;
    QListWidget* list_ = nullptr;
};

// A selection as the parts give it: {row}, or {} for none.
Value rowSelection(int row);
// The row a selection names: the first element of an array or a number; 0.
int rowOfSelection(const Value& v);

} // namespace rt
