#pragma once
// The runtime's combo box: an entry field over a list of text rows.
// Type 1 shows the list always; type 2 (an editable entry) and type 3 (an
// entry showing the chosen row only) drop the list down below the entry on a
// click of the button, F4 or Alt+Down. While closed only the entry takes
// clicks; Home, End, PgUp and PgDn move in a dropped list, and the list goes
// up with the focus. A release over the dropped list's scroll bar chooses
// nothing. The edit buffer is the array of selected row numbers ({} for none).
// A row chosen by the operator (Enter, a click in the dropped list) posts
// EVENT_ITEMSELECTED once; a change of the selection by keys posts
// EVENT_ITEMMARKED. A paste into an editable entry takes one line, as in the
// single-line edit part (LineEditPaste.h).

#include "runtime/gui/DataRef.h"
#include "runtime/gui/RowList.h"
#include "runtime/gui/XbpComboBoxGeometry.h"
#include "runtime/gui/XbpNativePart.h"

class QLineEdit;
class QListView;

namespace rt {

class XbpComboBox : public XbpNativePart, public DataRef {
    RT_PART_CLASS(XbpComboBox, XbpNativePart)

public:
    int type = 3;          // 1 simple, 2 drop-down, 3 drop-down list
    int bufferLength = 32; // characters the entry side accepts
    Value validate;        // the validate slot: a block given the part, or NIL
    // Applies `type` to the created control.
    bool configure();

    Size sleSize() const;     // the entry field, without the button
    Size listBoxSize() const; // the list area
    Point currentSlePos() const;

    int addItem(const std::string& text);
    void addItems(std::vector<std::string> texts); // many at once
    bool clear();
    int numItems() const { return rows_.count(); }
    std::string getItem(int row) const { return rows_.text(row); } // "" outside 1..numItems()
    const std::vector<std::string>& rowTexts() const { return rows_.texts(); }
    bool setItemsHeight(double height);
    double getItemsHeight() const;

    // True while the list is dropped down (types 2 and 3).
    bool listBoxFocus() const { return dropped_; }
    // Opens (true) or closes (false) the list; answers the state before.
    bool listBoxFocus(bool open);

    // The entry side.
    std::string sleText() const;
    bool setSleText(const std::string& text);
    bool setSleMarked(const std::vector<int>& mark);
    std::vector<int> querySleMarked() const;

    Value editBuffer() const override;

    bool disable() override;
    bool hide() override;
    bool setSize(const Size& size, bool repaint = true) override;
    void destroy() override;

    void keyboard(int nKey) override;
    void lbDown(const Point& pos) override;
    void lbUp(const Point& pos) override;
    void killInputFocus() override;
    void handleEvent(int nEvent, const Value& mp1 = {}, const Value& mp2 = {}) override;

    QLineEdit* entry() const { return entry_; }
    QListView* list() const { return rows_.widget(); }

protected:
    // While true, a row chosen with Enter closes the list without posting
    // EVENT_ITEMSELECTED (a subclass that posts it itself).
    bool enterPostsChosen_ = true;

    QWidget* makeControl(QWidget* box) override;
    void afterCreate() override;
    void applyToWidget() override;
    void setEditBuffer(const Value& v) override;

private:
    double entryHeight() const;
    ComboLayout layout() const;
    void placePieces();
    void selectRow(int row, bool showInEntry = true);
    int selectedRow() const { return selected_; }
    int listKeyRow(int nKey) const; // where Home, End, PgUp, PgDn go in the list
    double scrollBarColumn() const; // the list's right column a release scrolls in
    void choose(bool post = true);  // the operator chose the selected row

    RowList rows_;
    int selected_ = 0;
    bool dropped_ = false;
    QLineEdit* entry_ = nullptr;
    QWidget* button_ = nullptr;
    QListView* list_ = nullptr;
};

} // namespace rt
