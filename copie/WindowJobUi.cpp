#include "copie/WindowJobUi.h"

#include "controls/base/MyStatic.h"
#include "controls/base/ProgressBar.h"
#include "copie/ProgressArea.h"
#include "copie/ReasonLine.h"
#include "services/MyMsgBox.h"

using namespace services;
using namespace controls;

namespace copie {

WindowJobUi::WindowJobUi(rt::PartRef drawingArea, Clock clock)
    : clock_(std::move(clock)), area_(std::move(drawingArea)) {
    // A pause shows what is held before it begins.
    previousHook_ = rt::setPauseHook([this] {
        drawHeld();
        if (previousHook_)
            previousHook_();
    });
}

WindowJobUi::~WindowJobUi() {
    rt::setPauseHook(previousHook_);
}

void WindowJobUi::drawWhenDue() {
    if (!clock_) {
        drawHeld();
        return;
    }
    const auto now = clock_();
    if (!lastDrawn_ || now - *lastDrawn_ >= kDrawInterval || now < *lastDrawn_)
        drawHeld();
}

void WindowJobUi::drawHeld() {
    if (!heldCaption_ && !heldProgress_)
        return;
    if (clock_)
        lastDrawn_ = clock_();
    if (const auto caption = heldCaption_ ? captionLineOf(area_) : nullptr)
        caption->setCaption(*heldCaption_);
    heldCaption_.reset();
    if (ProgressBar* progress = heldProgress_ ? bar() : nullptr)
        progress->display(*heldProgress_);
    heldProgress_.reset();
}

int WindowJobUi::messageBox(const std::string& text, int buttons, int style, int defaultButton) {
    drawHeld();
    lastBox_ = text;
    return MY_MSGBOX(text, buttons, style, defaultButton);
}

ProgressBar* WindowJobUi::bar() {
    if (!bar_)
        bar_ = progressBarOf(area_);
    return bar_.get();
}

void WindowJobUi::setProgressMaximum(double maximum) {
    drawHeld();
    if (ProgressBar* progress = bar())
        progress->maximum(maximum);
}

void WindowJobUi::displayProgress(double value) {
    heldProgress_ = value;
    drawWhenDue();
}

void WindowJobUi::setCaption(const std::string& text) {
    heldCaption_ = text;
    drawWhenDue();
}

void WindowJobUi::quit() {
    drawHeld();
    // The box that ends the job says why on standard error too, for whoever
    // reads it after an unattended run.
    if (lastBox_)
        tellWhy(boxLine(*lastBox_));
    EXIT_PROGRAM();
}

} // namespace copie
