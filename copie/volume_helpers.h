#pragma once
// Helpers that both programs use unchanged: the progress area in the main
// window, the trailing-backslash test, the error exit and the fatal-error box.

#include "runtime/gui/XbpIWindow.h"

#include <memory>
#include <string>

class ProgressBar;
class MyStatic;

/// Names of the two controls of the progress area, as the jobs look them up.
inline constexpr int kProgressBarName = 1;
inline constexpr int kCaptionLineName = 2;

/// Builds the progress area in `parent` (a drawing area of width W): a
/// ProgressBar named 1 at {3, 20}, size {W - 6, 30}, minimum 0; above it a
/// MyStatic caption line named 2 at {3, 60} (the bar's top edge + 10), size
/// {W - 6, 30}, options 4, font "11.Arial". Both created visible.
void CREATE_XBP(const rt::PartRef& parent);

/// True when the last character of `path` is "\" (false for an empty text).
bool CHECKING_PATHDELIM(const std::string& path);

/// Ends the program with exit code 2: sets the exit code and quits (throws
/// rt::ProgramExit, which the runtime's start-up catches). Never returns.
[[noreturn]] void EXIT_PROGRAM();

/// Shows "ATTENZIONE!|" + `message` in a message box with the OK button alone,
/// the error icon and the first button as default, then EXIT_PROGRAM().
[[noreturn]] void FATAL_ERROR(const std::string& message);

/// The progress bar (name 1) of the progress area in `area`; nullptr when missing.
std::shared_ptr<ProgressBar> progressBarOf(const rt::PartRef& area);
/// The caption line (name 2) of the progress area in `area`; nullptr when missing.
std::shared_ptr<MyStatic> captionLineOf(const rt::PartRef& area);
/// Shows `text` in the caption line of `area` (nothing when it is missing).
void showPhase(const rt::PartRef& area, const std::string& text);
/// Sets the progress bar's maximum in `area` (nothing when it is missing).
void setProgressMaximum(const rt::PartRef& area, double maximum);
/// Sets the progress bar's current value in `area` (nothing when it is missing).
void setProgressCurrent(const rt::PartRef& area, double current);
/// Draws `bar` at `value` at once (nothing when bar is nullptr).
void displayProgress(const std::shared_ptr<ProgressBar>& bar, double value);
