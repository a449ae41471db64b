#pragma once
// The form of demo-lists: the library's combo boxes (types 1, 2 and 3, and
// two combo boxes with their own drop-down window, one opening below itself
// and one above), a list box and a spin button with caption labels. Built
// apart from the demo's main so that a test can build it too.

#include "controls/entry/MyComboBox.h"
#include "controls/entry/MyComboBoxExt.h"
#include "runtime/gui/XbpDialog.h"

#include <memory>

namespace demo {

struct ListsForm {
    std::shared_ptr<rt::XbpDialog> dialog;
    std::shared_ptr<controls::MyComboBox> editable, fixed; // types 2 and 3
    std::shared_ptr<controls::MyComboBoxExt> below, above; // own drop-down windows
};

// Declares the colours the controls read, then builds the dialog.
ListsForm buildListsForm();

// Drops the lists of the type 2 and 3 combo boxes down and opens the
// drop-down window of `ext` (which takes the focus), as the demo shows them.
void openListsOf(const ListsForm& form, const std::shared_ptr<controls::MyComboBoxExt>& ext);

// Destroys the form, the drop-down windows first.
void destroyListsForm(const ListsForm& form);

} // namespace demo
