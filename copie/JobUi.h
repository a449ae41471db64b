#pragma once
// What a job of either program needs of its window and of the operator: the
// message box, the progress bar (control 1 of the drawing area), the caption
// line (control 2) and the error exit. The programs hand the job an adapter
// over the main window (WindowJobUi); tests hand it a recording fake.

#include "runtime/core/Process.h"
#include "runtime/gui/MessageBox.h"

#include <string>

namespace copie {

class JobUi {
public:
    virtual ~JobUi() = default;

    /// The modal message box: text ("|" a line break), button set, icon style
    /// and default button as the Windows codes (rt::MB_*); answers the result
    /// code (rt::IDOK, rt::IDYES, rt::IDNO...).
    virtual int messageBox(const std::string& text, int buttons, int style, int defaultButton) = 0;
    /// The progress bar's maximum; its current value goes back to 0.
    virtual void setProgressMaximum(double maximum) = 0;
    /// Draws the progress bar at `value`.
    virtual void displayProgress(double value) = 0;
    /// Shows a phase text in the caption line.
    virtual void setCaption(const std::string& text) = 0;

    /// Shows "ATTENZIONE!|" + `message` with the OK button alone, the error
    /// icon and the first button as default, then ends the program.
    [[noreturn]] void fatal(const std::string& message) {
        messageBox("ATTENZIONE!|" + message, rt::MB_OK, rt::MB_ICONERROR, rt::MB_DEFBUTTON1);
        exitProgram();
    }

    /// Ends the program with exit code 2 (EXIT_PROGRAM); never returns.
    [[noreturn]] void exitProgram() {
        quit();
        throw rt::ProgramExit(2); // reached only when quit() returned
    }

protected:
    /// Ends the program with exit code 2.
    virtual void quit() = 0;
};

} // namespace copie
