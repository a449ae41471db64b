#pragma once
// Whether an X server answers at a display, asked before the GUI library is
// started: the library's own attempt at a display without a server prints
// warnings of a plug-in that "could not be loaded", which read as a broken
// installation.

#include <string>

namespace rt {

/// True when a connection to the X server of `display` (a DISPLAY value) is
/// made and accepted, through the same X client library the GUI library's
/// X platform uses; false when none answers or that library is not there.
bool xServerAnswers(const std::string& display);

} // namespace rt
