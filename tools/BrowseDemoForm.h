#pragma once
// The form of demo-browse: an array browse with a frozen column, an editing
// column, a check column, a radio column, a cell hint, both scroll bars and
// the lock button below it, and beside it a table browse over a work area of
// customers. Built apart from the demo's main so that a test can build it too.

#include "controls/browse/ArrayBrowse.h"
#include "controls/browse/DbBrowse.h"
#include "runtime/gui/XbpDialog.h"

#include <memory>

namespace demo {

struct BrowseForm {
    std::shared_ptr<rt::XbpDialog> dialog;
    std::shared_ptr<controls::ArrayBrowse> rows;   // the array browse
    std::shared_ptr<controls::DbBrowse> customers; // the table browse
};

// Opens the work area "CLIENTI" and builds the dialog.
BrowseForm buildBrowseForm();

// Destroys the dialog and closes the work areas.
void destroyBrowseForm(const BrowseForm& form);

// The description of row n (1-based) of the array browse.
std::string rowDescription(const BrowseForm& form, std::size_t n);

} // namespace demo
