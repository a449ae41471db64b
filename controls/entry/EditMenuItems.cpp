#include "controls/entry/EditMenuItems.h"

namespace controls::entry {

namespace {
constexpr int kUndoItem = 1;
constexpr int kCutItem = 3;
constexpr int kPasteItem = 5;
constexpr int kDeleteItem = 6;
} // namespace

const std::array<EditMenuItem, kEditMenuItemCount>& editMenuItems() {
    static constexpr std::array<EditMenuItem, kEditMenuItemCount> items = {{
        {"Annulla", EditCommand::Undo},
        {"", EditCommand::None},
        {"Taglia", EditCommand::Cut},
        {"Copia", EditCommand::Copy},
        {"Incolla", EditCommand::Paste},
        {"Elimina", EditCommand::Delete},
        {"", EditCommand::None},
        {"Seleziona tutto", EditCommand::SelectAll},
    }};
    return items;
}

EditCommand editMenuCommand(int item) {
    if (item < 1 || item > static_cast<int>(kEditMenuItemCount))
        return EditCommand::None;
    return editMenuItems()[static_cast<std::size_t>(item - 1)].command;
}

bool editMenuItemEnabled(int item, bool changed, bool enabled) {
    if (item == kUndoItem && !changed)
        return false;
    if (!enabled &&
        (item == kUndoItem || item == kCutItem || item == kPasteItem || item == kDeleteItem))
        return false;
    return true;
}

} // namespace controls::entry
