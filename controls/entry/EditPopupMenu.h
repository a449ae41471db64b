#pragma once
// The edit popup menu that a class of entry controls shares: one XbpMenu on
// the desktop window, found by the class's name, built once with the items of
// EditMenuItems.h and never destroyed by a control.

#include "controls/entry/EditMenuItems.h"
#include "runtime/gui/XbpMenu.h"

#include <memory>
#include <string>

namespace entry {

// The menu of the class named `className`; nullptr until it is built.
std::shared_ptr<rt::XbpMenu> findEditPopupMenu(const std::string& className);
// Builds it (a created XbpMenu on the desktop window with the eight items)
// unless it exists; answers it.
std::shared_ptr<rt::XbpMenu> buildEditPopupMenu(const std::string& className);
// Every item enabled, then those editMenuItemEnabled refuses disabled.
void enableEditMenuItems(rt::XbpMenu& menu, bool changed, bool enabled);

} // namespace entry
