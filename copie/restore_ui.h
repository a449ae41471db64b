#pragma once
// What the restore job needs of its window and of the operator: the message
// box, the progress bar (control 1 of the drawing area), the caption line
// (control 2) and the error exit. The program hands the job an adapter over
// the main window (RestoreWindowUi); tests hand it a recording fake.

#include "runtime/core/Process.h"

#include <string>

class RestoreUi {
public:
    virtual ~RestoreUi() = default;

    // The modal message box: text ("|" a line break), button-set code, icon
    // style and default-button code as the Windows codes; answers the result
    // code (1 OK, 6 Yes, 7 No).
    virtual int messageBox(const std::string& text, int buttons, int style, int defaultButton) = 0;
    // The progress bar's maximum.
    virtual void setProgressMaximum(double maximum) = 0;
    // Draws the progress bar at `value`.
    virtual void displayProgress(double value) = 0;
    // Shows a phase text in the caption line.
    virtual void setCaption(const std::string& text) = 0;
    // Shows "ATTENZIONE!|" + `message` with the OK button alone, the error
    // icon and the first button as default, then ends the program.
    [[noreturn]] void fatal(const std::string& message) {
        messageBox("ATTENZIONE!|" + message, 0, 16, 0);
        exitProgram();
    }

    // Ends the program with exit code 2 (EXIT_PROGRAM); never returns.
    [[noreturn]] void exitProgram() {
        quit();
        throw rt::ProgramExit(2); // reached only when quit() returned
    }

protected:
    // Ends the program with exit code 2.
    virtual void quit() = 0;
};
