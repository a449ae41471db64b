#include "copie/restore_window_ui.h"

#include "controls/base/ProgressBar.h"
#include "copie/volume_helpers.h"
#include "services/MyMsgBox.h"

int RestoreWindowUi::messageBox(const std::string& text, int buttons, int style,
                                int defaultButton) {
    return MY_MSGBOX(text, buttons, style, defaultButton);
}

ProgressBar* RestoreWindowUi::bar() {
    if (!bar_)
        bar_ = progressBarOf(area_);
    return bar_.get();
}

void RestoreWindowUi::setProgressMaximum(double maximum) {
    if (ProgressBar* progress = bar())
        progress->maximum(maximum);
}

void RestoreWindowUi::displayProgress(double value) {
    if (ProgressBar* progress = bar())
        progress->display(value);
}

void RestoreWindowUi::setCaption(const std::string& text) {
    showPhase(area_, text);
}

void RestoreWindowUi::quit() {
    EXIT_PROGRAM();
}
