#pragma once
// A job's window and operator in the program: the message box, and the
// progress area that CREATE_XBP built in the main window's drawing area.

#include "copie/JobUi.h"
#include "runtime/gui/XbpIWindow.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace controls {
class ProgressBar;
} // namespace controls

namespace copie {

// Paced by a clock, the caption and the progress reach the screen at most
// about 60 times a second: an update that comes sooner after the last one
// drawn is held, and drawn with the next one that may be, before a message
// box, before a new progress maximum, at every pause and when the job quits.
// A job that shows a caption for every small file then runs at disk speed,
// and what it shows before anything the operator waits on is on the screen.
// Without a clock every update is drawn at once.
//
// A job that ends (exit code 2) writes the text of its last box, the one that
// ended it, as one line on standard error (copie::boxLine, rt::tellWhy).
class WindowJobUi : public JobUi {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // `clock` (for the programs the monotonic clock) paces the drawing.
    explicit WindowJobUi(rt::PartRef drawingArea, Clock clock = {});
    ~WindowJobUi() override;
    WindowJobUi(const WindowJobUi&) = delete;
    WindowJobUi& operator=(const WindowJobUi&) = delete;

    int messageBox(const std::string& text, int buttons, int style, int defaultButton) override;
    void setProgressMaximum(double maximum) override;
    void displayProgress(double value) override;
    void setCaption(const std::string& text) override;

protected:
    void quit() override;

private:
    // The progress bar, found by name at its first use; it lives as long as
    // the program.
    controls::ProgressBar* bar();
    // Draws what is held when the last drawing is at least kDrawInterval ago.
    void drawWhenDue();
    // Draws what is held.
    void drawHeld();

    static constexpr std::chrono::milliseconds kDrawInterval{16};
    Clock clock_;
    std::optional<std::chrono::steady_clock::time_point> lastDrawn_;
    std::optional<std::string> heldCaption_;
    std::optional<double> heldProgress_;
    std::optional<std::string> lastBox_; // the text of the last box shown
    rt::PauseHook previousHook_;

    rt::PartRef area_;
    std::shared_ptr<controls::ProgressBar> bar_;
};

} // namespace copie
