#pragma once
// The edit popup menu of a class of entry controls (single- and multi-line):
// one menu for the whole class, found by MenuClass. A right press on an
// unfocused control only takes the focus; the release on a focused one opens
// the menu, whose choice acts on that control. While the control is disabled
// cut, paste and delete do nothing (false); copy always works.

#include "controls/entry/EditPopupMenu.h"
#include "runtime/gui/Focus.h"

#include <memory>

namespace controls {

template <class Base, const char* MenuClass> class WithEditMenu : public Base {
public:
    static void initPopUp() { buildEditPopupMenu(MenuClass); }
    void enableMenuItems() {
        if (auto menu = popUpMenu())
            enableEditMenuItems(*menu, this->changed(), this->isEnabled());
    }
    void rbDown(const rt::Point& pos) override {
        if (!this->hasInputFocus()) {
            rt::SetAppFocus(this->self());
            return;
        }
        Base::rbDown(pos);
    }
    void rbUp(const rt::Point& pos) override {
        if (!this->hasInputFocus())
            return;
        auto menu = popUpMenu();
        if (!menu)
            return;
        std::weak_ptr<rt::XbpIWindow> me = this->self();
        popUpEditMenu(*menu, *this, pos, this->isEnabled(), [me](int item) {
            if (auto e = std::dynamic_pointer_cast<WithEditMenu>(me.lock()))
                e->itemSelected(item);
        });
    }
    void itemSelected(int item) { runEditMenuItem(*this, item); }
    bool cutMarked() override { return this->isEnabled() && Base::cutMarked(); }
    bool pasteMarked() override { return this->isEnabled() && Base::pasteMarked(); }
    bool deleteMarked() override { return this->isEnabled() && Base::deleteMarked(); }

protected:
    // The shared menu of this class family; nullptr until built.
    static std::shared_ptr<rt::XbpMenu> popUpMenu() { return findEditPopupMenu(MenuClass); }
};

} // namespace controls
