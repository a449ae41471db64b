#pragma once
// The library's combo box whose list drops down as a list box of its own, in
// a borderless window under the field (above it when there is no room
// below). A click on the field, F4 or Alt+Down opens it on the row the field
// shows at that moment; a click in the list or Enter chooses (the value is
// set, EVENT_ITEMCHOSEN posted once, the window closed and the focus given
// back to the field). Every other key that moves the
// list (arrows, Home, End, PgUp, PgDn, with or without Shift, Ctrl and Alt, a
// letter by the rows' first-letter rule) moves the field's selection with it;
// Alt+Down while open moves nothing. F4, Alt+Up or the list's loss of the
// focus close it. While the operator is in the list the field does
// not count as left: it is validated only when the focus goes elsewhere.
// While open, the parent's paint slot is NIL (the window covers that area);
// every way of closing, destroy included, puts it back.

#include "controls/base/MyDialog.h"
#include "controls/entry/MyComboBox.h"
#include "runtime/gui/XbpListBox.h"

namespace controls {

class MyComboBoxExt : public MyComboBox {
    RT_PART_CLASS(MyComboBoxExt, MyComboBox)

public:
    // The application's canEmpty, put back at every loss of the focus to
    // anything but the drop-down list (create stores it).
    std::optional<bool> saveCanEmpty;
    double listBoxWidth = 0;      // 0 or less: the combo box's width
    double listBoxItemHeight = 0; // 0 or less at create: the combo box's own
    std::shared_ptr<rt::XbpListBox> listBoxChild;
    std::shared_ptr<MyDialog> winListBox;
    rt::Value savePaintBlock; // the parent's paint slot at create

    void init(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
              std::optional<rt::Point> pos = std::nullopt,
              std::optional<rt::Size> size = std::nullopt,
              std::optional<rt::PresParams> pp = std::nullopt,
              std::optional<bool> visible = std::nullopt) override;
    // Always hidden: the application shows it with show().
    void create(rt::PartRef parent = nullptr, rt::PartRef owner = nullptr,
                std::optional<rt::Point> pos = std::nullopt,
                std::optional<rt::Size> size = std::nullopt,
                std::optional<rt::PresParams> pp = std::nullopt,
                std::optional<bool> visible = std::nullopt) override;
    using MyComboBox::create; // the caller's position and size, updated in place
    void destroy() override;

    bool enable() override;
    // Both close an open drop-down first.
    bool disable() override;
    bool hide() override;

    void setInputFocus() override;
    void killInputFocus() override;
    void keyboard(int nKey) override;
    void lbDown(const rt::Point& pos) override;
    void lbDblClick(const rt::Point& pos) override;

    // Opens the drop-down when closed, closes it when open (enabled only).
    void leftDownButton();
    // Takes the list's selection when `pos` (in the list) lies left of its
    // scroll bar and a row is selected.
    void setComboBox(const rt::Point& pos);
    // Closes the drop-down and settles the focus: back to the field while it
    // is still in the list or went to another window.
    void listBoxKillInputFocus();
    // The list gets the combo box's rows (refilled only when they changed)
    // and selection.
    void fillItemListBox();
    // Makes the window and its list, placed once from the combo box.
    void listBoxCreate();

    bool isDropDownOpen() const;

protected:
    double vertScrollBarWidth = 0;

private:
    void closeDropDown();
};

} // namespace controls
