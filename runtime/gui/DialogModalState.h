#pragma once
// A dialog's modal state: 2 makes it application-modal (input to every other
// window of the program is discarded before it reaches the runtime), 0 ends
// it. The state is kept while the dialog is hidden and applied when shown.

#include "runtime/gui/XbpDialog.h"

namespace rt {

inline constexpr int MODALSTATE_NONE = 0;
inline constexpr int MODALSTATE_APPLICATION = 2;

// Answers false for a dialog that is not created or an unknown state.
bool setModalState(XbpDialog& dialog, int state);
int modalState(const XbpDialog& dialog);

} // namespace rt
