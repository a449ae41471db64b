#include "copie/WindowJobUi.h"

#include "controls/base/MyStatic.h"
#include "controls/base/ProgressBar.h"
#include "copie/ProgressArea.h"
#include "services/MyMsgBox.h"

using namespace services;
using namespace controls;

namespace copie {

int WindowJobUi::messageBox(const std::string& text, int buttons, int style, int defaultButton) {
    return MY_MSGBOX(text, buttons, style, defaultButton);
}

ProgressBar* WindowJobUi::bar() {
    if (!bar_)
        bar_ = progressBarOf(area_);
    return bar_.get();
}

void WindowJobUi::setProgressMaximum(double maximum) {
    if (ProgressBar* progress = bar())
        progress->maximum(maximum);
}

void WindowJobUi::displayProgress(double value) {
    if (ProgressBar* progress = bar())
        progress->display(value);
}

void WindowJobUi::setCaption(const std::string& text) {
    if (const auto caption = captionLineOf(area_))
        caption->setCaption(text);
}

void WindowJobUi::quit() {
    EXIT_PROGRAM();
}

} // namespace copie
