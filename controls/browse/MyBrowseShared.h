#pragma once
// Helpers the browse's own files share (MyBrowse.cpp, MyBrowseHint.cpp,
// MyBrowseLockButton.cpp, MyBrowseRefresh.cpp); nothing outside this folder
// includes it.

#include "runtime/core/Settings.h"
#include "runtime/gui/Focus.h"
#include "runtime/gui/XbpIWindow.h"

namespace controls {

// The program's window scale (p_RappWin; 1 when unset).
inline double rappWin() {
    const rt::Value v = rt::publics().get("p_RappWin");
    return v.isNumber() ? v.number() : 1;
}

// Whether `part` holds the application's focus.
inline bool hasFocus(const rt::XbpIWindow* part) {
    return rt::SetAppFocus().get() == part;
}

} // namespace controls
