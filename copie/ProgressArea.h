#pragma once
// The main window's progress area, which both programs build and drive, and
// the helpers around it: the trailing-backslash test and the error exit.

#include "runtime/gui/XbpIWindow.h"

#include <memory>
#include <string>

namespace controls {
class MyStatic;
class ProgressBar;
} // namespace controls

namespace copie {

/// Names of the two controls of the progress area, as the jobs look them up.
inline constexpr int kProgressBarName = 1;
inline constexpr int kCaptionLineName = 2;

/// The pause after a phase caption, in hundredths of a second, so that the
/// operator can read it.
inline constexpr double kPhasePause = 50;

/// Builds the progress area in `parent` (a drawing area of width W): a
/// ProgressBar named 1 at {3, 20}, size {W - 6, 30}, minimum 0; above it a
/// MyStatic caption line named 2 at {3, 60} (the bar's top edge + 10), size
/// {W - 6, 30}, options 4, font "11.Arial". Both created visible. When the
/// area's width changes (the window manager frames the window after it was
/// shown), both become W - 6 wide again: 3 units in from either side.
void CREATE_XBP(const rt::PartRef& parent);

/// The drawing area of the application window (the window itself when it is
/// not a dialog).
rt::PartRef applicationDrawingArea();

/// True when the last character of `path` is "\" (false for an empty text).
bool CHECKING_PATHDELIM(const std::string& path);

/// Ends the program with exit code 2: sets the exit code and quits (throws
/// rt::ProgramExit, which the runtime's start-up catches). Never returns.
[[noreturn]] void EXIT_PROGRAM();

/// The progress bar (name 1) of the progress area in `area`; nullptr when missing.
std::shared_ptr<controls::ProgressBar> progressBarOf(const rt::PartRef& area);
/// The caption line (name 2) of the progress area in `area`; nullptr when missing.
std::shared_ptr<controls::MyStatic> captionLineOf(const rt::PartRef& area);

} // namespace copie
