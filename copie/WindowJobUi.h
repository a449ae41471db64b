#pragma once
// A job's window and operator in the program: the message box, and the
// progress area that CREATE_XBP built in the main window's drawing area.

#include "copie/JobUi.h"
#include "runtime/gui/XbpIWindow.h"

#include <memory>

namespace controls {
class ProgressBar;
} // namespace controls

namespace copie {

class WindowJobUi : public JobUi {
public:
    explicit WindowJobUi(rt::PartRef drawingArea) : area_(std::move(drawingArea)) {}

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

    rt::PartRef area_;
    std::shared_ptr<controls::ProgressBar> bar_;
};

} // namespace copie
