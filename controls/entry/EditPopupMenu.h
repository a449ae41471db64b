#pragma once
// The edit popup menu that a class of entry controls shares: one XbpMenu on
// the desktop window, found by the class's name, built once with the items of
// EditMenuItems.h and never destroyed by a control.

#include "controls/entry/EditMenuItems.h"
#include "runtime/gui/EditPart.h"
#include "runtime/gui/XbpMenu.h"

#include <functional>

#include <memory>
#include <string>

namespace controls {

// The menu of the class named `className`; nullptr until it is built.
std::shared_ptr<rt::XbpMenu> findEditPopupMenu(const std::string& className);
// Builds it (a created XbpMenu on the desktop window with the eight items)
// unless it exists; answers it.
std::shared_ptr<rt::XbpMenu> buildEditPopupMenu(const std::string& className);
// Every item enabled, then those editMenuItemEnabled refuses disabled.
void enableEditMenuItems(rt::XbpMenu& menu, bool changed, bool enabled);
// Opens the menu for `part` at pos (the part's coordinates): items enabled by
// state, the menu's itemSelected bound anew to `onItem`, so a choice acts on
// the part that opened the menu last.
void popUpEditMenu(rt::XbpMenu& menu, rt::EditPart& part, const rt::Point& pos, bool enabled,
                   std::function<void(int)> onItem);
// The command of item n run on the part through its own (virtual) undo,
// cutMarked, copyMarked, pasteMarked, deleteMarked and setMarked.
void runEditMenuItem(rt::EditPart& part, int item);

} // namespace controls
