#include "controls/entry/EditMenuItems.h"

#include <gtest/gtest.h>

#include <string>

using namespace controls;

namespace {

using entry::EditCommand;

std::string enabledItems(bool changed, bool enabled) {
    std::string s;
    for (int i = 1; i <= static_cast<int>(entry::kEditMenuItemCount); ++i)
        if (entry::editMenuItemEnabled(i, changed, enabled))
            s += std::to_string(i);
    return s;
}

TEST(EditMenuItems, TextsAndCommands) {
    const char* texts[] = {"Annulla", "",        "Taglia", "Copia",
                           "Incolla", "Elimina", "",       "Seleziona tutto"};
    const EditCommand commands[] = {EditCommand::Undo, EditCommand::None,     EditCommand::Cut,
                                    EditCommand::Copy, EditCommand::Paste,    EditCommand::Delete,
                                    EditCommand::None, EditCommand::SelectAll};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(entry::editMenuItems()[i].text, texts[i]);
        EXPECT_EQ(entry::editMenuCommand(static_cast<int>(i) + 1), commands[i]);
    }
    EXPECT_EQ(entry::editMenuCommand(0), EditCommand::None);
    EXPECT_EQ(entry::editMenuCommand(9), EditCommand::None);
}

TEST(EditMenuItems, EnabledByState) {
    EXPECT_EQ(enabledItems(true, true), "12345678");
    EXPECT_EQ(enabledItems(false, true), "2345678");
    EXPECT_EQ(enabledItems(true, false), "2478");
    EXPECT_EQ(enabledItems(false, false), "2478");
}

} // namespace
