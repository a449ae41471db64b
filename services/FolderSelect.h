#pragma once
// Choosing a folder in the shell's folder browser.

#include "runtime/gui/XbpIWindow.h"

#include <string>

namespace services {

// Shows the folder browser, owned by `owner` (nullptr: the application
// window), with `title` above the tree, an edit field when `editBox` is set
// and validation of a typed name when `validate` is set. Answers the chosen
// folder as a Windows path ending in "\" ("C:\Dati\", "C:\" for a root), or
// "" when the operator cancels or chooses an item that has no path on a
// mapped drive. `reserved` and `reserved2` are accepted and ignored.
std::string FOLDERSELECT(const rt::PartRef& owner = nullptr, const rt::Value& reserved = {},
                         const std::string& title = "", bool editBox = false, bool validate = false,
                         const rt::Value& reserved2 = {});

} // namespace services
