#pragma once
// The edit popup menu of the entry fields and multi-line edits: its items in
// order, the command each runs and which are enabled in a given state.

#include <array>
#include <string_view>

namespace controls::entry {

enum class EditCommand { None, Undo, Cut, Copy, Paste, Delete, SelectAll };

struct EditMenuItem {
    std::string_view text; // empty for a separator
    EditCommand command;
};

// Items 1..8: "Annulla", separator, "Taglia", "Copia", "Incolla", "Elimina",
// separator, "Seleziona tutto".
inline constexpr std::size_t kEditMenuItemCount = 8;
const std::array<EditMenuItem, kEditMenuItemCount>& editMenuItems();

// The command of item n (1-based); None for a separator or any other number.
EditCommand editMenuCommand(int item);

// Item n (1-based) is enabled: every item, except "Annulla" while the buffer
// is unchanged, and "Annulla", "Taglia", "Incolla" and "Elimina" while the
// control is disabled by its own flag.
bool editMenuItemEnabled(int item, bool changed, bool enabled);

} // namespace controls::entry
