#include "controls/entry/EditPopupMenu.h"

#include "runtime/core/ToInt.h"
#include "runtime/gui/EventQueue.h"

namespace controls {

namespace {
std::string menuName(const std::string& className) {
    return className + ".popUpMenu";
}
} // namespace

std::shared_ptr<rt::XbpMenu> findEditPopupMenu(const std::string& className) {
    return std::dynamic_pointer_cast<rt::XbpMenu>(
        rt::AppDesktop()->childFromName(rt::Value(menuName(className))));
}

std::shared_ptr<rt::XbpMenu> buildEditPopupMenu(const std::string& className) {
    if (auto menu = findEditPopupMenu(className))
        return menu;
    auto menu = rt::make<rt::XbpMenu>(rt::AppDesktop());
    menu->create();
    menu->setName(rt::Value(menuName(className)));
    for (const entry::EditMenuItem& item : entry::editMenuItems()) {
        if (item.text.empty())
            menu->addItem(rt::Value(rt::Array{
                rt::Value(), rt::Value(), rt::Value(rt::XBPMENUBAR_MIS_SEPARATOR), rt::Value(0)}));
        else
            menu->addItem(rt::Value(rt::Array{rt::Value(std::string(item.text)), rt::Value()}));
    }
    return menu;
}

void enableEditMenuItems(rt::XbpMenu& menu, bool changed, bool enabled) {
    for (int n = 1; n <= menu.numItems(); ++n) {
        if (entry::editMenuItemEnabled(n, changed, enabled))
            menu.enableItem(n);
        else
            menu.disableItem(n);
    }
}

void popUpEditMenu(rt::XbpMenu& menu, rt::EditPart& part, const rt::Point& pos, bool enabled,
                   std::function<void(int)> onItem) {
    enableEditMenuItems(menu, part.changed(), enabled);
    menu.itemSelectedSlot = rt::Value(rt::Block([onItem](const std::vector<rt::Value>& args) {
        if (!args.empty())
            onItem(rt::toInt(args[0].number()));
        return rt::Value();
    }));
    menu.popUp(part.self(), pos);
}

void runEditMenuItem(rt::EditPart& part, int item) {
    switch (entry::editMenuCommand(item)) {
    case entry::EditCommand::Undo:
        part.undo();
        break;
    case entry::EditCommand::Cut:
        part.cutMarked();
        break;
    case entry::EditCommand::Copy:
        part.copyMarked();
        break;
    case entry::EditCommand::Paste:
        part.pasteMarked();
        break;
    case entry::EditCommand::Delete:
        part.deleteMarked();
        break;
    case entry::EditCommand::SelectAll:
        part.setMarked({1, part.model().length() + 1});
        break;
    case entry::EditCommand::None:
        break;
    }
}

} // namespace controls
