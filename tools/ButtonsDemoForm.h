#pragma once
// The form of demo-buttons: each of the library's buttons, enabled and
// disabled, and a check group and a radio group above them (one item of each
// disabled). Built apart from the demo's main so that a test can build it too.

#include "controls/buttons/MyCheckBox.h"
#include "runtime/gui/XbpDialog.h"

#include <memory>

namespace demo {

struct ButtonsForm {
    std::shared_ptr<rt::XbpDialog> dialog;
    std::shared_ptr<controls::MyCheckBox> focused; // the control the demo focuses
};

// Declares the colours and fonts the buttons read, then builds the dialog.
ButtonsForm buildButtonsForm();

} // namespace demo
