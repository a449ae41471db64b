#pragma once
// Start of a GUI program: creates the QApplication, then runs the program.

#include <functional>

namespace rt {

// Called before the QApplication is made when no display is available; the
// answer is the exit code, or -1 to go on (offscreen). Unset: go on.
using NoDisplayHook = std::function<int()>;
void setNoDisplayHook(NoDisplayHook hook);
// True when a display (X11 / Wayland) or an explicit QT_QPA_PLATFORM is set.
bool hasDisplay();

// The runtime's windows never outlive the application they are shown with:
// runGuiProgram destroys the windows still open before its application goes;
// the application ensureGuiApplication makes lives for the rest of the
// process, and so do the windows still open when main returns (nothing of
// them runs after main, while Qt's own globals are going).

// Makes the QApplication (offscreen when there is no display), then calls
// run() and answers its exit code. Programs call it from main():
//   return rt::runGuiProgram(argc, argv, [&] { return rt::runProgram(...); });
int runGuiProgram(int& argc, char** argv, const std::function<int()>& run);

// Makes sure a QApplication exists (tests, tools); offscreen when no display.
// The one it makes is never destroyed.
void ensureGuiApplication();

} // namespace rt
