#pragma once
// Start of a GUI program: creates the QApplication, then runs the program.

#include "runtime/gui/PlatformChoice.h"

#include <functional>

namespace rt {

// The runtime's windows never outlive the application they are shown with:
// runGuiProgram destroys the windows still open before its application goes;
// the application ensureGuiApplication makes lives for the rest of the
// process, and so do the windows still open when main returns (nothing of
// them runs after main, while Qt's own globals are going).

// Makes the QApplication on the platform PlatformChoice.h chooses, then
// calls run() and answers its exit code. A process refused a platform
// (Headless::onlyScripted without a person and without a script) is told why
// on standard error and answers 2 without making the application. Programs
// call it from main():
//   return rt::runGuiProgram(argc, argv, [&] { return rt::runProgram(...); });
int runGuiProgram(int& argc, char** argv, const std::function<int()>& run,
                  Headless headless = Headless::allowed);

// Makes sure a QApplication exists (tests, tools), on the platform
// PlatformChoice.h chooses for Headless::allowed. The one it makes is never
// destroyed.
void ensureGuiApplication();

} // namespace rt
