#pragma once
// The runtime's list box: a native list of text items, one row selectable.
// The edit buffer is the array of selected row numbers (1-based; {} when
// none); setData({n}) selects row n and {} or {0} clears the selection.
// A change of the selection by the operator posts EVENT_ITEMMARKED, Enter
// and a double click post EVENT_ITEMSELECTED, both with the selection.

#include "runtime/gui/DataRef.h"
#include "runtime/gui/RowList.h"
#include "runtime/gui/XbpNativePart.h"

class QListView;

namespace rt {

class XbpListBox : public XbpNativePart, public DataRef {
    RT_PART_CLASS(XbpListBox, XbpNativePart)

public:
    bool vertScroll = true; // a vertical scroll bar when the rows need one (read at create)

    // Items (kept before create and shown by it).
    int addItem(const std::string& text);          // answers the new row number
    void addItems(std::vector<std::string> texts); // many at once
    bool clear();
    int numItems() const { return rows_.count(); }
    std::string getItem(int row) const { return rows_.text(row); } // "" outside 1..numItems()
    const std::vector<std::string>& items() const { return rows_.texts(); }

    // Row height in window units; 0 or less: the font's.
    bool setItemsHeight(double height);
    double getItemsHeight() const;

    Value editBuffer() const override;
    void destroy() override;

    void keyboard(int nKey) override;
    void lbDblClick(const Point& pos) override;
    void handleEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {}) override;

    QListView* list() const;

protected:
    QWidget* makeControl(QWidget* box) override;
    void afterCreate() override;
    void applyToWidget() override;
    void setEditBuffer(const Value& v) override;

private:
    void selectRow(int row); // 0: none
    int selectedRow() const; // 0: none

    RowList rows_;
    int selected_ = 0; // the selection while the part is not created
};

} // namespace rt
